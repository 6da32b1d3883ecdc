#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8, the encoding of every text between the code pages of files and the screen. No Qt.
namespace versaro {

// What ReadUtf8 gives where no well-formed sequence starts.
constexpr char32_t NoCharacter = 0xFFFFFFFF;

// Appends the code point as UTF-8.
void AppendUtf8(std::string& out, char32_t code);

// The code point of the UTF-8 sequence at text[at], moving at past it. Lenient, for text
// that is meant to be UTF-8: a byte that starts no complete sequence is read as itself.
char32_t NextCodePoint(std::string_view text, std::size_t& at);

// Strict, for text that may be any bytes: the code point of the well-formed sequence at
// text[at], moving at past it; NoCharacter, with at unmoved, for a byte that starts none.
char32_t ReadUtf8(std::string_view text, std::size_t& at);

} // namespace versaro
