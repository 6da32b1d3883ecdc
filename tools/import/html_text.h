#pragma once

#include <cstddef>
#include <string>

// The characters of the HTML text that imported pages are read from and written as (UTF-8).
namespace versaro {

// The character at text[at]: a character reference decoded ("&amp;", "&#946;", "&#x3B2;",
// "&eacute;"; "&nbsp;" as a plain blank, as the pages space words), else the UTF-8 sequence
// there. Its length goes to length, which stays 1 when a "&" starts no reference.
char32_t HtmlCharacterAt(const std::string& text, std::size_t at, std::size_t& length);

// Appends the character as page text: "<", ">" and "&" as references, the rest as UTF-8.
void AppendHtmlCharacter(std::string& out, char32_t c);

} // namespace versaro
