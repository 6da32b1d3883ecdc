/*
 * Finds the book and chapter whose first verse line, with tags removed, trimmed and lowered,
 * equals a given name. FindChapterNamed lists the books that have a file and puts first those
 * whose full name starts with the name's first letter. ChapterNamedIn then reads each book whole
 * and scans its lines, and the first match wins.
 */
#include "engine/entry_names.h"

#include "engine/ansi_case.h"
#include "engine/bible_internal.h"
#include "engine/file_names.h"
#include "engine/string_procs.h"
#include "engine/tag_filter.h"

#include <algorithm>
#include <vector>

namespace versaro {

namespace {

// The chapter of one book whose first paragraph reads name (lower case); 0 for none.
int ChapterNamedIn(const TBible& bible, int book, const std::string& name) {
    std::vector<std::string> lines;
    try {
        // BookFileName throws for a book file outside the module folder, so this catch also covers
        // that case as well as read failures.
        lines = ReadFileLines(BookFileName(bible, book, 1));
    } catch (const std::exception&) {
        return 0; // a book that cannot be read names no entry
    }
    int chapter = 0;
    bool firstParagraph = false;
    // Each chapter line sets firstParagraph and the next verse line clears it, so only the first
    // verse after each chapter line is compared. A line holding both signs counts as a chapter
    // line, and verse lines before any chapter line are skipped.
    for (const std::string& line : lines) {
        if (!bible.ChapterSign.empty() && line.find(bible.ChapterSign) != std::string::npos) {
            ++chapter;
            firstParagraph = true;
        } else if (firstParagraph && !bible.VerseSign.empty() &&
                   line.find(bible.VerseSign) != std::string::npos) {
            firstParagraph = false;
            if (AnsiLowerCase(Trim(FilterTags(line, ""))) == name)
                return chapter;
        }
    }
    return 0;
}

} // namespace

bool FindChapterNamed(const TBible& bible, const std::string& name, int& book, int& chapter) {
    const std::string wanted = AnsiLowerCase(Trim(name));
    if (wanted.empty())
        return false;
    std::vector<int> books;
    for (int b = 1; b <= bible.BooksDescribed(); ++b)
        if (HasBookFile(bible, b))
            books.push_back(b);
    const auto startsAlike = [&](int b) {
        const std::string& full = bible.FullName[b];
        // wanted[0] exists because an empty name returned earlier.
        return !full.empty() && AnsiLowerChar(full[0]) == wanted[0];
    };
    // The stable partition keeps book order within each group. For "Psalm 1", books whose full
    // name starts with "p" are searched first, then the rest in order.
    std::stable_partition(books.begin(), books.end(), startsAlike);
    for (const int b : books)
        if (const int found = ChapterNamedIn(bible, b, wanted); found != 0) {
            book = b;
            chapter = found;
            return true;
        }
    return false;
}

} // namespace versaro
