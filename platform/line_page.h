#pragma once

#include <QColor>
#include <QString>

#include <memory>
#include <string>
#include <string_view>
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
};

// The run is found from the bytes alone (each line a link first and a break last); a line
// is read when it is first shown, so that a page of tens of thousands of lines is ready
// at once.
class TLinePage {
public:
    std::string Head; // the page before the run of lines (title, heading...)
    std::string Tail; // the page after it

    int Count() const { return static_cast<int>(Starts.size()) - 1; }
    // The line index of the run, read; null when its markup is more than a uniform line
    // has: it is then shown from its HTML.
    const TPageLine* Line(int index) const;
    // The line's HTML, decoded and in the markup the viewer's documents read.
    QString LineHtml(int index) const;
    // Offset of the line in the page.
    int SourceStart(int index) const { return RunStart + Starts[static_cast<size_t>(index)]; }

private:
    friend std::shared_ptr<const TLinePage> ReadLinePage(std::shared_ptr<const std::string> page,
                                                         int charset);

    std::shared_ptr<const std::string> Page;
    std::string_view Run;    // the bytes of the run, in Page
    std::vector<int> Starts; // where each line starts in Run, and its end
    int RunStart = 0;        // where Run starts in the page
    int Charset = 0;
    mutable std::vector<std::unique_ptr<TPageLine>> Read;
    mutable std::vector<char> Tried; // the line was read (Read null: not uniform)
};

// The fewest lines in a run for a page to be read as lines.
constexpr int MinPageLines = 200;

// Reads page (single-byte text in the Windows character set charset) as lines, or
// returns null when it has no run of at least MinPageLines lines that each begin with a
// link and end in a break, or when the HTML around the run or a line is long.
// The page is kept, not copied.
std::shared_ptr<const TLinePage> ReadLinePage(std::shared_ptr<const std::string> page, int charset);
std::shared_ptr<const TLinePage> ReadLinePage(const std::string& page, int charset);

} // namespace versaro
