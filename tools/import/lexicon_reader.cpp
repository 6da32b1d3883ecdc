// Dictionaries as other books: a Strong's dictionary as one book with a chapter per entry
// number, any other dictionary as a book per initial letter with a chapter per entry.
#include "tools/import/lexicon_reader.h"

#include "engine/nav_command.h"
#include "engine/string_procs.h"
#include "tools/import/html_text.h"
#include "tools/import/reference_resolver.h"
#include "tools/import/study_entries.h"
#include "tools/import/study_links.h"
#include "tools/import/study_markup.h"

#include <swmodule.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace versaro {
namespace {

std::string UpperCase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// References to the Bible, in the numbering of its links.
std::string BibleLink(TReferenceResolver& resolver, const TMarkupTag& tag, const std::string& text,
                      const std::string& bibleToken) {
    for (const TPlace& place : resolver.Places(tag.Attribute("osisRef"), text, {})) {
        std::string command = BibleCommand(place, bibleToken);
        if (!command.empty())
            return command;
    }
    return {};
}

// The first letter of a key, for the book it goes to: "0" for keys that start with no letter.
// A letter outside ASCII stays whole (all the bytes of its UTF-8 form).
std::string Initial(const std::string& key) {
    auto first = static_cast<unsigned char>(key[0]);
    if (std::isalpha(first))
        return UpperCase(key.substr(0, 1));
    if (first < 0xC0)
        return "0";
    std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : 2;
    return key.substr(0, length);
}

// Splits an entry's reduced text at its line marks into the lines of its chapter.
void AppendLines(std::vector<std::string>& lines, const std::string& text) {
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t end = text.find(LineBreakMark, at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty())
            lines.push_back(line);
        at = end + 1;
    }
}

} // namespace

TStudyModule ReadStrongs(sword::SWModule& module, bool greek, const TStudyLinks& links,
                         std::vector<std::string>& warnings, TProgress& progress) {
    // Entries of the module itself lead to its own folder, whatever its name.
    const std::string greekToken = greek && !links.Own.empty() ? links.Own : links.Greek;
    const std::string hebrewToken = !greek && !links.Own.empty() ? links.Own : links.Hebrew;
    TReferenceResolver resolver("KJV", "en");
    TStudyMarkupOptions options;
    options.Link = [&](const TMarkupTag& tag, const std::string& text) {
        if (!tag.Attribute("osisRef").empty())
            return BibleLink(resolver, tag, text, links.Bible);
        std::string command = StrongsCommand(text, greekToken, hebrewToken);
        if (!command.empty())
            return command;
        std::string target = tag.Attribute("target"); // "StrongsGreek:25"
        std::size_t colon = target.find(':');
        if (colon == std::string::npos)
            return std::string();
        std::string work = target.substr(0, colon);
        char letter = work.find("Hebrew") != std::string::npos  ? 'H'
                      : work.find("Greek") != std::string::npos ? 'G'
                                                                : '?';
        return StrongsCommand(letter + target.substr(colon + 1), greekToken, hebrewToken);
    };
    TBookText book;
    book.OsisName = greek ? "greek" : "hebrew";
    book.FullName = greek ? "Strong's Greek" : "Strong's Hebrew";
    book.Abbreviations = greek ? std::vector<std::string>{"Gr", "G", "Grk", "Greek"}
                               : std::vector<std::string>{"Heb", "H", "Hebr", "Hebrew"};
    for (const TLexiconEntry& entry : LexiconEntries(module, progress)) {
        const std::string& key = entry.Key;
        bool numbered = !key.empty() && key.size() <= 6 && std::all_of(key.begin(), key.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        });
        int number = numbered ? std::stoi(key) : 0;
        if (number < 1) {
            warnings.push_back("warning: " + std::string(module.getName()) + " entry \"" + key +
                               "\" has no entry number; left out");
            continue;
        }
        std::string text = ReduceStudyMarkup(entry.Raw, options);
        if (text.empty())
            continue;
        if (static_cast<int>(book.Chapters.size()) < number)
            book.Chapters.resize(number);
        std::vector<std::string>& lines = book.Chapters[number - 1];
        // A packaged module may hold an entry twice (Strong's Hebrew 2200): once is enough.
        if (std::find(lines.begin(), lines.end(), text) == lines.end())
            lines.push_back(text);
    }
    for (std::size_t c = 0; c < book.Chapters.size(); ++c)
        if (book.Chapters[c].empty())
            book.Chapters[c].push_back("No entry numbered " + std::to_string(c + 1) + ".");
    TStudyModule result;
    if (!book.Chapters.empty())
        result.Books.push_back(std::move(book));
    return result;
}

TStudyModule ReadTopics(sword::SWModule& module, const TStudyLinks& links, TProgress& progress) {
    std::vector<TLexiconEntry> entries = LexiconEntries(module, progress);
    std::stable_sort(entries.begin(), entries.end(), [](const TLexiconEntry& a, const TLexiconEntry& b) {
        return UpperCase(a.Key) < UpperCase(b.Key);
    });
    // A book per initial letter, a chapter per entry. An entry held twice in the same words
    // is kept once; two different entries of one key (Nave's SIN: the desert and the
    // doctrine) are both kept, and links to the key lead to the longer one.
    TStudyModule result;
    std::vector<std::pair<int, int>> placeOfEntry(entries.size(), {0, 0});
    std::map<std::string, std::size_t> linkTarget; // key in upper case: the entry links lead to
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TLexiconEntry& entry = entries[i];
        if (entry.Key.empty() ||
            (i > 0 && entry.Key == entries[i - 1].Key && entry.Raw == entries[i - 1].Raw))
            continue;
        std::string initial = Initial(entry.Key);
        if (result.Books.empty() || result.Books.back().OsisName != initial)
            result.Books.push_back({initial, initial == "0" ? "0-9" : initial, {initial}, {}});
        result.Books.back().Chapters.emplace_back();
        placeOfEntry[i] = {static_cast<int>(result.Books.size()),
                           static_cast<int>(result.Books.back().Chapters.size())};
        auto [target, isNew] = linkTarget.emplace(UpperCase(entry.Key), i);
        if (!isNew && entry.Raw.size() > entries[target->second].Raw.size())
            target->second = i;
    }
    TReferenceResolver resolver("KJV", "en");
    TStudyMarkupOptions options;
    options.SplitAtLineBreaks = true;
    options.Link = [&](const TMarkupTag& tag, const std::string& text) {
        if (!tag.Attribute("osisRef").empty())
            return BibleLink(resolver, tag, text, links.Bible);
        std::string target = tag.Attribute("target"); // "Nave:ALMS"
        auto found = linkTarget.find(UpperCase(target.substr(target.find(':') + 1)));
        if (found == linkTarget.end())
            found = linkTarget.find(UpperCase(TrimmedBlanks(text)));
        if (found == linkTarget.end())
            return std::string();
        auto [book, chapter] = placeOfEntry[found->second];
        return GoChapter(links.Own, book, chapter);
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto [book, chapter] = placeOfEntry[i];
        if (book == 0)
            continue;
        std::vector<std::string>& lines = result.Books[book - 1].Chapters[chapter - 1];
        lines.push_back("<b>" + EscapeHtmlText(entries[i].Key) + "</b>");
        AppendLines(lines, ReduceStudyMarkup(entries[i].Raw, options));
    }
    return result;
}

} // namespace versaro
