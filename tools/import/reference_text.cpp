/*
 * Takes apart reference text without libsword: work prefixes before a colon, lists of references
 * split into one text each, no-break spaces made blanks, and OSIS ids read as TPlace. ParseOsisId
 * strips the work prefix, then reads each side of a dash with the file-local SplitOsisId, whose
 * numbers pass IsShortNumber before std::stoi sees them.
 */
#include "tools/import/reference_text.h"

#include <cctype>

namespace versaro {
namespace {

// "Gen.4.25" as its book and numbers; false when it is not of that shape.
bool SplitOsisId(const std::string& id, std::string& book, std::vector<int>& numbers) {
    // Splits at every dot: "Gen.4.25" gives "Gen", "4", "25"; "Gen..1" gives an empty part that
    // IsShortNumber rejects.
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (true) {
        std::size_t dot = id.find('.', at);
        parts.push_back(id.substr(at, dot == std::string::npos ? std::string::npos : dot - at));
        if (dot == std::string::npos)
            break;
        at = dot + 1;
    }
    // Only a book with a chapter, or with a chapter and a verse: "Gen" and "Gen.1.2.3" both fail.
    if (parts.size() < 2 || parts.size() > 3 || parts[0].empty())
        return false;
    book = parts[0];
    numbers.clear();
    for (std::size_t i = 1; i < parts.size(); ++i) {
        // The six-digit limit keeps std::stoi within int; "0" is rejected as a chapter or verse.
        if (!IsShortNumber(parts[i]) || std::stoi(parts[i]) < 1)
            return false;
        numbers.push_back(std::stoi(parts[i]));
    }
    return true;
}

} // namespace

bool IsShortNumber(const std::string& text) {
    if (text.empty() || text.size() > 6)
        return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::string NoBreakSpacesAsBlanks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // compare with a count past the end compares only what remains, so a trailing lone 0xC2
        // does not match and is copied as it is.
        if (text.compare(at, 2, "\xC2\xA0") == 0) {
            out += ' ';
            at += 2;
        } else if (text.compare(at, 6, "&#160;") == 0 || text.compare(at, 6, "&nbsp;") == 0) {
            out += ' ';
            at += 6;
        } else {
            out += text[at++];
        }
    }
    return out;
}

std::pair<std::string, std::string> SplitWorkPrefix(const std::string& reference) {
    std::size_t colon = reference.find(':');
    if (colon == std::string::npos || colon == 0)
        return {{}, reference};
    // "Bible:John.3.16" gives the work "Bible"; in "lu 17:26" the blank and digits before the
    // colon leave the work empty.
    for (std::size_t i = 0; i < colon; ++i)
        if (!std::isalpha(static_cast<unsigned char>(reference[i])))
            return {{}, reference};
    return {reference.substr(0, colon), reference.substr(colon + 1)};
}

std::vector<std::string> SplitReferenceList(const std::string& list) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at < list.size()) {
        std::size_t end = list.find(' ', at);
        if (end == std::string::npos)
            end = list.size();
        std::string word = list.substr(at, end - at);
        at = end + 1;
        // Consecutive blanks make empty words, which are skipped.
        if (word.empty())
            continue;
        // The prefix is removed only for the test, so "Scofield:Ge" still starts a reference and
        // keeps its prefix in the part.
        std::string reference = SplitWorkPrefix(word).second;
        std::size_t digits = 0;
        while (digits < reference.size() && std::isdigit(static_cast<unsigned char>(reference[digits])))
            ++digits;
        // Digits then a letter begin a book: "1jo" does; "17:32" (digits then ':') and "29" do not
        // and join the part before.
        bool startsBook =
            digits < reference.size() && std::isalpha(static_cast<unsigned char>(reference[digits]));
        // "lu 17:26-29 lu 17:32" gives "lu 17:26-29" and "lu 17:32"; a first word that starts no
        // book still opens a part.
        if (startsBook || parts.empty())
            parts.push_back(word);
        else
            parts.back() += " " + word;
    }
    return parts;
}

bool ParseOsisId(const std::string& reference, TPlace& place) {
    auto [work, ref] = SplitWorkPrefix(reference);
    std::size_t dash = ref.find('-');
    std::string book;
    std::vector<int> first;
    if (!SplitOsisId(ref.substr(0, dash), book, first))
        return false;
    // "Ps.23" gives chapter 23, verse 0 and WholeChapters; "Gen.4.25" gives chapter 4, verse 25.
    place = TPlace{work, book, first[0], first.size() > 1 ? first[1] : 0, 0, first.size() == 1};
    std::string endBook;
    std::vector<int> last;
    // An end is kept only for one book and chapter with a later verse: "Gen.4.1-Gen.4.15" gets
    // EndVerse 15, while "Gen.4.25-Gen.5.2" stays Gen 4:25 and "Gen.29-Gen.31" stays chapter 29.
    if (dash != std::string::npos && first.size() == 2 && SplitOsisId(ref.substr(dash + 1), endBook, last) &&
        endBook == book && last.size() == 2 && last[0] == first[0] && last[1] > first[1])
        place.EndVerse = last[1];
    return true;
}

} // namespace versaro
