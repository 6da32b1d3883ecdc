/*
 * Converts file paths between their UTF-8 bytes and the text stored in the ANSI settings file, so
 * a path comes back byte for byte. Both directions build the table of the ANSI code page's upper
 * half. Writing inverts it, so letters that code page holds stay single bytes and everything else
 * becomes a decimal reference "&#N;". Bytes that are not UTF-8 are written as references to 0xDC00
 * plus the byte, and reading turns exactly that range back into the raw byte.
 */
#include "platform/path_text.h"

#include "platform/code_page.h"
#include "platform/utf8.h"

#include <array>
#include <map>

namespace versaro {

namespace {

// A byte that is no UTF-8 travels as the code point 0xDC00 + byte.
constexpr char32_t StrayByteBase = 0xDC00;

// The characters of the ANSI code page's upper half, by byte.
std::array<char32_t, 128> AnsiUpperHalf() {
    std::string bytes;
    for (int b = 0x80; b < 0x100; ++b)
        bytes += static_cast<char>(b);
    const std::string utf8 = ToUtf8(bytes, AnsiCharset);
    std::array<char32_t, 128> table{};
    std::size_t at = 0;
    for (char32_t& code : table) {
        // When the read yields NoCharacter, the cursor is moved one byte by hand so the walk
        // continues; that entry stays NoCharacter, as do entries past the converted text's end.
        code = at < utf8.size() ? ReadUtf8(utf8, at) : NoCharacter;
        if (code == NoCharacter)
            ++at;
    }
    return table;
}

std::string Reference(char32_t code) {
    return "&#" + std::to_string(static_cast<unsigned long>(code)) + ";";
}

} // namespace

std::string PathToSettingText(const std::string& path) {
    const std::array<char32_t, 128> upper = AnsiUpperHalf();
    std::map<char32_t, char> ansi;
    // 0xFFFD and NoCharacter are left out, so such characters are always written as references;
    // emplace keeps the first byte when two bytes give the same character.
    for (int i = 0; i < 128; ++i)
        if (upper[i] != 0xFFFD && upper[i] != NoCharacter)
            ansi.emplace(upper[i], static_cast<char>(0x80 + i));

    std::string text;
    std::size_t at = 0;
    while (at < path.size()) {
        const bool first = at == 0;
        const char32_t code = ReadUtf8(path, at);
        if (code == NoCharacter) {
            // Example: the stray byte 0xE9 is written as "&#56553;" (56320 + 233).
            text += Reference(StrayByteBase + static_cast<unsigned char>(path[at++]));
            continue;
        }
        const bool last = at == path.size();
        // A literal "&" is referenced so that "&#" in a path is never read back as a reference; a
        // blank at either end would be lost when the value is trimmed.
        if (code < 0x20 || code == 0x7F || code == '&' || (code == ' ' && (first || last))) {
            text += Reference(code);
        } else if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (const auto found = ansi.find(code); found != ansi.end()) {
            text += found->second;
        } else {
            text += Reference(code);
        }
    }
    return text;
}

std::string PathFromSettingText(const std::string& text) {
    const std::array<char32_t, 128> upper = AnsiUpperHalf();
    std::string path;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '&' && at + 1 < text.size() && text[at + 1] == '#') {
            // "&#" decimal digits ";"
            std::size_t end = at + 2;
            unsigned long code = 0;
            // At most eight digits are read, so code cannot overflow.
            while (end < text.size() && end - at < 10 && text[end] >= '0' && text[end] <= '9')
                code = code * 10 + static_cast<unsigned long>(text[end++] - '0');
            // Without a digit, a closing ";" and a code in 1..0x10FFFF, the "&" falls through and
            // is copied as an ordinary byte.
            if (end > at + 2 && end < text.size() && text[end] == ';' && code > 0 && code <= 0x10FFFF) {
                if (code >= StrayByteBase + 0x80 && code <= StrayByteBase + 0xFF)
                    path += static_cast<char>(code - StrayByteBase);
                else if (code < 0xD800 || code > 0xDFFF)
                    AppendUtf8(path, static_cast<char32_t>(code));
                else
                    path.append(text, at, end + 1 - at); // names no character: kept as written
                at = end;
                continue;
            }
        }
        // Bytes of an older ANSI value become the same letters in UTF-8; an unmapped byte becomes
        // U+FFFD.
        if (byte < 0x80)
            path += static_cast<char>(byte);
        else
            AppendUtf8(path, upper[byte - 0x80] == NoCharacter ? char32_t{0xFFFD} : upper[byte - 0x80]);
    }
    return path;
}

} // namespace versaro
