#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Strong's numbers in a Bible's book files. A word that carries numbers stands in an element
// of its own whose one attribute lists them, blank-separated, in normal form:
//     <w s="G25">loved</w>    <w s="H853 H1254">created</w>    <w s="G2889">the world</w>
// Element and attribute names are single letters, which a word search leaves out of its
// queries, and the chapter page's tag filter drops the element, leaving the words as they were.
namespace versaro {

// What comes before a word's numbers, and what ends its element.
inline constexpr std::string_view StrongsTagStart = "<w s=\"";
inline constexpr std::string_view StrongsTagEnd = "</w>";

// The length of the word's opening or closing tag that starts at text[at], ">" included;
// 0 when none does.
std::size_t StrongsTagLength(std::string_view text, std::size_t at);

// Whether text[at, at + length) reaches into a word's opening or closing tag.
bool InStrongsTag(std::string_view text, std::size_t at, std::size_t length);

// A Strong's number in normal form: "G" or "H" and the number without leading zeros
// ("G0025", "g25" -> "G25"); empty when text is no such number.
std::string NormalStrongsNumber(std::string_view text);

// The opening tag of a word carrying numbers, given in normal form, blank-separated.
std::string StrongsOpenTag(const std::string& numbers);

// The numbers of a query made of Strong's numbers alone ("G25 g26"), in normal form and in
// the query's order; empty when any word of it is not a number.
std::vector<std::string> StrongsQuery(const std::string& text);

// Whether the number of the given length at text[at] is one listed by a word's element, and
// not text that merely reads the same.
bool IsListedStrongsNumber(std::string_view text, std::size_t at, std::size_t length);

} // namespace versaro
