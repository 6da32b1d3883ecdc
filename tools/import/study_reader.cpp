#include "tools/import/study_reader.h"

#include "engine/nav_command.h"
#include "tools/import/bible_reader.h"
#include "tools/import/book_names.h"
#include "tools/import/import_error.h"
#include "tools/import/study_links.h"
#include "tools/import/study_markup.h"
#include "tools/import/sword_library.h"

#include "platform/code_page.h"

#include <listkey.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace versaro {
namespace {

bool IsUtf8(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        auto u = static_cast<unsigned char>(text[at]);
        std::size_t length = u < 0x80             ? 1
                             : (u & 0xE0) == 0xC0 ? 2
                             : (u & 0xF0) == 0xE0 ? 3
                             : (u & 0xF8) == 0xF0 ? 4
                                                  : 0;
        if (length == 0 || at + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80)
                return false;
        at += length;
    }
    return true;
}

// The entry in UTF-8. Some packaged lexicons declare no encoding although they are UTF-8.
std::string EntryUtf8(sword::SWModule& module) {
    std::string raw = module.getRawEntry();
    return module.getEncoding() == sword::ENC_UTF8 || IsUtf8(raw) ? raw : ToUtf8(raw, 0);
}

std::string ConfigText(const sword::SWModule& module, const char* key, const std::string& fallback) {
    std::string value = ConfigEntry(module, key);
    if (value.empty())
        value = fallback;
    return IsUtf8(value) ? value : ToUtf8(value, 0);
}

std::string Trimmed(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Heading(const std::string& command, const std::string& text) {
    if (command.empty())
        return "<b>" + EscapeHtmlText(text) + "</b>";
    return "<b><a href=\"" + command + "\">" + EscapeHtmlText(text) + "</a></b>";
}

// References written for people ("mt 19:4-6", "Ge 1:26") through libsword's parser, in the
// King James numbering that the links of the Bible module follow.
class TScriptureParser {
public:
    explicit TScriptureParser(const std::string& bibleToken) : BibleToken(bibleToken) {
        Parser.setLocale("en");
        Parser.setAutoNormalize(false);
    }

    std::string Command(const std::string& text, const std::string& context) {
        std::string osis = OsisRefCommand(text, BibleToken);
        if (!osis.empty() || Trimmed(text).empty())
            return osis;
        sword::ListKey list = Parser.parseVerseList(text.c_str(), context.c_str(), true, false);
        for (int i = 0; i < list.getCount(); ++i) {
            auto* element = dynamic_cast<sword::VerseKey*>(list.getElement(i));
            if (!element)
                continue;
            sword::VerseKey first = element->isBoundSet() ? element->getLowerBound() : *element;
            int book = KjvBookNumber(first.getOSISBookName());
            if (book == 0 || first.getChapter() < 1)
                return {};
            return first.getVerse() >= 1 ? GoVerse(BibleToken, book, first.getChapter(), first.getVerse())
                                         : GoChapter(BibleToken, book, first.getChapter());
        }
        return {};
    }

private:
    std::string BibleToken;
    sword::VerseKey Parser;
};

TStudyModule ReadCommentary(sword::SWModule& module, const TStudyLinks& links) {
    auto* key = dynamic_cast<sword::VerseKey*>(module.getKey());
    if (!key)
        throw TImportError(std::string(module.getName()) + " is not keyed by verse");
    TStudyModule result;
    std::string language = ModuleLanguage(module);
    if (language.empty())
        language = "en";
    TScriptureParser parser(links.Bible);
    std::string context;
    TStudyMarkupOptions options;
    options.Link = [&](const TMarkupTag& tag, const std::string& text) {
        std::string ref = tag.Attribute("osisRef");
        if (ref.empty())
            ref = tag.Attribute("passage");
        std::string command = ref.empty() ? std::string() : parser.Command(ref, context);
        return command.empty() ? parser.Command(text, context) : command;
    };

    std::map<std::string, std::size_t> bookIndex;
    key->setIntros(true); // book and chapter introductions are notes too
    module.setSkipConsecutiveLinks(true);
    for (module.setPosition(sword::TOP); !module.popError(); module.increment()) {
        if (key->getTestament() == 0 || key->getBook() == 0)
            continue; // the module's and the testaments' headings
        context = key->getOSISRef();
        std::string text = ReduceStudyMarkup(EntryUtf8(module), options);
        if (text.empty())
            continue;
        std::string osis = key->getOSISBookName();
        auto [found, isNew] = bookIndex.emplace(osis, result.Books.size());
        if (isNew)
            result.Books.push_back(
                {osis, LocalBookName(*key, language), BookAbbreviations(*key, language), {}});
        TBookText& book = result.Books[found->second];
        int chapter = key->getChapter(), verse = key->getVerse();
        int bibleBook = KjvBookNumber(osis);
        TGoCommand go{links.Bible, {bibleBook}, false, {}};
        std::string title = book.FullName;
        if (chapter >= 1) {
            title += " " + std::to_string(chapter);
            go.Numbers.push_back(chapter);
        }
        if (chapter >= 1 && verse >= 1) {
            title += ":" + std::to_string(verse);
            go.Numbers.push_back(verse);
        }
        const std::string target = bibleBook == 0 ? std::string() : go.Text();
        std::size_t at = static_cast<std::size_t>(std::max(chapter, 1));
        if (book.Chapters.size() < at)
            book.Chapters.resize(at);
        book.Chapters[at - 1].push_back(Heading(target, title) + "<br>" + text);
    }
    // A chapter without notes keeps its number, so that chapters match the Bible's.
    for (TBookText& book : result.Books) {
        int bibleBook = KjvBookNumber(book.OsisName);
        for (std::size_t c = 0; c < book.Chapters.size(); ++c)
            if (book.Chapters[c].empty()) {
                std::string chapter = std::to_string(c + 1);
                std::string target = bibleBook == 0
                                         ? std::string()
                                         : GoChapter(links.Bible, bibleBook, static_cast<int>(c + 1));
                book.Chapters[c].push_back(Heading(target, book.FullName + " " + chapter) +
                                           "<br>No notes on this chapter.");
            }
    }
    // Bible order: the Old Testament, the New, then other books.
    std::stable_sort(result.Books.begin(), result.Books.end(), [](const TBookText& a, const TBookText& b) {
        int x = KjvBookNumber(a.OsisName), y = KjvBookNumber(b.OsisName);
        return (x == 0 ? 1000 : x) < (y == 0 ? 1000 : y);
    });
    return result;
}

// The entries of a lexicon in the module's order: key text and markup.
std::vector<std::pair<std::string, std::string>> LexiconEntries(sword::SWModule& module) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (module.setPosition(sword::TOP); !module.popError(); module.increment()) {
        std::string keyText = module.getKeyText();
        if (!IsUtf8(keyText))
            keyText = ToUtf8(keyText, 0);
        entries.emplace_back(Trimmed(keyText), EntryUtf8(module));
    }
    return entries;
}

TStudyModule ReadStrongs(sword::SWModule& module, bool greek, const TStudyLinks& links,
                         std::vector<std::string>& warnings) {
    // Entries of the module itself lead to its own folder, whatever its name.
    const std::string greekToken = greek && !links.Own.empty() ? links.Own : links.Greek;
    const std::string hebrewToken = !greek && !links.Own.empty() ? links.Own : links.Hebrew;
    TStudyMarkupOptions options;
    options.Link = [&](const TMarkupTag& tag, const std::string& text) {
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
    for (const auto& [keyText, raw] : LexiconEntries(module)) {
        bool numbered = !keyText.empty() && keyText.size() <= 6 &&
                        std::all_of(keyText.begin(), keyText.end(),
                                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
        int number = numbered ? std::stoi(keyText) : 0;
        if (number < 1) {
            warnings.push_back("warning: " + std::string(module.getName()) + " entry \"" + keyText +
                               "\" has no entry number; left out");
            continue;
        }
        std::string text = ReduceStudyMarkup(raw, options);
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

std::string UpperCase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

TStudyModule ReadTopics(sword::SWModule& module, const TStudyLinks& links) {
    auto entries = LexiconEntries(module);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return UpperCase(a.first) < UpperCase(b.first); });
    // A book per initial letter, a chapter per topic: where each topic lands.
    TStudyModule result;
    std::map<std::string, std::pair<int, int>> place;
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& topic = entries[i].first;
        if (topic.empty())
            continue;
        std::string initial =
            std::isalpha(static_cast<unsigned char>(topic[0])) ? UpperCase(topic.substr(0, 1)) : "0";
        if (result.Books.empty() || result.Books.back().OsisName != initial)
            result.Books.push_back({initial, initial == "0" ? "0-9" : initial, {initial}, {}});
        result.Books.back().Chapters.emplace_back();
        place.emplace(UpperCase(topic),
                      std::make_pair(static_cast<int>(result.Books.size()),
                                     static_cast<int>(result.Books.back().Chapters.size())));
        kept.push_back(i);
    }
    TScriptureParser parser(links.Bible);
    TStudyMarkupOptions options;
    options.SplitAtLineBreaks = true;
    options.Link = [&](const TMarkupTag& tag, const std::string& text) {
        std::string ref = tag.Attribute("osisRef");
        if (!ref.empty())
            return parser.Command(ref, "");
        std::string target = tag.Attribute("target"); // "Nave:ALMS"
        auto found = place.find(UpperCase(target.substr(target.find(':') + 1)));
        if (found == place.end())
            found = place.find(UpperCase(Trimmed(text)));
        if (found == place.end())
            return std::string();
        return GoChapter(links.Own, found->second.first, found->second.second);
    };
    for (std::size_t i : kept) {
        const auto& [topic, raw] = entries[i];
        auto [book, chapter] = place[UpperCase(topic)];
        std::vector<std::string>& lines = result.Books[book - 1].Chapters[chapter - 1];
        if (!lines.empty())
            continue; // the same topic twice: the first one serves
        lines.push_back("<b>" + EscapeHtmlText(topic) + "</b>");
        std::string text = ReduceStudyMarkup(raw, options);
        std::size_t at = 0;
        while (at <= text.size()) {
            std::size_t end = text.find(LineBreakMark, at);
            if (end == std::string::npos)
                end = text.size();
            std::string line = text.substr(at, end - at);
            if (!line.empty())
                lines.push_back(line);
            at = end + 1;
        }
    }
    return result;
}

} // namespace

TStudyKind StudyKindOf(const sword::SWModule& module) {
    if (IsCommentary(module))
        return TStudyKind::Commentary;
    if (std::string(module.getType()) != sword::SWMgr::MODTYPE_LEXDICTS)
        return TStudyKind::Unknown;
    const sword::ConfigEntMap& config = module.getConfig();
    auto range = config.equal_range("Feature");
    for (auto it = range.first; it != range.second; ++it) {
        std::string feature = it->second.c_str();
        if (feature == "GreekDef")
            return TStudyKind::StrongsGreek;
        if (feature == "HebrewDef")
            return TStudyKind::StrongsHebrew;
    }
    return TStudyKind::Topical;
}

TStudyModule ReadSwordStudyModule(sword::SWModule& module, const TStudyLinks& links,
                                  std::vector<std::string>& warnings) {
    TStudyKind kind = StudyKindOf(module);
    TStudyModule result;
    if (kind == TStudyKind::Commentary)
        result = ReadCommentary(module, links);
    else if (kind == TStudyKind::StrongsGreek || kind == TStudyKind::StrongsHebrew)
        result = ReadStrongs(module, kind == TStudyKind::StrongsGreek, links, warnings);
    else if (kind == TStudyKind::Topical)
        result = ReadTopics(module, links);
    else
        throw TImportError(std::string(module.getName()) + " is neither a commentary nor a dictionary (" +
                           module.getType() + ")");
    result.Description = ConfigText(module, "Description", module.getName());
    result.Abbreviation = ConfigText(module, "Abbreviation", module.getName());
    return result;
}

} // namespace versaro
