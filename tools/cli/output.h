#pragma once

#include <array>
#include <bitset>
#include <string>
#include <string_view>

namespace versaro {

// Turns module text in one code page into UTF-8 for the terminal.
class TTerminalText {
public:
    explicit TTerminalText(int charset) : Charset(charset) {}
    // The text in UTF-8, with the entities &lt; &gt; &amp; &quot; and &#NNN; decoded.
    std::string Decode(const std::string& text) const;
    // A verse as the terminal shows it: a leading verse sign and the verse number after it
    // cut off, line breaks as blanks, every tag removed, then decoded.
    std::string PlainVerse(const std::string& verse, const std::string& verseSign) const;
    // The same appended to out, without a string made for the verse: a search prints thousands.
    void AppendPlainVerse(std::string_view verse, const std::string& verseSign, std::string& out) const;

private:
    // The code pages are single-byte: each byte is converted once, when first met, instead of a
    // conversion call per text, which made printing the hits of a search slower than the search.
    const std::string& Utf8OfByte(unsigned char byte) const;
    void AppendBytes(std::string& out, std::string_view text) const;
    void AppendDecoded(std::string_view text, std::string& out) const;

    int Charset;
    mutable std::array<std::string, 256> Utf8OfBytes;
    mutable std::bitset<256> Converted;
    // The verse last turned into plain text, and its filtered form: their room is reused.
    mutable std::string Spaced;
    mutable std::string Filtered;
};

// A message on one line: line breaks become blanks.
std::string OneLine(const std::string& text);

} // namespace versaro
