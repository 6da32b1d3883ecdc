/*
 * Reads a SWORD Bible module through libsword into a TBibleText. ReadSwordBible walks the module's
 * keys from top to bottom and skips introductions. It reduces each entry with VerseText and adds a
 * TBookText the first time an OSIS book name appears, with names from LocalBookName and
 * abbreviations from BookAbbreviations. Text at verse 0 is kept as the chapter's title and placed
 * before verse 1. Store grows the chapter and verse vectors as needed. Verses longer than
 * LongVerseLimit are kept and reported in warnings.
 */
#include "tools/import/bible_reader.h"

#include "engine/string_procs.h"
#include "tools/import/book_names.h"
#include "tools/import/html_text.h"
#include "tools/import/import_error.h"
#include "tools/import/import_progress.h"
#include "tools/import/osis_text.h"
#include "tools/import/sword_library.h"

#include "platform/code_page.h"

#include <localemgr.h>
#include <swlocale.h>
#include <swmodule.h>
#include <versekey.h>
#include <versificationmgr.h>

#include <map>

namespace versaro {

namespace {

// "I Samuel" and "II Kings" are read today as "1 Samuel" and "2 Kings".
std::string ArabicNumeral(const std::string& name) {
    // The trailing space in each key keeps names such as "Isaiah" unchanged. "II Kings" becomes "2
    // Kings". No key is a prefix of another, so their order does not matter.
    static const std::pair<const char*, const char*> Numerals[] = {
        {"III ", "3 "}, {"II ", "2 "}, {"IV ", "4 "}, {"I ", "1 "}};
    for (const auto& [roman, arabic] : Numerals)
        if (name.rfind(roman, 0) == 0)
            return arabic + name.substr(std::string(roman).size());
    return name;
}

// OSIS and ThML entries are reduced from their raw markup, with the Strong's choice passed
// through. For other markups a title-only request gives empty text, so their verse-0 entries add
// no chapter titles.
std::string VerseText(sword::SWModule& module, TReduceMode mode, TStrongsNumbers numbers) {
    char markup = module.getMarkup();
    if (markup == sword::FMT_OSIS || markup == sword::FMT_THML)
        return ReduceMarkup(RawEntryUtf8(module), mode, numbers);
    // Other markups: libsword's own plain rendering (no italics, no titles).
    if (mode == TReduceMode::TitlesOnly)
        return {};
    std::string plain = module.stripText();
    if (module.getEncoding() == sword::ENC_LATIN1)
        plain = ToUtf8(plain, 0);
    // Plain text is escaped first, so a '<' or '&' in it stays text in the escaped form that
    // TBookText holds.
    return ReduceMarkup(EscapeHtmlText(plain), mode);
}

// The vectors only grow. Storing chapter 3, verse 5 in an empty book makes three chapters, and
// chapter 3 gets five slots, the first four empty, which means verses without text. Chapter and
// verse are at least 1, because the caller skips zero.
void Store(TBookText& book, int chapter, int verse, std::string text) {
    if (static_cast<int>(book.Chapters.size()) < chapter)
        book.Chapters.resize(chapter);
    auto& verses = book.Chapters[chapter - 1];
    if (static_cast<int>(verses.size()) < verse)
        verses.resize(verse);
    verses[verse - 1] = std::move(text);
}

} // namespace

std::string LocalBookName(const sword::VerseKey& key, const std::string& language) {
    const sword::VersificationMgr::System* system =
        sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem(
            key.getVersificationSystem());
    // libsword numbers the books of a versification from 1 here, from 0 in getBook.
    int number = system->getBookNumberByOSISName(key.getOSISBookName());
    // A number below 1 means the versification does not know the OSIS name, so the OSIS name
    // itself stands in as the English name.
    const sword::VersificationMgr::Book* book = number >= 1 ? system->getBook(number - 1) : nullptr;
    std::string english = book ? book->getLongName() : key.getOSISBookName();
    sword::SWLocale* locale = sword::LocaleMgr::getSystemLocaleMgr()->getLocale(language.c_str());
    // Without a locale for the language, the English name is used.
    if (!locale)
        return ArabicNumeral(english);
    std::string name = locale->translate(english.c_str());
    // Translated names come in the locale's encoding and are converted unless that encoding is
    // UTF-8.
    if (std::string(locale->getEncoding() ? locale->getEncoding() : "") != "UTF-8")
        name = ToUtf8(name, 0);
    return ArabicNumeral(name);
}

std::vector<std::string> BookAbbreviations(const sword::VerseKey& key, const std::string& language) {
    std::string osis = key.getOSISBookName();
    std::vector<std::string> list = CommonAbbreviations(osis, language);
    if (!list.empty())
        return list;
    sword::SWLocale* locale = sword::LocaleMgr::getSystemLocaleMgr()->getLocale(language.c_str());
    std::string preferred = locale ? locale->translate(("prefAbbr_" + osis).c_str()) : osis;
    // Blanks are dropped, so a preferred "1 Cor" becomes "1Cor".
    std::string joined;
    for (char c : preferred)
        if (c != ' ')
            joined += c;
    // When the locale has no entry, the lookup key comes back unchanged, and only the OSIS name
    // remains.
    if (joined.rfind("prefAbbr_", 0) == 0)
        joined = osis;
    return joined == osis ? std::vector<std::string>{osis} : std::vector<std::string>{joined, osis};
}

TBibleText ReadSwordBible(sword::SWModule& module, std::vector<std::string>& warnings, TProgress& progress) {
    auto* key = dynamic_cast<sword::VerseKey*>(module.getKey());
    if (!key)
        throw TImportError(std::string(module.getName()) + " is not a Bible");
    TBibleText bible;
    bible.Description = module.getDescription() ? module.getDescription() : module.getName();
    bible.Abbreviation = ConfigEntry(module, "Abbreviation");
    if (bible.Abbreviation.empty())
        bible.Abbreviation = module.getName();
    if (module.getEncoding() == sword::ENC_LATIN1) {
        bible.Description = ToUtf8(bible.Description, 0);
        bible.Abbreviation = ToUtf8(bible.Abbreviation, 0);
    }
    bible.Language = ModuleLanguage(module);
    bible.Source = module.getName();

    // Words keep their numbers only where the module declares them, as libsword shows them.
    const TStrongsNumbers numbers = HasStrongsNumbers(module) ? TStrongsNumbers::Keep : TStrongsNumbers::Drop;
    std::map<std::string, std::size_t> bookIndex;
    std::map<std::pair<std::size_t, int>, std::string> chapterTitles;
    // With intros on, verse-0 heading entries are visited and can supply chapter titles.
    key->setIntros(true); // canonical titles may stand in a chapter's heading entry
    module.setSkipConsecutiveLinks(true);
    // The key's index at the bottom sets the total for the progress reports.
    module.setPosition(sword::BOTTOM);
    const long last = key->getIndex();
    // popError turns nonzero once a move goes past the last entry, which ends the walk.
    for (module.setPosition(sword::TOP); !module.popError(); module.increment()) {
        progress.Step(key->getIndex(), last + 1);
        int chapter = key->getChapter(), verse = key->getVerse();
        if (key->getBook() == 0 || chapter == 0)
            continue; // module, testament and book introductions
        std::string text =
            VerseText(module, verse == 0 ? TReduceMode::TitlesOnly : TReduceMode::Verse, numbers);
        // An empty entry gets no slot of its own; a later verse of the chapter may still grow an
        // empty one for it.
        if (text.empty())
            continue;
        std::string osis = key->getOSISBookName();
        // The index goes in only for a new OSIS name, so Books keeps the order in which books are
        // first met.
        auto [found, isNew] = bookIndex.emplace(osis, bible.Books.size());
        if (isNew)
            bible.Books.push_back(
                {osis, LocalBookName(*key, bible.Language), BookAbbreviations(*key, bible.Language), {}});
        TBookText& book = bible.Books[found->second];
        if (verse == 0) {
            // A title only takes effect if its heading entry comes before verse 1 of the same book
            // and chapter.
            chapterTitles[{found->second, chapter}] = text;
            continue;
        }
        auto title = chapterTitles.find({found->second, chapter});
        if (verse == 1 && title != chapterTitles.end())
            text = title->second + " " + text;
        // An overlong verse is reported but stored unchanged.
        if (text.size() > LongVerseLimit)
            warnings.push_back("warning: " + std::string(module.getName()) + " " + key->getShortText() +
                               " holds " + std::to_string(text.size()) +
                               " bytes of text, far more than a verse; kept as it is");
        Store(book, chapter, verse, std::move(text));
    }
    return bible;
}

} // namespace versaro
