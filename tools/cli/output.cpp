#include "tools/cli/output.h"

#include "engine/ansi_case.h"
#include "engine/string_procs.h"
#include "engine/tag_filter.h"
#include "platform/code_page.h"

#include <charconv>
#include <cstring>

namespace versaro {
namespace {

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
std::string Entity(const std::string& text, size_t pos, size_t& length) {
    static const struct {
        const char* Name;
        const char* Value;
    } named[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&quot;", "\""}};
    for (const auto& e : named) {
        if (text.compare(pos, std::strlen(e.Name), e.Name) == 0) {
            length = std::strlen(e.Name);
            return e.Value;
        }
    }
    length = 0;
    if (text.compare(pos, 2, "&#") != 0)
        return {};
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

} // namespace

TTerminalText::TTerminalText(int charset) {
    for (int b = 0; b < 256; ++b)
        Utf8OfByte[b] = ToUtf8(std::string(1, static_cast<char>(b)), charset);
}

void TTerminalText::AppendBytes(std::string& out, const std::string& text, size_t from, size_t to) const {
    // Runs of ASCII, the bulk of most texts, are the same in UTF-8 and go over whole.
    while (from < to) {
        size_t ascii = from;
        while (ascii < to && static_cast<unsigned char>(text[ascii]) < 0x80)
            ++ascii;
        out.append(text, from, ascii - from);
        if (ascii < to)
            out += Utf8OfByte[static_cast<unsigned char>(text[ascii++])];
        from = ascii;
    }
}

std::string TTerminalText::Decode(const std::string& text) const {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    size_t done = 0;
    for (size_t amp = text.find('&'); amp != std::string::npos; amp = text.find('&', amp + 1)) {
        size_t length = 0;
        std::string value = Entity(text, amp, length);
        if (length == 0)
            continue;
        AppendBytes(out, text, done, amp);
        out += value;
        done = amp + length;
        amp = done - 1;
    }
    AppendBytes(out, text, done, text.size());
    return out;
}

std::string TTerminalText::PlainVerse(const std::string& verse, const std::string& verseSign) const {
    // The verse number is the one right after the verse sign, and it is cut before the other
    // tags go, as the page cuts it: a line of an other book that starts with a number behind
    // an empty element ("<b></b>1. Father of James") keeps it.
    std::string numbered = Trim(verse);
    if (!verseSign.empty() && numbered.size() >= verseSign.size() &&
        AnsiLowerCase(numbered.substr(0, verseSign.size())) == AnsiLowerCase(verseSign))
        numbered.erase(0, verseSign.size());
    std::string digits;
    CutLeadingDigits(numbered, digits);
    // A line break inside a verse (in other books) reads as a blank.
    std::string spaced;
    spaced.reserve(numbered.size());
    for (std::size_t at = 0; at < numbered.size(); ++at) {
        if (numbered[at] == '<' && at + 3 < numbered.size() && (numbered[at + 1] | 0x20) == 'b' &&
            (numbered[at + 2] | 0x20) == 'r' &&
            (numbered[at + 3] == '>' || numbered[at + 3] == ' ' || numbered[at + 3] == '/'))
            spaced += ' ';
        spaced += numbered[at];
    }
    return Decode(Trim(FilterTags(spaced, "")));
}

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
