/*
 * Writes an imported Bible as a Versaro module folder: one book file per book with text, plus a
 * versaro.ini descriptor, both converted from UTF-8 to one Windows code page. In
 * WriteVersaroModule, ModuleBookOrder picks and orders the books, and Trimmed drops their trailing
 * empty chapters. ChooseCharset then counts letters to pick the code page, BookFile renders each
 * book, and Descriptor is written last. Both the file names and the descriptor's PathName lines
 * use the position b + 1 in the same written list, so the two must stay in step.
 */
#include "tools/import/module_writer.h"

#include "tools/import/book_file.h"
#include "tools/import/book_names.h"
#include "tools/import/file_output.h"
#include "tools/import/import_error.h"
#include "tools/import/imported_modules.h"

#include "engine/strongs_numbers.h"
#include "platform/code_page.h"
#include "platform/utf8.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace versaro {

// Returns true at the first non-empty verse. A book with no chapters, or with only empty verses,
// has no text, and ModuleBookOrder skips it.
bool TBookText::HasText() const {
    for (const auto& chapter : Chapters)
        for (const std::string& verse : chapter)
            if (!verse.empty())
                return true;
    return false;
}

namespace {

// Covers ASCII letters plus the Latin-1 and Latin Extended-A/B letters from 0xC0 to 0x24F, except
// the multiplication and division signs.
bool IsLatinLetter(unsigned long c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}
bool IsGreekLetter(unsigned long c) {
    return c >= 0x386 && c <= 0x3FF;
}
bool IsCyrillicLetter(unsigned long c) {
    return c >= 0x400 && c <= 0x4FF;
}
// Hebrew letters and the points written inside words.
bool IsHebrewLetter(unsigned long c) {
    // The excluded code points are maqaf, paseq, sof pasuq and nun hafukha, which are punctuation
    // rather than parts of a word.
    return c >= 0x591 && c <= 0x5F2 && c != 0x5BE && c != 0x5C0 && c != 0x5C3 && c != 0x5C6;
}

} // namespace

std::string AlphabetOf(int charset) {
    std::string alphabet;
    for (char c = 'A'; c <= 'Z'; ++c)
        alphabet += c;
    for (char c = 'a'; c <= 'z'; ++c)
        alphabet += c;
    // Byte by byte: a code page may leave some bytes undefined.
    for (int b = 0x80; b <= 0xFF; ++b) {
        // Each high byte is decoded alone. An empty result gives c = 0, which no test accepts, and
        // a result of several code points leaves at short of the end, so neither is taken.
        std::string utf8 = ToUtf8(std::string(1, static_cast<char>(b)), charset);
        std::size_t at = 0;
        unsigned long c = utf8.empty() ? 0 : NextCodePoint(utf8, at);
        if (at == utf8.size() &&
            (IsLatinLetter(c) || IsGreekLetter(c) || IsCyrillicLetter(c) || IsHebrewLetter(c)))
            alphabet += static_cast<char>(b);
    }
    return alphabet;
}

namespace {

// Verses without text after the last one with text are left out; one between keeps its
// numbered line, so that the verse numbers stay in step with the lines.
std::size_t VerseLineCount(const std::vector<std::string>& verses) {
    // For example, {"a", "", "b", "", ""} gives 3: the two trailing empty verses go, while the
    // empty verse at index 1 stays as a bare "2" line.
    std::size_t count = verses.size();
    while (count > 0 && verses[count - 1].empty())
        --count;
    return count;
}

std::string BookFile(const TBookText& book, int charset) {
    std::string html = BookFileHead(book.FullName, charset);
    for (std::size_t c = 0; c < book.Chapters.size(); ++c) {
        html += ChapterHeading(book.FullName, static_cast<int>(c + 1));
        const auto& verses = book.Chapters[c];
        // Every line carries its verse mark and number even when the verse is empty, so line v + 1
        // is always verse v + 1.
        for (std::size_t v = 0, count = VerseLineCount(verses); v < count; ++v) {
            html += VerseMark + std::to_string(v + 1);
            if (!verses[v].empty())
                html += " " + verses[v];
            html += LineEnd;
        }
    }
    // The book is built in UTF-8 and converted once at the end. Unlike the descriptor, characters
    // the code page lacks are written as entities here.
    return FromUtf8Entities(html, charset);
}

std::string Flag(bool value) {
    return value ? "y" : "n";
}

std::string Descriptor(const TBibleText& bible, const std::vector<const TBookText*>& books, int charset) {
    bool oldTestament = false, newTestament = false, apocrypha = false;
    for (const TBookText* book : books) {
        oldTestament |= IsOldTestamentBook(book->OsisName);
        newTestament |= IsNewTestamentBook(book->OsisName);
        // A book whose canonical number is 0 marks the module as holding apocrypha.
        apocrypha |= CanonicalBookNumber(book->OsisName) == 0;
    }
    std::string ini =
        DescriptorLine("BibleName", bible.Description) +
        DescriptorLine("BibleShortName", bible.Abbreviation) + DescriptorLine(SourceModuleKey, bible.Source) +
        DescriptorLine("Bible", "y") + DescriptorLine("OldTestament", Flag(oldTestament)) +
        DescriptorLine("NewTestament", Flag(newTestament)) + DescriptorLine("Apocrypha", Flag(apocrypha)) +
        DescriptorLine("ChapterSign", ChapterMark) + DescriptorLine("VerseSign", VerseMark) +
        DescriptorLine("BookQty", std::to_string(books.size())) +
        DescriptorLine("DesiredFontCharset", std::to_string(charset));
    // Names the code page cannot hold get "?": an entity would be shown as it is.
    std::string result = FromUtf8(ini, charset) + DescriptorLine("Alphabet", AlphabetOf(charset));
    // PathName uses the same b + 1 numbering that WriteVersaroModule used for the file names, so
    // each PathName names a file that was written.
    for (std::size_t b = 0; b < books.size(); ++b) {
        const TBookText& book = *books[b];
        std::string block = LineEnd +
                            DescriptorLine("PathName", BookFileName(static_cast<int>(b + 1), book.OsisName)) +
                            DescriptorLine("FullName", book.FullName) +
                            DescriptorLine("ShortName", ShortNameList(book.Abbreviations, book.FullName)) +
                            DescriptorLine("ChapterQty", std::to_string(book.Chapters.size()));
        result += FromUtf8(block, charset);
    }
    return result;
}

// Drops the chapters after the last one with text.
TBookText Trimmed(const TBookText& book) {
    TBookText trimmed = book;
    auto hasText = [](const std::vector<std::string>& verses) {
        return std::any_of(verses.begin(), verses.end(), [](const std::string& v) { return !v.empty(); });
    };
    while (!trimmed.Chapters.empty() && !hasText(trimmed.Chapters.back()))
        trimmed.Chapters.pop_back();
    return trimmed;
}

} // namespace

std::vector<const TBookText*> ModuleBookOrder(const TBibleText& bible, bool synodalOrder) {
    std::vector<const TBookText*> oldTestament, newTestament, others;
    for (const TBookText& book : bible.Books) {
        if (!book.HasText())
            continue;
        if (IsOldTestamentBook(book.OsisName))
            oldTestament.push_back(&book);
        else if (IsNewTestamentBook(book.OsisName))
            newTestament.push_back(&book);
        else
            others.push_back(&book);
    }
    // stable_sort keeps books with equal canonical numbers in source order. Without synodalOrder,
    // the New Testament keeps the source order.
    if (synodalOrder)
        std::stable_sort(newTestament.begin(), newTestament.end(),
                         [](const TBookText* a, const TBookText* b) {
                             return CanonicalBookNumber(a->OsisName) < CanonicalBookNumber(b->OsisName);
                         });
    oldTestament.insert(oldTestament.end(), newTestament.begin(), newTestament.end());
    oldTestament.insert(oldTestament.end(), others.begin(), others.end());
    return oldTestament;
}

int ChooseCharset(const TBibleText& bible) {
    long latin = 0, greek = 0, cyrillic = 0;
    for (const TBookText& book : bible.Books)
        for (const auto& chapter : book.Chapters)
            for (const std::string& verse : chapter)
                for (std::size_t at = 0; at < verse.size();) {
                    // The letters of the words' elements are no text: they would make a
                    // Cyrillic or Greek Bible with numbers look Latin.
                    if (std::size_t tag = StrongsTagLength(verse, at)) {
                        at += tag;
                        continue;
                    }
                    unsigned long c = NextCodePoint(verse, at);
                    latin += IsLatinLetter(c);
                    greek += IsGreekLetter(c);
                    cyrillic += IsCyrillicLetter(c);
                }
    // Latin wins every tie, and Cyrillic wins a tie with Greek. For example, 100 Cyrillic, 100
    // Greek and 50 Latin give 204, while 100 Greek and 100 Latin give 0.
    if (cyrillic > latin && cyrillic >= greek)
        return 204;
    if (greek > latin)
        return 161;
    return 0;
}

TModuleSummary WriteVersaroModule(const TBibleText& bible, const std::string& folder, bool synodalOrder) {
    std::vector<const TBookText*> order = ModuleBookOrder(bible, synodalOrder);
    if (order.empty())
        throw TImportError("the module holds no verse text", TFailure::Empty);
    // The pointers in written are taken only after books is complete, so they stay valid while the
    // files are written.
    std::vector<TBookText> books;
    books.reserve(order.size());
    for (const TBookText* book : order)
        books.push_back(Trimmed(*book));
    std::vector<const TBookText*> written;
    for (const TBookText& book : books)
        written.push_back(&book);

    int charset = ChooseCharset(bible);
    // The base ends in a single slash. An empty folder gives an empty base, so the file names are
    // relative to the current directory.
    std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    MakeFolder(folder);
    for (std::size_t b = 0; b < written.size(); ++b)
        WriteWholeFile(base + BookFileName(static_cast<int>(b + 1), written[b]->OsisName),
                       BookFile(*written[b], charset));
    // The descriptor comes last: a folder with a descriptor is a complete module.
    WriteWholeFile(base + "versaro.ini", Descriptor(bible, written, charset));

    // The counts come from the trimmed books, and verses use VerseLineCount, so an empty verse
    // between verses with text counts as a line.
    TModuleSummary summary;
    summary.Books = static_cast<int>(books.size());
    for (const TBookText& book : books) {
        summary.Chapters += static_cast<int>(book.Chapters.size());
        for (const auto& verses : book.Chapters)
            summary.Verses += static_cast<int>(VerseLineCount(verses));
    }
    return summary;
}

} // namespace versaro
