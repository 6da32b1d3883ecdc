/*
 * Encodes code points as UTF-8 and reads them back two ways: NextCodePoint trusts the lead byte
 * and falls back to a single byte only when its sequence would run past the end, while ReadUtf8
 * checks every byte and refuses overlong, surrogate and out-of-range forms.
 */
#include "platform/utf8.h"

namespace versaro {

namespace {

unsigned char ByteAt(std::string_view text, std::size_t at) {
    return static_cast<unsigned char>(text[at]);
}

} // namespace

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    // Example: U+00E9 gives 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) = 0xA9, so C3 A9.
    if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (code & 0x3F));
}

char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const unsigned char lead = ByteAt(text, at);
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (at + length > text.size())
        length = 1;
    // 0x7F >> length keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
        code = (code << 6) | (ByteAt(text, at + k) & 0x3F);
    at += length;
    return code;
}

char32_t ReadUtf8(std::string_view text, std::size_t& at) {
    const unsigned char lead = ByteAt(text, at);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    // 0xC0 and 0xC1 could only start overlong two-byte forms, so 0xC2 is the lowest two-byte lead;
    // 0x80 to 0xC1 get length 0 and are refused.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > text.size())
        return NoCharacter;
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((ByteAt(text, at + i) & 0xC0) != 0x80)
            return NoCharacter;
        code = (code << 6) | (ByteAt(text, at + i) & 0x3F);
    }
    // Overlong forms, surrogates and what lies beyond Unicode are no characters.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return NoCharacter;
    at += length;
    return code;
}

} // namespace versaro
