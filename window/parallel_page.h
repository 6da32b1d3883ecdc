#pragma once

#include "engine/bible.h"
#include "engine/nav_command.h"

#include <functional>
#include <string>
#include <vector>

// A chapter of two to four modules side by side, verse by verse: the rows of a parallel
// page, without widgets.
namespace versaro {

// The most modules a parallel page shows.
constexpr int MaxParallelModules = 4;

// The module folders of a command's module token: "kjv+web+sparv" names three. A token
// without "+" names one; an empty name or more than MaxParallelModules names give none.
std::vector<std::string> ParallelModuleNames(const std::string& token);

// One module's column: its heading, its font and the verses of its chapter, in UTF-8.
struct TParallelColumn {
    std::string Heading;  // the module's full name
    std::string FontName; // empty: the page's font
    std::vector<std::string>
        Verses; // as the module writes them, each with its number; empty: the module lacks the chapter
    std::string ShortHeading; // the module's short name
};

// The column of module at a chapter of a book in the canonical numbering: the module's own
// book is found through it, and its chapter opened. A module that lacks the book or the
// chapter, or whose chapter cannot be read, gives an empty column. charset: the code page
// of the module's texts.
TParallelColumn ReadParallelColumn(TBible& module, int canonicalBook, int chapter, int charset);

// The headings of the columns: each module's full name when each of its words fits the column,
// else its short name, or an empty heading when that does not fit either.
// wordFits tells whether a word (UTF-8) fits on a line of a column: one that does not would be
// split between lines.
std::vector<std::string> FittedHeadings(const std::vector<TParallelColumn>& columns,
                                        const std::function<bool(const std::string& word)>& wordFits);

// The table of the columns: a row of headings, then a row for each verse number from first to
// last, each cell in its module's font; a verse a module lacks leaves its cell empty. The
// first cell of a row holds the anchor of its verse number.
std::string ParallelTable(const std::vector<TParallelColumn>& columns, int first, int last);

// The command that shows a place of the Bible linked in a parallel page of token (its modules
// joined by "+"), whose first module is leading: the link's book, chapter and verses found in
// the leading module through the canonical numbering, as many numbers as the link gives.
// Empty when the leading module has no such book or chapter.
std::string ParallelPlaceOf(const TGoCommand& link, const TBible& linked, const TBible& leading,
                            const std::string& token);

} // namespace versaro
