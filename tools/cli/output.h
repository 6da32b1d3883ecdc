#pragma once

#include <array>
#include <string>

namespace versaro {

// Turns module text in one code page into UTF-8 for the terminal.
class TTerminalText {
public:
    explicit TTerminalText(int charset);
    // The text in UTF-8, with the entities &lt; &gt; &amp; &quot; and &#NNN; decoded.
    std::string Decode(const std::string& text) const;
    // A verse as the terminal shows it: a leading verse sign and the verse number after it
    // cut off, line breaks as blanks, every tag removed, then decoded.
    std::string PlainVerse(const std::string& verse, const std::string& verseSign) const;

private:
    // The code pages are single-byte: one table lookup per byte instead of a conversion
    // call per text, which made printing the hits of a search slower than the search.
    std::array<std::string, 256> Utf8OfByte;
    void AppendBytes(std::string& out, const std::string& text, size_t from, size_t to) const;
};

// A message on one line: line breaks become blanks.
std::string OneLine(const std::string& text);

} // namespace versaro
