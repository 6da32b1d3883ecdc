#pragma once

#include <cstddef>
#include <string>

// Qt's HTML reader and layout take time that grows with the square of how deep a page nests
// its elements, of how long a word runs without a place to break the line and of how long a
// block of text runs: a page of a few hundred kilobytes in any of these shapes would hold the
// window for seconds or minutes. These bounds, beyond any real page, keep every page's time in
// proportion to its size.
namespace versaro {

// Elements open inside one another, counted as Qt's reader counts them: an unclosed
// paragraph, list item or table cell ends at the next one.
constexpr std::size_t MaxNesting = 200;
// Characters of text without a blank between them. Qt breaks a word wider than the line anew
// for each line it fills, looking through the whole word each time.
constexpr std::size_t MaxWordLength = 500;
// Characters of text in one block: Qt lays out a block as a whole, in time that grows faster
// than its length.
constexpr std::size_t MaxParagraphLength = 4000;

// The page (single-byte text in any ASCII-based code page) with every element opened deeper
// than MaxNesting dropped together with its closing tag (its text stays, in the element
// around it), and with a zero-width space, a place to break the line that shows nothing,
// after every MaxWordLength characters of a longer word. A plain block (<div> or <center> that
// sets no spacing of its own) whose text runs past MaxParagraphLength characters is closed and
// opened again before the next word, with the elements open inside it closed before and opened
// again after: the same text in the same look, in blocks Qt lays out one by one. Anything else
// is left as it is.
std::string BoundPage(const std::string& html);

} // namespace versaro
