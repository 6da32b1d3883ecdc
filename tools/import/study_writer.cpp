/*
 * Writes a study module as a folder in the reader's book format: one HTML file per book, then a
 * "versaro.ini" descriptor. ChooseStudyCharset scans every line once, and the charset it picks is
 * used for both the book files and the descriptor, so the two agree. Book files are numbered from
 * 1 in the module's order, and the descriptor's PathName entries repeat that numbering.
 */
#include "tools/import/study_writer.h"

#include "tools/import/book_file.h"
#include "tools/import/book_names.h"
#include "tools/import/file_output.h"
#include "tools/import/import_error.h"
#include "tools/import/imported_modules.h"

#include "platform/code_page.h"
#include "platform/utf8.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>

namespace versaro {
namespace {

// Chapters are numbered from 1 in vector order. Each line becomes one verse, starting with
// VerseMark and ending with LineEnd. The whole page is converted from UTF-8 at the end, so
// characters the code page lacks become numeric references.
std::string BookFile(const TBookText& book, int charset) {
    std::string html = BookFileHead(book.FullName, charset);
    for (std::size_t c = 0; c < book.Chapters.size(); ++c) {
        html += ChapterHeading(book.FullName, static_cast<int>(c + 1));
        for (const std::string& line : book.Chapters[c]) {
            // The page takes a leading number for the verse number ("1. Son of Adam" would
            // show as "1 . Son of Adam"): an empty element before it keeps it text.
            bool leadingDigit = !line.empty() && std::isdigit(static_cast<unsigned char>(line[0]));
            html += std::string(VerseMark) + (leadingDigit ? "<b></b>" : "") + line + LineEnd;
        }
    }
    return FromUtf8Entities(html, charset);
}

std::string Descriptor(const TStudyModule& module, int charset) {
    // A Bible layout sets both testament flags to "y"; any other module sets both to "n".
    const char* testaments = module.BibleLayout ? "y" : "n";
    std::string ini = DescriptorLine("BibleName", module.Description) +
                      DescriptorLine("BibleShortName", module.Abbreviation) +
                      DescriptorLine(SourceModuleKey, module.Source) + DescriptorLine("Bible", "n") +
                      DescriptorLine("OldTestament", testaments) +
                      DescriptorLine("NewTestament", testaments) + DescriptorLine("Apocrypha", "n") +
                      DescriptorLine("ChapterSign", ChapterMark) + DescriptorLine("VerseSign", VerseMark) +
                      DescriptorLine("HTMLFilter", StudyHtmlFilter) +
                      DescriptorLine("BookQty", std::to_string(module.Books.size())) +
                      DescriptorLine("DesiredFontCharset", std::to_string(charset));
    // Names the code page cannot hold get "?": an entity would be shown as it is.
    std::string result = FromUtf8(ini, charset) + DescriptorLine("Alphabet", AlphabetOf(charset));
    for (std::size_t b = 0; b < module.Books.size(); ++b) {
        const TBookText& book = module.Books[b];
        // Each book's block starts with LineEnd, so a blank line separates it from what comes
        // before.
        std::string block = LineEnd +
                            DescriptorLine("PathName", BookFileName(static_cast<int>(b + 1), book.OsisName)) +
                            DescriptorLine("FullName", book.FullName) +
                            DescriptorLine("ShortName", ShortNameList(book.Abbreviations, book.FullName)) +
                            DescriptorLine("ChapterQty", std::to_string(book.Chapters.size()));
        result += FromUtf8(block, charset);
    }
    return result;
}

// The non-ASCII characters the code page of a character set holds.
std::set<unsigned long> CodePageCharacters(int charset) {
    std::set<unsigned long> characters;
    for (int b = 0x80; b <= 0xFF; ++b) {
        std::string utf8 = ToUtf8(std::string(1, static_cast<char>(b)), charset);
        std::size_t at = 0;
        unsigned long c = utf8.empty() ? 0 : NextCodePoint(utf8, at);
        if (at == utf8.size() && c != 0xFFFD)
            characters.insert(c);
    }
    return characters;
}

} // namespace

int ChooseStudyCharset(const TStudyModule& module) {
    // Only code points from 0x80 up are counted, because ASCII is the same in every candidate code
    // page.
    std::map<unsigned long, long> counts;
    for (const TBookText& book : module.Books)
        for (const auto& chapter : book.Chapters)
            for (const std::string& line : chapter)
                for (std::size_t at = 0; at < line.size();) {
                    unsigned long c = NextCodePoint(line, at);
                    if (c >= 0x80)
                        ++counts[c];
                }
    int best = 0;
    long bestHeld = 0;
    // The comparison is strict, so a tie keeps the earlier charset in this list, and a module with
    // no non-ASCII text keeps 0. For example, if 161 holds 300 of the module's characters and 0
    // holds 20, then 161 wins.
    for (int charset : {0, 161, 177, 204}) {
        std::set<unsigned long> held = CodePageCharacters(charset);
        long total = 0;
        for (const auto& [c, count] : counts)
            total += held.count(c) ? count : 0;
        if (total > bestHeld) {
            best = charset;
            bestHeld = total;
        }
    }
    return best;
}

TModuleSummary WriteStudyModule(const TStudyModule& module, const std::string& folder) {
    if (module.Books.empty())
        throw TImportError("the module holds no text", TFailure::Empty);
    int charset = ChooseStudyCharset(module);
    // A slash is added unless the folder is empty or already ends in one. An empty folder gives
    // bare file names.
    std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    MakeFolder(folder);
    for (std::size_t b = 0; b < module.Books.size(); ++b)
        WriteWholeFile(base + BookFileName(static_cast<int>(b + 1), module.Books[b].OsisName),
                       BookFile(module.Books[b], charset));
    // The descriptor comes last: a folder with a descriptor is a complete module.
    WriteWholeFile(base + "versaro.ini", Descriptor(module, charset));

    // The summary counts books, chapters, and lines, and each line counts as one verse.
    TModuleSummary summary;
    summary.Books = static_cast<int>(module.Books.size());
    for (const TBookText& book : module.Books) {
        summary.Chapters += static_cast<int>(book.Chapters.size());
        for (const auto& lines : book.Chapters)
            summary.Verses += static_cast<int>(lines.size());
    }
    return summary;
}

} // namespace versaro
