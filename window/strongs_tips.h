#pragma once

#include "engine/bible.h"
#include "window/strongs_links.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// What the mouse resting on a numbered word shows: the entries of its numbers in brief. The
// words of the chapter pointed at and every entry read are kept, so that moving over a page
// reads a book once and each entry once.
namespace versaro {

class TStrongsTips {
public:
    // The descriptor of a module folder by its name, empty when there is none; the code page
    // of a module's texts.
    using TModuleFinder = std::function<std::string(const std::string& folder)>;
    using TCharsetOf = std::function<int(const TBible& module)>;
    TStrongsTips(TModuleFinder findModule, TCharsetOf charsetOf, TStrongsDictionaries dictionaries = {});

    // The numbers the verse of a module's chapter lists for the appearance of word after
    // occurrence earlier ones; empty when it carries none.
    std::string NumbersOf(const std::string& iniFile, int book, int chapter, int verse, const QString& word,
                          int occurrence);

    // For each number (blank-separated): the number, its headword and transliteration, and
    // under them the entry's first line; numbers without an entry show alone.
    QString TipOf(const std::string& numbers);

private:
    QString EntryTip(const std::string& number);
    const std::vector<QString>& ChapterVerses(const std::string& iniFile, int book, int chapter);
    TBible* Dictionary(const std::string& folder);

    TModuleFinder FindModule;
    TCharsetOf CharsetOf;
    TStrongsDictionaries Dictionaries;
    std::string ChapterKey; // module, book and chapter of ChapterWords
    std::vector<QString> Verses;
    std::map<std::string, QString> Entries;
    std::map<std::string, std::unique_ptr<TBible>> DictionaryBooks; // null: not found
};

} // namespace versaro
