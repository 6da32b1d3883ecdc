/*
 * Builds the HTML of a parallel page and the commands that lead into it, with no widgets involved.
 * A "+"-joined module token is split into names. Each module's chapter is read into a column
 * through the canonical book numbering. FittedHeadings picks full or short names with a width test
 * the caller supplies, and ParallelTable writes the header row and the verse rows from those
 * columns. ParallelPlaceOf carries a link's place from the linked module into the leading one and
 * writes a command for the whole token.
 */
#include "window/parallel_page.h"

#include "engine/string_procs.h"
#include "platform/code_page.h"

#include <exception>

namespace versaro {

namespace {

// Verse numbers start at 1 and index Verses from 0, so verse 1 is Verses[0]. A number outside the
// column gives an empty cell, and so does every number for an empty column. Every result starts
// with "<td", which ParallelTable relies on when it inserts the width share at offset 3.
std::string Cell(const TParallelColumn& column, int verseNumber) {
    if (verseNumber < 1 || verseNumber > static_cast<int>(column.Verses.size()))
        return "<td></td>";
    const std::string& verse = column.Verses[static_cast<std::size_t>(verseNumber - 1)];
    if (column.FontName.empty())
        return "<td valign=\"top\">" + verse + "</td>";
    return "<td valign=\"top\"><font face=\"" + EscapeHtmlText(column.FontName) + "\">" + verse +
           "</font></td>";
}

} // namespace

// Each name is checked as soon as it is taken: "kjv+web" yields "kjv" and then "web". "kjv++web",
// a leading or trailing "+", an empty token or a fifth name each make the whole result empty.
std::vector<std::string> ParallelModuleNames(const std::string& token) {
    std::vector<std::string> names;
    std::size_t start = 0;
    for (;;) {
        const std::size_t plus = token.find('+', start);
        names.push_back(token.substr(start, plus == std::string::npos ? plus : plus - start));
        if (names.back().empty() || static_cast<int>(names.size()) > MaxParallelModules)
            return {};
        if (plus == std::string::npos)
            return names;
        start = plus + 1;
    }
}

// The headings and the font are set before any check, so a column the module cannot fill still
// carries its heading. Only verse 1 is mapped, to find the module's own book and chapter. The
// verses are then taken from module.Verses as OpenChapter leaves it.
TParallelColumn ReadParallelColumn(TBible& module, int canonicalBook, int chapter, int charset) {
    TParallelColumn column;
    column.Heading = ToUtf8(module.BibleName, charset);
    column.ShortHeading = ToUtf8(module.BibleShortName, charset);
    column.FontName = module.DesiredFontName;
    int book = 0;
    int ownChapter = 0;
    int verse = 0;
    if (!module.FromCanonical(canonicalBook, chapter, 1, book, ownChapter, verse) || ownChapter < 1 ||
        ownChapter > module.ChapterQty[book])
        return column;
    try {
        module.OpenChapter(book, ownChapter);
    } catch (const std::exception&) {
        return column; // an unreadable book leaves its column empty, the other modules are shown
    }
    column.Verses.reserve(module.Verses.size());
    for (const std::string& text : module.Verses)
        column.Verses.push_back(ToUtf8(Trim(text), charset));
    return column;
}

// A name fits when each of its space-separated words passes wordFits. Runs of spaces are skipped,
// so an empty name has no words and counts as fitting. If the full name fails and the short name
// passes, the heading is the short name; if both fail, it is empty.
std::vector<std::string> FittedHeadings(const std::vector<TParallelColumn>& columns,
                                        const std::function<bool(const std::string& word)>& wordFits) {
    const auto fits = [&](const std::string& name) {
        std::size_t start = name.find_first_not_of(' ');
        while (start != std::string::npos) {
            const std::size_t end = name.find(' ', start);
            if (!wordFits(name.substr(start, end == std::string::npos ? end : end - start)))
                return false;
            start = name.find_first_not_of(' ', end);
        }
        return true;
    };
    std::vector<std::string> headings;
    for (const TParallelColumn& column : columns)
        headings.push_back(fits(column.Heading)        ? column.Heading
                           : fits(column.ShortHeading) ? column.ShortHeading
                                                       : std::string());
    return headings;
}

// The header and each verse row are separate tables. The share is the integer 100 divided by the
// column count, so three columns get 33% each. Rows start at verse 1 at the earliest, so a last
// below first gives only the header.
std::string ParallelTable(const std::vector<TParallelColumn>& columns, int first, int last) {
    // A table of one row per verse, its columns of fixed shares of the width: Qt lays out a
    // long table as a whole again and again, short ones each once, and the shares keep the
    // columns of all the rows in line.
    const std::string share =
        "width=\"" + std::to_string(100 / std::max<std::size_t>(columns.size(), 1)) + "%\"";
    const std::string open = "\r\n<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\"><tr>";
    std::string html = open;
    for (const TParallelColumn& column : columns)
        html += "<th " + share + ">" + EscapeHtmlText(column.Heading) + "</th>";
    html += "</tr></table>";
    for (int verse = std::max(first, 1); verse <= last; ++verse) {
        html += open;
        for (std::size_t at = 0; at < columns.size(); ++at) {
            std::string cell = Cell(columns[at], verse);
            cell.insert(3, " " + share);
            if (at == 0)
                cell.insert(cell.find('>') + 1, "<a name=\"" + std::to_string(verse) + "\"></a>");
            html += cell;
        }
        html += "</tr></table>";
    }
    return html;
}

// The place is mapped from linked to canonical to leading. A failed mapping, a book outside
// 1..MaxBooks, or a chapter beyond the leading module's ChapterQty gives an empty string. Up to
// two link numbers give a chapter command and three give a verse. More give a range whose end
// keeps its distance from the start: verses 3–7 that land on 4 become 4–8, and a ToVerse of 0
// stays 0.
std::string ParallelPlaceOf(const TGoCommand& link, const TBible& linked, const TBible& leading,
                            const std::string& token) {
    int canonicalBook = 0, canonicalChapter = 0, canonicalVerse = 0;
    int book = 0, chapter = 0, verse = 0;
    if (!linked.ToCanonical(link.Book(), link.Chapter(), link.FromVerse(), canonicalBook, canonicalChapter,
                            canonicalVerse) ||
        !leading.FromCanonical(canonicalBook, canonicalChapter, canonicalVerse, book, chapter, verse) ||
        book < 1 || book > MaxBooks || chapter < 1 || chapter > leading.ChapterQty[book])
        return {};
    switch (link.Numbers.size()) {
    case 0:
    case 1:
    case 2:
        return GoChapter(token, book, chapter);
    case 3:
        return GoVerse(token, book, chapter, verse);
    default:
        break;
    }
    // The end of a range moves as its start does: the leading module numbers verses as the linked one.
    return GoRange(token, book, chapter, verse,
                   link.ToVerse() == 0 ? 0 : verse + link.ToVerse() - link.FromVerse());
}

} // namespace versaro
