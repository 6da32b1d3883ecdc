/*
 * Turns module text in a single-byte code page into UTF-8 for the terminal. AppendDecoded looks
 * for each '&'. The four named entities and decimal &#N; become UTF-8 through Entity and Utf8Of.
 * Other text goes through AppendBytes, which copies ASCII runs whole and converts each high byte
 * through the per-byte cache of Utf8OfByte. AppendPlainVerse cuts the verse sign and number, puts
 * a blank before each break tag and strips tags with FilterTags. It then trims bytes up to 32 and
 * decodes, reusing the mutable Spaced and Filtered strings, so calls on one object share those
 * buffers. OneLine flattens messages onto a single line.
 */
#include "tools/cli/output.h"

#include "engine/ansi_case.h"
#include "engine/string_procs.h"
#include "engine/tag_filter.h"
#include "platform/code_page.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace versaro {
namespace {

// Standard UTF-8 encoding. For example, 0xE9 gives 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) =
// 0xA9. Entity checks the range and rules out surrogates before calling.
std::string Utf8Of(unsigned long cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

// The entity starting at text[pos] ("&" included) as UTF-8; its length goes to length,
// 0 when it is no entity we decode.
std::string Entity(std::string_view text, size_t pos, size_t& length) {
    static const struct {
        std::string_view Name;
        const char* Value;
    } named[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&quot;", "\""}};
    // substr stops at the end of the text, so a "&l" near the end compares unequal instead of
    // throwing.
    for (const auto& e : named) {
        if (text.substr(pos, e.Name.size()) == e.Name) {
            length = e.Name.size();
            return e.Value;
        }
    }
    length = 0;
    if (text.substr(pos, 2) != "&#")
        return {};
    // Digits must run exactly up to the first ';'. "&#233;" gives 233, a length of 6 and the bytes
    // C3 A9. "&#x41;", "&#;" and "&#65x;" fail the checks, so the '&' stays as text.
    size_t semicolon = text.find(';', pos);
    if (semicolon == std::string::npos)
        return {};
    unsigned long cp = 0;
    const char* first = text.data() + pos + 2;
    const char* last = text.data() + semicolon;
    auto [end, ec] = std::from_chars(first, last, cp);
    bool valid = ec == std::errc() && end == last && first != last && cp > 0 && cp <= 0x10FFFF &&
                 (cp < 0xD800 || cp > 0xDFFF);
    if (!valid)
        return {};
    length = semicolon - pos + 1;
    return Utf8Of(cp);
}

// The unsigned cast keeps high code-page bytes, which are negative as char, from counting as
// blanks.
bool IsTrimmed(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// Whether the verse has a "<br>" tag (in any case, also "<br />"): a blank then goes before it.
bool HasBreakTag(const std::string& verse) {
    // OR-ing 0x20 lower-cases ASCII letters, so "<BR>" matches. The fourth character must be '>',
    // ' ' or '/', so "<brown>" does not match.
    for (std::size_t at = verse.find('<'); at != std::string::npos; at = verse.find('<', at + 1))
        if (at + 3 < verse.size() && (verse[at + 1] | 0x20) == 'b' && (verse[at + 2] | 0x20) == 'r' &&
            (verse[at + 3] == '>' || verse[at + 3] == ' ' || verse[at + 3] == '/'))
            return true;
    return false;
}

} // namespace

// The Converted bit marks a filled slot instead of an empty string, so a byte whose conversion is
// empty is not converted again.
const std::string& TTerminalText::Utf8OfByte(unsigned char byte) const {
    if (!Converted[byte]) {
        Utf8OfBytes[byte] = ToUtf8(std::string(1, static_cast<char>(byte)), Charset);
        Converted[byte] = true;
    }
    return Utf8OfBytes[byte];
}

void TTerminalText::AppendBytes(std::string& out, std::string_view text) const {
    // Runs of ASCII, the bulk of most texts, are the same in UTF-8 and go over whole.
    std::size_t from = 0;
    while (from < text.size()) {
        size_t ascii = from;
        while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80)
            ++ascii;
        // Each pass appends one ASCII run and then at most one converted high byte, so from always
        // moves forward until the text is used up.
        out.append(text.substr(from, ascii - from));
        if (ascii < text.size())
            out += Utf8OfByte(static_cast<unsigned char>(text[ascii++]));
        from = ascii;
    }
}

void TTerminalText::AppendDecoded(std::string_view text, std::string& out) const {
    size_t done = 0;
    for (size_t amp = text.find('&'); amp != std::string::npos; amp = text.find('&', amp + 1)) {
        size_t length = 0;
        std::string value = Entity(text, amp, length);
        // An '&' that starts no known entity is not copied here. It stays in the pending run and
        // goes out with the text around it.
        if (length == 0)
            continue;
        AppendBytes(out, text.substr(done, amp - done));
        out += value;
        done = amp + length;
        // The next find starts right after the entity, so "&amp;lt;" decodes to "&lt;" and not to
        // "<".
        amp = done - 1;
    }
    AppendBytes(out, text.substr(done));
}

std::string TTerminalText::Decode(const std::string& text) const {
    std::string out;
    // Room for growth, since each high byte becomes two or three UTF-8 bytes.
    out.reserve(text.size() + text.size() / 2);
    AppendDecoded(text, out);
    return out;
}

std::string TTerminalText::PlainVerse(const std::string& verse, const std::string& verseSign) const {
    std::string out;
    AppendPlainVerse(verse, verseSign, out);
    return out;
}

// The verse number is the one right after the verse sign, and it is cut before the other
// tags go, as the page cuts it: a line of an other book that starts with a number behind
// an empty element ("<b></b>1. Father of James") keeps it.
namespace {
// Bytes up to 32 are trimmed. The verse sign is matched without regard to case through
// AnsiLowerTable, then the digits right after it are dropped. With sign "<p>", " <P>16 For God"
// becomes " For God". Leading digits are dropped even when the sign does not match.
std::string_view CutVerseNumber(std::string_view verse, const std::string& verseSign) {
    while (!verse.empty() && IsTrimmed(verse.front()))
        verse.remove_prefix(1);
    const unsigned char* lower = AnsiLowerTable();
    auto sameLetter = [lower](char a, char b) {
        return lower[static_cast<unsigned char>(a)] == lower[static_cast<unsigned char>(b)];
    };
    if (!verseSign.empty() && verse.size() >= verseSign.size() &&
        std::equal(verseSign.begin(), verseSign.end(), verse.begin(), sameLetter))
        verse.remove_prefix(verseSign.size());
    while (!verse.empty() && IsTrimmed(verse.front()))
        verse.remove_prefix(1);
    while (!verse.empty() && verse.front() >= '0' && verse.front() <= '9')
        verse.remove_prefix(1);
    return verse;
}
} // namespace

void TTerminalText::AppendPlainVerse(std::string_view verse, const std::string& verseSign,
                                     std::string& out) const {
    const std::string_view numbered = CutVerseNumber(verse, verseSign);
    Spaced.assign(numbered);
    // Spaced is rebuilt character by character only when a break tag is present. Most verses keep
    // the plain copy.
    if (HasBreakTag(Spaced)) {
        // A line break inside a verse (in other books) reads as a blank.
        Spaced.clear();
        // This is the same tag test as HasBreakTag. The blank goes before the tag and the tag
        // itself stays, so after FilterTags removes the tag, the blank is left between the words.
        for (std::size_t at = 0; at < numbered.size(); ++at) {
            if (numbered[at] == '<' && at + 3 < numbered.size() && (numbered[at + 1] | 0x20) == 'b' &&
                (numbered[at + 2] | 0x20) == 'r' &&
                (numbered[at + 3] == '>' || numbered[at + 3] == ' ' || numbered[at + 3] == '/'))
                Spaced += ' ';
            Spaced += numbered[at];
        }
    }
    Filtered.clear();
    FilterTags(Spaced, "", Filtered);
    std::size_t first = 0;
    std::size_t last = Filtered.size();
    // Trimming comes after filtering, because removed tags can leave blanks at either end.
    while (first < last && IsTrimmed(Filtered[first]))
        ++first;
    while (last > first && IsTrimmed(Filtered[last - 1]))
        --last;
    // Entities are decoded only after the tags are gone, so an "&lt;" in the text becomes '<' that
    // FilterTags never treats as a tag.
    AppendDecoded(std::string_view(Filtered).substr(first, last - first), out);
}

// CR and LF become blanks and each run of blanks shrinks to one. "a\r\n b" gives "a b", and Trim
// then removes a blank at either end.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\r' || c == '\n')
            c = ' ';
        if (c != ' ' || out.empty() || out.back() != ' ')
            out += c;
    }
    return Trim(out);
}

} // namespace versaro
