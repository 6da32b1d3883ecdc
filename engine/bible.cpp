#include "engine/bible.h"

#include "engine/ansi_case.h"
#include "engine/bible_internal.h"
#include "engine/file_names.h"
#include "engine/string_procs.h"

#include <algorithm>

#include <sys/stat.h>

namespace versaro {

const char* const DefaultHtmlFilter =
    "<b></b><i></i><u></u><h1></h1><h2></h2><h3></h3><h4></h4><h5></h5><h6></h6>";

// A..Z, a..z, А..Я with Ё after Е, а..я with ё after е (Windows-1251).
const char* const DefaultAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                    "\xC0\xC1\xC2\xC3\xC4\xC5\xA8\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"
                                    "\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF"
                                    "\xE0\xE1\xE2\xE3\xE4\xE5\xB8\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"
                                    "\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF";

namespace {

bool Flag(const std::string& value) {
    std::string lower = value;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return lower == "y";
}

void BuildWordCharTable(TBible& bible) {
    bible.WordCharTable.fill(' ');
    for (char c : bible.Alphabet)
        bible.WordCharTable[static_cast<unsigned char>(c)] = static_cast<unsigned char>(c);
}

// Applies a line of a module-wide key; tells whether key is one.
bool ApplyModuleKey(TBible& bible, const std::string& key, const std::string& value) {
    if (key == "BibleName")
        bible.BibleName = value;
    else if (key == "BibleShortName")
        bible.BibleShortName = value;
    else if (key == "Bible")
        bible.Bible = Flag(value);
    else if (key == "OldTestament")
        bible.OldTestament = Flag(value);
    else if (key == "NewTestament")
        bible.NewTestament = Flag(value);
    else if (key == "Apocrypha")
        bible.Apocrypha = Flag(value);
    else if (key == "HTMLFilter")
        bible.SetHTMLFilter(value);
    else if (key == "Alphabet")
        bible.Alphabet = value;
    else if (key == "DesiredFontName")
        bible.DesiredFontName = value;
    else if (key == "DesiredFontCharset")
        bible.DesiredFontCharset = StrToInt(value);
    else if (key == "ChapterSign")
        bible.ChapterSign = value;
    else if (key == "VerseSign")
        bible.VerseSign = value;
    else if (key == "BookQty")
        bible.BookQty = StrToInt(value);
    else if (key == "SoundDirectory")
        bible.SoundDirectory = value;
    else
        return false;
    return true;
}

// Applies a line of a per-book key to book current; lines of no book (before the first
// PathName, or beyond the tables) are ignored.
void ApplyBookKey(TBible& bible, int& current, const std::string& key, const std::string& value) {
    if (key == "PathName")
        ++current;
    if (current < 1 || current > MaxBooks)
        return;
    if (key == "PathName") {
        bible.PathName[current] = value;
    } else if (key == "FullName") {
        bible.FullName[current] = value;
    } else if (key == "ShortName") {
        bible.ShortName[current] = value;
    } else {
        // ChapterQty and keys of no meaning: the book's first abbreviation is derived here.
        bible.FirstShortName[current] = FirstWord(bible.ShortName[current]);
        if (key == "ChapterQty")
            bible.ChapterQty[current] = StrToInt(value);
    }
}

} // namespace

[[noreturn]] void ThrowPassageNotFound(const TBible& bible, int book, int chapter) {
    throw TEngineError("TBible.OpenChapter: Passage not found.\r\n\r\nIniFile = " + bible.IniFile +
                       "\r\nBook=" + std::to_string(book) + " Chapter=" + std::to_string(chapter));
}

bool BookFileInsideModule(const std::string& pathName) {
    if (pathName.empty() || pathName.front() == '/' || pathName.front() == '\\')
        return false;
    std::size_t start = 0;
    while (start <= pathName.size()) {
        const std::size_t end = std::min(pathName.find_first_of("/\\", start), pathName.size());
        if (pathName.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

namespace {

// Whether the book file, all links followed, stays inside the module folder: a module
// shared as an archive may carry links that lead anywhere.
bool BookFileStaysInside(const TBible& bible, int book) {
    const std::string& name = bible.PathName[book];
    if (!BookFileInsideModule(name))
        return false;
    const std::string path = ResolvePathNoCase(bible.ModulePath + name);
    // A file named as it stands right in the folder, and no link, is inside it: the links of
    // the other kind are followed to their end, a step at a time.
    struct stat status {};
    if (name.find_first_of("/\\") == std::string::npos && path == bible.ModulePath + name &&
        ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        return true;
    return ResolvesInside(path, bible.ModulePath);
}

} // namespace

bool HasBookFile(const TBible& bible, int book) {
    return book >= 1 && book <= bible.BooksDescribed() && BookFileStaysInside(bible, book);
}

std::string BookFileName(const TBible& bible, int book, int chapter) {
    if (book < 1 || book > bible.BooksDescribed() || bible.PathName[book].empty())
        ThrowPassageNotFound(bible, book, chapter);
    // A module is a folder someone else made: its book files stay inside it.
    if (!BookFileStaysInside(bible, book))
        throw TEngineError("The book file \"" + bible.PathName[book] + "\" of " + bible.IniFile +
                           " lies outside the module folder.");
    return bible.ModulePath + bible.PathName[book];
}

TBible::TBible() : Alphabet(DefaultAlphabet), FilterText(DefaultHtmlFilter) {
    BuildWordCharTable(*this);
}

void TBible::SetHTMLFilter(const std::string& value) {
    FilterText = DefaultHtmlFilter + value;
}

void TBible::LoadIniFile(const std::string& fileName) {
    std::string content;
    try {
        ReadWholeFile(fileName, content);
    } catch (const TEngineError&) {
        throw TEngineError("TBible.LoadIniFile: Error loading file " + fileName);
    }

    BookQty = 0;
    PathNameLines = 0;
    SoundDirectory.clear();
    FilterText = DefaultHtmlFilter;
    ChapterQty.fill(0);
    int current = 0; // counts every PathName line; only 1..MaxBooks have table entries
    for (const std::string& line : SplitLines(content)) {
        std::string value = ValuePart(line);
        if (value.empty())
            continue;
        std::string key = KeyPart(line);
        if (!ApplyModuleKey(*this, key, value))
            ApplyBookKey(*this, current, key, value);
    }

    PathNameLines = current;
    IniFile = fileName;
    std::size_t separator = fileName.find_last_of("/\\");
    ModulePath = separator == std::string::npos ? std::string() : fileName.substr(0, separator + 1);
    std::replace(ModulePath.begin(), ModulePath.end(), '\\', '/');
    std::string folder = ModulePath.empty() ? std::string() : ModulePath.substr(0, ModulePath.size() - 1);
    ShortPath = AnsiLowerCase(folder.substr(folder.find_last_of('/') + 1));
    BuildWordCharTable(*this);

    if (OnChangeModule)
        OnChangeModule(*this);
}

} // namespace versaro
