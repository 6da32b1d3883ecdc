#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Old pages are written for browsers of their time: unclosed titles and anchors,
// <font name=...>, colours without "#", long runs of <BR> lines. Qt's HTML reader
// drops or mis-nests such markup, and lays out one long block of <BR> lines in
// worse than linear time. These functions rewrite a page into markup Qt renders
// as those browsers did; the page the window built stays untouched.
namespace versaro {

// A named anchor of the original page.
struct TSourceAnchor {
    std::string Name;
    size_t End = 0; // offset just after the anchor's tag
};

struct TViewerPage {
    std::string Html;                   // what Qt is given
    std::vector<TSourceAnchor> Anchors; // in page order
};

// Rewrites a page (single-byte text in any ASCII-based code page):
// - an unclosed <title> is closed before the next tag;
// - <font name=X> becomes <font face=X>; colour attributes of six hexadecimal
//   digits get their "#";
// - a named anchor without a link becomes an empty anchor, so that anchors no
//   longer nest one inside the other;
// - inline content between blocks is wrapped in <div> blocks, one per <BR> line,
//   with the inline elements open at each break closed and opened again;
// - the result is kept within the bounds of page_bounds.h (nesting, long words).
TViewerPage TranslateLegacyMarkup(const std::string& page);

} // namespace versaro
