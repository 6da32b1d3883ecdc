#include "window/search_page.h"

#include "engine/ansi_case.h"
#include "engine/engine_error.h"
#include "engine/nav_command.h"
#include "engine/string_procs.h"
#include "engine/tag_filter.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace versaro {

namespace {

// First and last book of the group ranges of a full Bible, in list order.
struct TBookRange {
    const char* Key;
    int First;
    int Last;
};
constexpr TBookRange GroupRanges[] = {
    {"SearchWholeBible", 1, 66}, {"SearchOT", 1, 39},  {"SearchNT", 40, 66}, {"SearchPT", 1, 5},
    {"SearchHP", 6, 22},         {"SearchPR", 23, 39}, {"SearchGA", 40, 44}, {"SearchER", 45, 66},
};

TBookSet Books(int first, int last) {
    TBookSet books;
    for (int book = std::max(first, 1); book <= std::min(last, MaxBooks); ++book)
        books.set(static_cast<std::size_t>(book - 1));
    return books;
}

// Replaces every form by itself between "<*>" and "</*>" in the text between the tags
// and character references of html: a word inside a tag name, an attribute or "&amp;"
// stays as it is, so that the marking never breaks the verse's own markup.
std::string MarkText(const std::string& html, const std::vector<std::string>& forms) {
    std::string marked;
    marked.reserve(html.size() + 16);
    std::size_t at = 0;
    while (at < html.size()) {
        std::size_t stop = html.find_first_of("<&", at);
        if (stop == std::string::npos)
            stop = html.size();
        std::string text = html.substr(at, stop - at);
        for (const std::string& form : forms)
            ReplaceText(text, form, "<*>" + form + "</*>", true);
        marked += text;
        if (stop == html.size())
            break;
        const std::size_t end = html.find(html[stop] == '<' ? '>' : ';', stop);
        // A "<" or "&" that opens nothing is text: it is kept, and the text goes on after it.
        const bool opensMarkup =
            end != std::string::npos && (html[stop] == '<' || html.find(' ', stop) > end);
        const std::size_t next = opensMarkup ? end + 1 : stop + 1;
        marked.append(html, stop, next - stop);
        at = next;
    }
    return marked;
}

} // namespace

bool IsFullBible(const TBible& bible) {
    return bible.Bible && bible.OldTestament && bible.NewTestament;
}

std::vector<std::string> SearchGroupKeys(const TBible& bible) {
    if (!IsFullBible(bible))
        return {"SearchAllBooks"};
    std::vector<std::string> keys;
    for (const TBookRange& range : GroupRanges)
        keys.emplace_back(range.Key);
    if (bible.Apocrypha)
        keys.emplace_back("SearchAP");
    return keys;
}

TBookSet SearchBookSet(const TBible& bible, int index) {
    if (index < 0)
        return {};
    if (!IsFullBible(bible))
        return index == 0 ? Books(1, bible.BooksDescribed())
                          : Books(index, std::min(index, bible.BooksDescribed()));
    constexpr int groups = static_cast<int>(std::size(GroupRanges));
    if (index < groups)
        return Books(GroupRanges[index].First, GroupRanges[index].Last);
    const int apocrypha = bible.Apocrypha ? 1 : 0;
    if (index == groups && apocrypha == 1)
        return Books(67, bible.BooksDescribed());
    const int book = index - groups - apocrypha + 1;
    return Books(book, std::min(book, bible.BooksDescribed()));
}

std::uint8_t TSearchOptions::Flags() const {
    return static_cast<std::uint8_t>(15 - (WholeWords ? 1 : 0) - 2 * (AnyWord ? 1 : 0) -
                                     4 * (InOrder ? 1 : 0) - 8 * (MatchCase ? 1 : 0));
}

std::vector<std::string> MarkedForms(const std::string& query, bool matchCase) {
    std::vector<std::string> forms;
    const auto add = [&forms](const std::string& form) {
        // A form listed twice (a word without letters) would be marked inside its own marks.
        if (std::find(forms.begin(), forms.end(), form) == forms.end())
            forms.push_back(form);
    };
    std::string rest = query;
    std::string word;
    while (!rest.empty()) {
        CutFirstWord(rest, word);
        word = Trim(word);
        if (word.empty())
            continue;
        if (matchCase) {
            add(word);
        } else {
            add(Capitalise(word));
            add(AnsiLowerCase(word));
            add(AnsiUpperCase(word));
        }
    }
    return forms;
}

std::string HitEntry(int book, int chapter, int verse, const std::string& text) {
    return std::to_string(book) + ' ' + std::to_string(chapter) + ' ' + std::to_string(verse) + ' ' + text;
}

std::string HitLine(const std::string& entry, const TBible& bible, const std::vector<std::string>& forms) {
    std::string text = entry;
    std::string word;
    int numbers[3] = {};
    for (int& number : numbers) {
        CutFirstWord(text, word);
        number = StrToInt(Trim(word));
    }
    const auto [book, chapter, verse] = numbers;
    if (bible.Filtered)
        text = FilterTags(text, bible.HTMLFilter());
    std::string digits;
    CutLeadingDigits(text = Trim(text), digits);
    const std::string name = book >= 1 && book <= MaxBooks ? bible.FirstShortName[book] : std::string();
    return "<a href=\"" + GoVerse(bible.ShortPath, book, chapter, verse) + "\">" + name +
           std::to_string(chapter) + ':' + std::to_string(verse) + "</a> " + MarkText(text, forms) + "<BR>";
}

std::string FormatLanguageText(const std::string& pattern, const std::vector<TFormatArgument>& arguments) {
    const auto misfit = [&pattern] {
        return TEngineError("Format '" + pattern + "' invalid or incompatible with argument");
    };
    std::string text;
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            text += pattern[i];
            continue;
        }
        if (++i == pattern.size())
            throw misfit();
        const char kind = pattern[i];
        if (kind == '%') {
            text += '%';
            continue;
        }
        if (next >= arguments.size())
            throw misfit();
        const TFormatArgument& argument = arguments[next++];
        if (kind == 's' && std::holds_alternative<std::string>(argument))
            text += std::get<std::string>(argument);
        else if (kind == 'd' && std::holds_alternative<int>(argument))
            text += std::to_string(std::get<int>(argument));
        else
            throw misfit();
    }
    return text;
}

std::string ResultsFileName(const std::string& folder, const std::tm& time) {
    char stem[16];
    std::snprintf(stem, sizeof stem, "%02d_%02d_%02d", time.tm_hour, time.tm_min, time.tm_sec);
    std::string name = folder + stem + ".htm";
    std::error_code ignored;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(name, ignored)); ++n)
        name = folder + stem + "_" + std::to_string(n) + ".htm";
    return name;
}

} // namespace versaro
