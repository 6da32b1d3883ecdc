#include "window/search_page.h"

#include "engine/bible_internal.h"
#include "engine/engine_error.h"
#include "engine/file_names.h"
#include "engine/nav_command.h"
#include "engine/string_procs.h"
#include "engine/tag_filter.h"
#include "platform/char_references.h"
#include "platform/code_page.h"
#include "platform/text_convert.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>

namespace versaro {

namespace {

// The module's word characters: each maps to itself, every other byte to a blank.
using TWordChars = std::array<unsigned char, 256>;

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

// The end of the character reference ("&#7936;", "&amp;") that starts at text[at], or npos.
std::size_t ReferenceEnd(const std::string& text, std::size_t at) {
    std::size_t p = at + 1;
    while (p < text.size() && (std::isalnum(static_cast<unsigned char>(text[p])) || text[p] == '#'))
        ++p;
    return p > at + 1 && p < text.size() && text[p] == ';' ? p + 1 : std::string::npos;
}

// Whether the size bytes at text[at] are a whole word as a whole-word search reads them:
// word characters only, and no word character either side (the edge of the text between
// two tags counts as none, as the tag's own characters are none).
bool IsWholeWordAt(const std::string& text, std::size_t at, std::size_t size, const TWordChars& wordChars) {
    const auto isWordChar = [&wordChars](char c) { return wordChars[static_cast<unsigned char>(c)] != ' '; };
    for (std::size_t i = at; i < at + size; ++i)
        if (!isWordChar(text[i]))
            return false;
    return (at == 0 || !isWordChar(text[at - 1])) &&
           (at + size == text.size() || !isWordChar(text[at + size]));
}

// Marks the forms in a text without tags: each match, the first form that matches at a
// place, goes between "<*>" and "</*>". A character reference is one letter: a form that
// holds references matches them whole, and no form starts or ends inside one. With
// wordChars only whole words are marked.
std::string MarkPlainText(const std::string& text, const std::vector<std::string>& forms,
                          const TWordChars* wordChars) {
    std::vector<char> inside(text.size() + 1, 0); // strictly inside a reference
    for (std::size_t at = text.find('&'); at != std::string::npos; at = text.find('&', at + 1)) {
        const std::size_t end = ReferenceEnd(text, at);
        if (end != std::string::npos)
            std::fill(inside.begin() + static_cast<std::ptrdiff_t>(at + 1),
                      inside.begin() + static_cast<std::ptrdiff_t>(end), 1);
    }
    std::string marked;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::string* match = nullptr;
        if (!inside[at])
            for (const std::string& form : forms)
                if (!form.empty() && text.compare(at, form.size(), form) == 0 && !inside[at + form.size()] &&
                    (wordChars == nullptr || IsWholeWordAt(text, at, form.size(), *wordChars))) {
                    match = &form;
                    break;
                }
        if (match == nullptr) {
            ++at;
            continue;
        }
        marked.append(text, copied, at - copied);
        marked += "<*>" + *match + "</*>";
        at += match->size();
        copied = at;
    }
    return marked.append(text, copied);
}

// Marks the forms in the text between the tags of html: a word inside a tag name or an
// attribute stays as it is, so that the marking never breaks the verse's own markup.
std::string MarkText(const std::string& html, const std::vector<std::string>& forms,
                     const TWordChars* wordChars) {
    std::string marked;
    marked.reserve(html.size() + 16);
    std::size_t at = 0;
    while (at < html.size()) {
        std::size_t tag = html.find('<', at);
        // A "<" that opens nothing is text.
        const std::size_t close = tag == std::string::npos ? tag : html.find('>', tag);
        if (close == std::string::npos)
            tag = html.size();
        marked += MarkPlainText(html.substr(at, tag - at), forms, wordChars);
        if (tag == html.size())
            break;
        marked.append(html, tag, close + 1 - tag);
        at = close + 1;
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

std::vector<std::string> MarkedForms(const std::string& query, bool matchCase, int charset) {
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
            continue;
        }
        // Letters change case in the module's code page, and so do those it writes as references.
        const QString letters = QString::fromStdString(ResolveReferences(ToUtf8(word, charset), false));
        const qsizetype first = !letters.isEmpty() && letters[0].isHighSurrogate() ? 2 : 1;
        add(QToPageText(letters.left(first).toUpper() + letters.mid(first).toLower(), charset));
        add(QToPageText(letters.toLower(), charset));
        add(QToPageText(letters.toUpper(), charset));
    }
    return forms;
}

bool WritesLettersAsReferences(const TBible& bible, const TBookSet& books) {
    std::vector<char> buffer;
    for (int book = 1; book <= bible.BooksDescribed(); ++book) {
        if (!books.test(static_cast<std::size_t>(book - 1)) || !HasBookFile(bible, book))
            continue;
        std::string_view file;
        try {
            file = ReadWholeFile(bible.ModulePath + bible.PathName[book], buffer);
        } catch (const TEngineError&) {
            continue; // the search itself reports a book it cannot read
        }
        for (std::size_t at = file.find("&#"); at != std::string_view::npos; at = file.find("&#", at + 2)) {
            std::size_t end = at + 2;
            while (end < file.size() && end - at < 12 && file[end] != ';')
                ++end;
            if (end < file.size() && file[end] == ';' &&
                NumericCharacter(file.substr(at + 2, end - at - 2)) >= 0x80)
                return true;
        }
    }
    return false;
}

std::string HitEntry(int book, int chapter, int verse, const std::string& text) {
    return std::to_string(book) + ' ' + std::to_string(chapter) + ' ' + std::to_string(verse) + ' ' + text;
}

std::string HitLine(const std::string& entry, const TBible& bible, const std::vector<std::string>& forms,
                    bool wholeWords) {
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
           std::to_string(chapter) + ':' + std::to_string(verse) + "</a> " +
           MarkText(text, forms, wholeWords ? &bible.WordCharTable : nullptr) + "<BR>";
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
