/*
 * Builds hover tips for Strong's numbers. NumbersOf finds the numbers a word carries in a verse,
 * reading the chapter through a TBible of its own with the numbers kept. TipOf turns a list of
 * numbers into text from the dictionary entries. Three caches live as long as the object: the last
 * chapter read (ChapterKey and Verses), one tip per normal number (Entries), and one dictionary
 * module per folder (DictionaryBooks). A failed load is also kept in DictionaryBooks, as null.
 * FindModule maps a folder to its ini file, and CharsetOf gives a module's code page.
 */
#include "window/strongs_tips.h"

#include "engine/strongs_numbers.h"
#include "platform/text_convert.h"
#include "window/strongs_entry.h"
#include "window/strongs_words.h"

#include <charconv>
#include <sstream>

namespace versaro {

namespace {

// An entry's first line is cut to this many characters, at a blank, for a tip that stays small.
constexpr int LongestLine = 160;

QString Shortened(const QString& line) {
    if (line.size() <= LongestLine)
        return line;
    // Searches backward from index 160. A blank at index 0, or none at all, cuts the line at
    // exactly 160 characters. For example, a 200-character line whose last such blank is at 150
    // keeps 150 characters plus " …".
    const int blank = line.lastIndexOf(QLatin1Char(' '), LongestLine);
    return line.left(blank > 0 ? blank : LongestLine) + QStringLiteral(" …");
}

} // namespace

TStrongsTips::TStrongsTips(TModuleFinder findModule, TCharsetOf charsetOf, TStrongsDictionaries dictionaries)
    : FindModule(std::move(findModule)), CharsetOf(std::move(charsetOf)),
      Dictionaries(std::move(dictionaries)) {}

std::string TStrongsTips::NumbersOf(const std::string& iniFile, int book, int chapter, int verse,
                                    const QString& word, int occurrence) {
    const std::vector<QString>& verses = ChapterVerses(iniFile, book, chapter);
    // Verses are numbered from 1; a verse out of range carries no numbers.
    if (verse < 1 || verse > static_cast<int>(verses.size()))
        return {};
    return NumbersOfWord(verses[static_cast<std::size_t>(verse - 1)], word, occurrence);
}

const std::vector<QString>& TStrongsTips::ChapterVerses(const std::string& iniFile, int book, int chapter) {
    // The newline separates the file name from the book and chapter. A repeated request for the
    // same chapter returns Verses without reopening the module.
    const std::string key = iniFile + "\n" + std::to_string(book) + " " + std::to_string(chapter);
    if (key == ChapterKey)
        return Verses;
    // The key is stored and the list cleared before opening the chapter. A chapter that fails to
    // open is therefore remembered as empty and not tried again until another chapter is asked
    // for.
    ChapterKey = key;
    Verses.clear();
    // A module of its own: the window's keeps the chapter as the page shows it.
    TBible module;
    try {
        module.LoadIniFile(iniFile);
        // Set after the module is loaded and before the chapter is opened.
        module.KeepStrongsNumbers = true;
        module.OpenChapter(book, chapter);
    } catch (const std::exception&) {
        return Verses; // no chapter to read: its words carry no numbers
    }
    const int charset = CharsetOf(module);
    for (const std::string& verse : module.Verses)
        Verses.push_back(PageTextToQ(verse, charset));
    return Verses;
}

QString TStrongsTips::TipOf(const std::string& numbers) {
    std::istringstream listed(numbers);
    QString tip;
    for (std::string number; listed >> number;) {
        const std::string normal = NormalStrongsNumber(number);
        if (normal.empty())
            continue;
        // Each normal number's tip is made once. Later requests reuse it, even when it is only the
        // number.
        auto [entry, added] = Entries.try_emplace(normal);
        if (added)
            entry->second = EntryTip(normal);
        // Tips for several numbers are separated by a blank line.
        tip += (tip.isEmpty() ? QString() : QStringLiteral("\n\n")) + entry->second;
    }
    return tip;
}

QString TStrongsTips::EntryTip(const std::string& number) {
    const QString shownNumber = QString::fromLatin1(number.data(), static_cast<int>(number.size()));
    TBible* dictionary = Dictionary(number[0] == 'G' ? Dictionaries.Greek : Dictionaries.Hebrew);
    int entry = 0;
    // The result is not checked here: with no digits, entry stays 0 and the range test below
    // rejects it.
    std::from_chars(number.data() + 1, number.data() + number.size(), entry);
    // ChapterQty[1] is the number of entries in book 1. A missing dictionary, or a number outside
    // 1 to that count, shows only the number.
    if (dictionary == nullptr || entry < 1 || entry > dictionary->ChapterQty[1])
        return shownNumber;
    try {
        dictionary->OpenChapter(1, entry);
    } catch (const std::exception&) {
        return shownNumber; // an entry that cannot be read: the number alone
    }
    if (dictionary->Verses.empty())
        return shownNumber;
    const TStrongsEntrySummary summary = SummariseStrongsEntry(dictionary->Verses[0]);
    const int charset = CharsetOf(*dictionary);
    QString head = shownNumber;
    // The head is the number, followed by the headword and the transliteration, each after two
    // spaces; empty parts are skipped.
    for (const std::string* part : {&summary.Headword, &summary.Transliteration})
        if (!part->empty())
            head += QStringLiteral("  ") + PageTextToQ(*part, charset);
    if (summary.FirstLine.empty())
        return head;
    return head + QLatin1Char('\n') + Shortened(PageTextToQ(summary.FirstLine, charset));
}

TBible* TStrongsTips::Dictionary(const std::string& folder) {
    // try_emplace first inserts a null entry. A folder without a module, or with one that cannot
    // be read, stays null and is not looked up again.
    auto [found, added] = DictionaryBooks.try_emplace(folder);
    if (added) {
        const std::string iniFile = FindModule(folder);
        if (!iniFile.empty()) {
            auto dictionary = std::make_unique<TBible>();
            try {
                dictionary->LoadIniFile(iniFile);
                // The module is stored only after LoadIniFile succeeds.
                found->second = std::move(dictionary);
            } catch (const std::exception&) {
                // A dictionary that cannot be read: its numbers show alone.
            }
        }
    }
    return found->second.get();
}

} // namespace versaro
