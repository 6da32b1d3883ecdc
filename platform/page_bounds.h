#pragma once

#include <cstddef>
#include <string>

// Qt's HTML reader and layout take time that grows with the square of how deep a page nests
// its elements and of how long a word runs without a place to break the line: a page of a
// few hundred kilobytes in either shape would hold the window for minutes. These bounds,
// far beyond any real page, keep every page's time in proportion to its size.
namespace versaro {

// Elements open inside one another, counted as Qt's reader counts them: an unclosed
// paragraph, list item or table cell ends at the next one.
constexpr std::size_t MaxNesting = 200;
// Characters of text without a blank between them.
constexpr std::size_t MaxWordLength = 2000;

// The page (single-byte text in any ASCII-based code page) with every element opened deeper
// than MaxNesting dropped together with its closing tag (its text stays, in the element
// around it), and with a zero-width space, a place to break the line that shows nothing,
// after every MaxWordLength characters of a longer word. Anything else is left as it is.
std::string BoundPage(const std::string& html);

} // namespace versaro
