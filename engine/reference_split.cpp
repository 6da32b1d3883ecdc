#include "engine/reference_split.h"

#include "engine/string_procs.h"

namespace versaro {
namespace {

// 1-based position of the first c in t at or after 1-based position from; 0 when absent.
std::size_t PositionOf(const std::string& t, char c, std::size_t from = 1) {
    std::size_t index = t.find(c, from - 1);
    return index == std::string::npos ? 0 : index + 1;
}

// The text strictly between 1-based positions after and before (empty when they cross).
std::string Between(const std::string& t, std::size_t after, std::size_t before) {
    return before > after + 1 ? t.substr(after, before - after - 1) : std::string();
}

bool ReadNumber(const std::string& part, int& value) {
    return TryStrToInt(Trim(part), value);
}

// Chapter, verse and end verse of t after the name, which ends at 1-based position cut
// (0: no name); the colon and the dash are looked for from 1-based position from on.
bool SplitNumbers(const std::string& t, std::size_t cut, std::size_t from, int& chapter, int& verse,
                  int& endVerse) {
    const std::size_t colon = PositionOf(t, ':', from);
    std::size_t dash = PositionOf(t, '-', from);
    if (dash == 0)
        dash = PositionOf(t, ',', from);

    if (colon == 0)
        return ReadNumber(t.substr(cut), chapter);
    if (!ReadNumber(Between(t, cut, colon), chapter))
        return false;
    if (dash == 0)
        return ReadNumber(t.substr(colon), verse);
    return ReadNumber(Between(t, colon, dash), verse) && ReadNumber(t.substr(dash), endVerse);
}

} // namespace

bool SplitReference(const std::string& text, std::string& name, int& chapter, int& verse, int& endVerse) {
    chapter = 1;
    verse = 0;
    endVerse = 0;
    const std::string t = Trim(text);

    std::size_t dot = PositionOf(t, '.');
    if (dot > 0) {
        std::size_t secondDot = PositionOf(t, '.', dot + 1);
        if (secondDot > 0)
            dot = secondDot;
    }
    // The name ends at the first blank, unless a dot comes before it or right at it.
    std::size_t cut = PositionOf(t, ' ');
    if (dot > 0 && cut <= dot + 1)
        cut = dot;
    name = Trim(t.substr(0, cut));

    // The dash is looked for in the whole text, the name included.
    return SplitNumbers(t, cut, 1, chapter, verse, endVerse);
}

bool SplitReferenceAtLastBlank(const std::string& text, std::string& name, int& chapter, int& verse,
                               int& endVerse) {
    chapter = 1;
    verse = 0;
    endVerse = 0;
    const std::string t = Trim(text);
    // The chapter number is the last word before the colon, or of the whole text.
    const std::size_t colon = PositionOf(t, ':');
    const std::string head = Trim(colon == 0 ? t : t.substr(0, colon - 1));
    const std::size_t blank = head.find_last_of(' ');
    const std::size_t cut = blank == std::string::npos ? 0 : blank + 1;
    name = Trim(t.substr(0, cut));
    // Here the dash is looked for after the name, which may hold one itself.
    return SplitNumbers(t, cut, cut + 1, chapter, verse, endVerse);
}

std::string EntryReferenceApart(const std::string& text, const std::string& bookName) {
    const std::string t = Trim(text);
    if (t.empty() || t.find(' ') != std::string::npos)
        return {};
    const std::size_t digit = t.find_first_of("0123456789");
    if (digit == 0)
        return bookName.empty() ? std::string() : bookName + " " + t;
    if (digit == std::string::npos || t.find_first_of(":-,", 0) < digit)
        return {};
    return t.substr(0, digit) + " " + t.substr(digit);
}

} // namespace versaro
