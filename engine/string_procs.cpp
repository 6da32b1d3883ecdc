/*
 * Text helpers over single-byte strings: trimming and blank-separated word cutting, key and value
 * splitting at "=", text replacement, case mapping, conversion between "#RRGGBB" and a packed
 * colour, HTML escaping, verse anchor lookup, integer parsing, and splitting and joining lines.
 * Many build on one another. Trim underlies most of the word and key helpers. SafeFileName works
 * through ReplaceText, and RemoveOneLetterWords calls CutFirstWord until the text is empty.
 * HtmlToColor reads its digits through HexDigitValue, and StrToInt wraps TryStrToInt. No state is
 * shared between calls.
 */
#include "engine/string_procs.h"

#include "engine/ansi_case.h"
#include "engine/engine_error.h"
#include "engine/line_split.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace versaro {
namespace {

bool IsTrimmed(char c) {
    // The cast makes bytes from 128 up, such as Cyrillic letters, compare as large values, so they
    // are never trimmed.
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

std::string Trim(const std::string& s) {
    std::size_t first = 0;
    std::size_t last = s.size();
    while (first < last && IsTrimmed(s[first]))
        ++first;
    while (last > first && IsTrimmed(s[last - 1]))
        --last;
    return s.substr(first, last - first);
}

std::string FirstWord(const std::string& s) {
    std::string t = Trim(s);
    std::size_t blank = t.find(' ');
    return blank == std::string::npos ? t : t.substr(0, blank);
}

void CutFirstWord(std::string& s, std::string& word) {
    std::string t = Trim(s);
    std::size_t blank = t.find(' ');
    if (blank == std::string::npos) {
        word = s; // untrimmed, as the callers have always received it
        s.clear();
        return;
    }
    word = t.substr(0, blank);
    // s keeps whatever follows the single blank, so any further blanks lead it; the next call
    // trims them away.
    s = t.substr(blank + 1);
}

std::string KeyPart(const std::string& line) {
    std::size_t eq = line.find('=');
    return Trim(eq == std::string::npos ? line : line.substr(0, eq));
}

std::string ValuePart(const std::string& line) {
    std::size_t eq = line.find('=');
    return eq == std::string::npos ? std::string() : Trim(line.substr(eq + 1));
}

bool ReplaceText(std::string& s, const std::string& find, const std::string& replacement, bool all) {
    if (find.empty())
        return false;
    std::size_t p = s.find(find);
    if (p == std::string::npos)
        return false;
    std::string acc;
    std::size_t rest = 0; // start of the part of s not yet copied
    // With all false the body runs once. The search resumes after each match in the original s, so
    // a replacement that itself contains find is never replaced again.
    do {
        acc.append(s, rest, p - rest);
        acc += replacement;
        rest = p + find.size();
        p = s.find(find, rest);
    } while (all && p != std::string::npos);
    acc.append(s, rest, std::string::npos);
    s = std::move(acc);
    return true;
}

void CutLeadingDigits(std::string& s, std::string& digits) {
    std::size_t n = 0;
    while (n < s.size() && s[n] >= '0' && s[n] <= '9')
        ++n;
    digits = s.substr(0, n);
    s = Trim(s.substr(n));
}

std::string TextAfterDollars(const std::string& s) {
    std::size_t p = s.find("$$$");
    return p == std::string::npos ? std::string() : Trim(s.substr(p + 3));
}

std::string SafeFileName(const std::string& s) {
    std::string result = s;
    for (const char* bad : {":", "\"", "?", "*", "\\", "/"})
        ReplaceText(result, bad, " ", true);
    // Each pass halves every run of blanks, rounding up, so a run of up to eight blanks (8, 4, 2,
    // 1) ends as one.
    for (int pass = 0; pass < 3; ++pass)
        ReplaceText(result, "  ", " ", true);
    return Trim(result);
}

std::string Capitalise(const std::string& s) {
    if (s.empty())
        return s;
    std::string result = AnsiLowerCase(s);
    result[0] = AnsiUpperChar(s[0]);
    return result;
}

std::string AsciiLowerCase(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool RemoveOneLetterWords(std::string& s) {
    bool removed = false;
    std::string acc;
    std::string word;
    while (!s.empty()) {
        CutFirstWord(s, word);
        if (word.size() < 2) {
            removed = true;
        } else {
            acc += word;
            acc += ' ';
        }
    }
    // Each kept word was followed by a blank; Trim drops the last one.
    s = Trim(acc);
    return removed;
}

int HexDigitValue(char c) {
    int code = static_cast<unsigned char>(c);
    // "A" (65) gives 10 and "F" gives 15. Lower-case letters give values above 15, which is why
    // HtmlToColor upper-cases its text first.
    return code > '9' ? code - 55 : code - 48;
}

TColor HtmlToColor(const std::string& s) {
    std::string t = AnsiUpperCase(s);
    // Characters missing from a short text read as "0".
    auto digit = [&](std::size_t position) {
        return HexDigitValue(position <= t.size() ? t[position - 1] : '0');
    };
    // Positions are 1-based and position 1 is the "#". "#FF8000" gives red 255, green 128 and blue
    // 0, so the result is 128 * 256 + 255 = 33023.
    int red = 16 * digit(2) + digit(3);
    int green = 16 * digit(4) + digit(5);
    int blue = 16 * digit(6) + digit(7);
    return static_cast<TColor>(blue * 65536 + green * 256 + red);
}

std::string ColorToHtml(TColor colour) {
    char text[8];
    // Red, the lowest byte, is printed first; "#", six digits and the terminator fill text
    // exactly.
    std::snprintf(text, sizeof text, "#%.2X%.2X%.2X", colour & 0xFFu, (colour >> 8) & 0xFFu,
                  (colour >> 16) & 0xFFu);
    return text;
}

std::string EscapeHtmlText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

int LastAnchorBefore(const std::string& page, int first, int limit) {
    // Counted wide: the anchors may run up to the largest number there is.
    long long n = first;
    for (; n <= std::numeric_limits<int>::max(); ++n) {
        std::string anchor = "<a name=\"" + std::to_string(n) + "\">";
        std::size_t index = page.find(anchor);
        if (index == std::string::npos)
            break;
        long long position = static_cast<long long>(index) + 1;
        // An anchor counts while its 1-based position plus its length stays below limit. "<a
        // name=\"2\">" is 12 characters, so with limit 100 it must start before position 88.
        if (position >= static_cast<long long>(limit) - static_cast<long long>(anchor.size()))
            break;
    }
    // n - 1 is the last number that passed, or first - 1 when none did, held at INT_MIN at the
    // bottom of the range.
    return static_cast<int>(std::max(n - 1, static_cast<long long>(std::numeric_limits<int>::min())));
}

bool TryStrToInt(const std::string& s, int& value) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    // An empty text, blanks alone or a lone sign is no number; blanks after the digits fail the
    // digit test below.
    if (i == s.size())
        return false;
    long long magnitude = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        magnitude = magnitude * 10 + (s[i] - '0');
        // Capping at INT_MAX + 1 keeps the magnitude from overflowing and still admits
        // -2147483648; its positive form is refused below.
        if (magnitude > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    long long result = negative ? -magnitude : magnitude;
    if (result > std::numeric_limits<int>::max())
        return false;
    // On every failure value is left as it was.
    value = static_cast<int>(result);
    return true;
}

int StrToInt(const std::string& s) {
    int value = 0;
    if (!TryStrToInt(s, value))
        throw TEngineError("'" + s + "' is not a valid integer value");
    return value;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    ForEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 2;
    std::string text;
    // The reserved size is exact: each line plus two bytes for CR LF.
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace versaro
