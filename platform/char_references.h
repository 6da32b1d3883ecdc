#pragma once

#include <string>
#include <string_view>

// Character references of HTML ("&#7936;", "&#x1F00;", "&eacute;"): pages and stored
// texts write a letter their code page cannot hold this way. No Qt.
namespace versaro {

// The character of a named reference ("eacute"), 0 for a name HTML does not know.
char32_t NamedCharacter(std::string_view name);
// The character of a numeric reference's digits ("7936", "x1F00"), 0 when they name none.
char32_t NumericCharacter(std::string_view digits);
// UTF-8 text with every numeric reference, and with named also every named one, turned
// into its character; what names no character stays as it is.
std::string ResolveReferences(const std::string& utf8, bool named);

} // namespace versaro
