/*
 * Decodes and encodes single characters of HTML text. Reading takes either a character reference
 * or one UTF-8 sequence and reports how many bytes it spans. Writing escapes the three markup
 * characters.
 */
#include "tools/import/html_text.h"

#include "platform/char_references.h"
#include "platform/utf8.h"

#include <string_view>

namespace versaro {

namespace {

char32_t ReferenceAt(const std::string& text, std::size_t at, std::size_t& length) {
    // For "&amp;" at 0 the semicolon is at 4, within 10 bytes, so the name is "amp" and the length
    // becomes 5.
    const std::size_t semicolon = text.find(';', at);
    // Names and numbers are short: a far ";" ends no reference.
    if (semicolon == std::string::npos || semicolon - at > 10)
        return '&';
    const std::string_view name = std::string_view(text).substr(at + 1, semicolon - at - 1);
    char32_t c = 0;
    if (name == "nbsp")
        c = ' ';
    else if (!name.empty() && name[0] == '#')
        c = NumericCharacter(name.substr(1));
    else
        c = NamedCharacter(name);
    // An unknown name returns '&' and leaves the length as the caller set it.
    if (c == 0)
        return '&';
    length = semicolon - at + 1;
    return c;
}

} // namespace

char32_t HtmlCharacterAt(const std::string& text, std::size_t at, std::size_t& length) {
    // Set before ReferenceAt, so an "&" that starts no reference spans one byte. The caller must
    // pass at < text.size().
    length = 1;
    if (text[at] == '&')
        return ReferenceAt(text, at, length);
    std::size_t next = at;
    const char32_t c = NextCodePoint(text, next);
    length = next - at;
    return c;
}

void AppendHtmlCharacter(std::string& out, char32_t c) {
    if (c == '<')
        out += "&lt;";
    else if (c == '>')
        out += "&gt;";
    else if (c == '&')
        out += "&amp;";
    else
        AppendUtf8(out, c);
}

} // namespace versaro
