#pragma once

#include <QColor>
#include <QString>

#include <memory>
#include <string>
#include <vector>

// A page that is mostly a long run of uniform lines, one link and a short text each
// (a results page: "<a href=...>Gen1:1</a> text with <font color=...>marked</font> words<BR>"),
// read once into plain lines with their spans, so that a view can lay out and paint only
// the lines on screen. What comes before and after the run stays HTML.
namespace versaro {

// A stretch of a line's text shown differently from plain text.
struct TLineSpan {
    int Start = 0;
    int Length = 0;
    QString Href;  // the link's text exactly as the page writes it; empty for no link
    QColor Colour; // invalid: the default text colour (or the link colour for a link)
    bool Bold = false;
    bool Italic = false;
};

struct TPageLine {
    QString Text; // as shown: white space folded, character references resolved
    std::vector<TLineSpan> Spans;
    int SourceStart = 0; // offset of the line in the page
};

struct TLinePage {
    std::string Head; // the page before the run of lines (title, heading...)
    std::string Tail; // the page after it
    std::vector<TPageLine> Lines;
};

// The fewest uniform lines in a run for a page to be read as lines.
constexpr int MinPageLines = 200;

// Reads page (single-byte text in the Windows character set charset) as lines, or
// returns null when it has no run of at least MinPageLines uniform lines, or when the
// HTML around the run is long.
std::shared_ptr<const TLinePage> ReadLinePage(const std::string& page, int charset);

} // namespace versaro
