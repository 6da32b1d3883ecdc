/*
 * Two 256-entry tables, one for lower case and one for upper case, are built at compile time, and
 * each function maps a single byte or a whole string through one of them. Every table starts as
 * the identity mapping. Only the Latin letters, the Windows-1251 Cyrillic runs and the extra pairs
 * are then overwritten, so any other byte comes back unchanged.
 */
#include "engine/ansi_case.h"

#include <array>

namespace versaro {
namespace {

// Capital and small letter pairs of Windows-1251 outside the plain Latin and
// Cyrillic runs: Ђ Ѓ Љ Њ Ќ Ћ Џ Ў Ј Ґ Ё Є Ї І Ѕ.
constexpr std::array<std::array<unsigned char, 2>, 15> ExtraPairs{{
    {0x80, 0x90},
    {0x81, 0x83},
    {0x8A, 0x9A},
    {0x8C, 0x9C},
    {0x8D, 0x9D},
    {0x8E, 0x9E},
    {0x8F, 0x9F},
    {0xA1, 0xA2},
    {0xA3, 0xBC},
    {0xA5, 0xB4},
    {0xA8, 0xB8},
    {0xAA, 0xBA},
    {0xAF, 0xBF},
    {0xB2, 0xB3},
    {0xBD, 0xBE},
}};

constexpr std::array<unsigned char, 256> MakeTable(bool toLower) {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = static_cast<unsigned char>(c);
    // Each pair writes one direction only. With toLower set, table['A'] becomes 'a' (0x41 to
    // 0x61), and entry 0x61 stays as it is.
    auto pair = [&](int upper, int lower) {
        if (toLower)
            table[upper] = static_cast<unsigned char>(lower);
        else
            table[lower] = static_cast<unsigned char>(upper);
    };
    for (int c = 'A'; c <= 'Z'; ++c)
        pair(c, c + 32);
    // Adding 32 pairs each capital at 0xC0..0xDF with its small letter at 0xE0..0xFF.
    for (int c = 0xC0; c <= 0xDF; ++c) // А..Я and а..я
        pair(c, c + 32);
    for (const auto& p : ExtraPairs)
        pair(p[0], p[1]);
    return table;
}

constexpr std::array<unsigned char, 256> LowerTable = MakeTable(true);
constexpr std::array<unsigned char, 256> UpperTable = MakeTable(false);

std::string MapText(const std::string& s, const std::array<unsigned char, 256>& table) {
    std::string result(s.size(), '\0');
    // The byte is cast to unsigned char so that bytes above 0x7F index entries 128..255 and never
    // a negative position.
    for (std::size_t i = 0; i < s.size(); ++i)
        result[i] = static_cast<char>(table[static_cast<unsigned char>(s[i])]);
    return result;
}

} // namespace

// The pointer refers to a namespace-scope constant array, so it stays valid for the whole run of
// the program.
const unsigned char* AnsiLowerTable() {
    return LowerTable.data();
}

char AnsiLowerChar(char c) {
    return static_cast<char>(LowerTable[static_cast<unsigned char>(c)]);
}

char AnsiUpperChar(char c) {
    return static_cast<char>(UpperTable[static_cast<unsigned char>(c)]);
}

std::string AnsiLowerCase(const std::string& s) {
    return MapText(s, LowerTable);
}

std::string AnsiUpperCase(const std::string& s) {
    return MapText(s, UpperTable);
}

} // namespace versaro
