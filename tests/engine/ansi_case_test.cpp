/*
 * Checks the Windows-1251 case conversion. AnsiLowerChar and AnsiUpperChar must map each letter to
 * its pair, and the whole-text forms must apply the same mapping. Every byte that is not in a pair
 * must stay as it is. Latin and Russian letters lie in runs 32 apart, so a loop covers them; the
 * other Cyrillic pairs follow no single offset and are listed one by one.
 */
#include "engine/ansi_case.h"

#include "module_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace versaro {
namespace {

using test::Ansi;

struct TLetterPair {
    const char* Name;
    unsigned char Upper;
    unsigned char Lower;
};

// Every capital and small letter pair of Windows-1251 outside the plain runs.
const std::vector<TLetterPair> ExtraPairs = {
    {"Dje", 0x80, 0x90}, {"Gje", 0x81, 0x83},    {"Lje", 0x8A, 0x9A},  {"Nje", 0x8C, 0x9C},
    {"Kje", 0x8D, 0x9D}, {"Tshe", 0x8E, 0x9E},   {"Dzhe", 0x8F, 0x9F}, {"Short U", 0xA1, 0xA2},
    {"Je", 0xA3, 0xBC},  {"Ghe up", 0xA5, 0xB4}, {"Io", 0xA8, 0xB8},   {"Ukr Ie", 0xAA, 0xBA},
    {"Yi", 0xAF, 0xBF},  {"Byel I", 0xB2, 0xB3}, {"Dze", 0xBD, 0xBE},
};

// Turns a code from 0 to 255 into the char the conversion takes, so codes above 0x7F can be
// written as numbers.
char C(unsigned char code) {
    return static_cast<char>(code);
}

TEST(AnsiCase, LatinLettersPair) {
    for (char c = 'A'; c <= 'Z'; ++c) {
        EXPECT_EQ(AnsiLowerChar(c), c + 32);
        EXPECT_EQ(AnsiUpperChar(static_cast<char>(c + 32)), c);
    }
}

TEST(AnsiCase, RussianLettersPair) {
    for (int code = 0xC0; code <= 0xDF; ++code) {
        EXPECT_EQ(AnsiLowerChar(C(code)), C(code + 32)) << code;
        EXPECT_EQ(AnsiUpperChar(C(code + 32)), C(code)) << code;
    }
}

TEST(AnsiCase, OtherCyrillicLettersPair) {
    for (const auto& pair : ExtraPairs) {
        EXPECT_EQ(AnsiLowerChar(C(pair.Upper)), C(pair.Lower)) << pair.Name;
        EXPECT_EQ(AnsiUpperChar(C(pair.Lower)), C(pair.Upper)) << pair.Name;
        // A letter already in the target case must come back unchanged in both directions.
        EXPECT_EQ(AnsiLowerChar(C(pair.Lower)), C(pair.Lower)) << pair.Name;
        EXPECT_EQ(AnsiUpperChar(C(pair.Upper)), C(pair.Upper)) << pair.Name;
    }
}

TEST(AnsiCase, NonLettersStayAsTheyAre) {
    // Only capitals may change when lowered, so the count must be exactly 73; one more would mean
    // a non-letter was touched.
    int changed = 0;
    for (int code = 0; code < 256; ++code) {
        if (AnsiLowerChar(C(code)) != C(code))
            ++changed;
    }
    EXPECT_EQ(changed, 26 + 32 + 15); // Latin, Russian and the other Cyrillic capitals only
    for (unsigned char code : {0x00, 0x20, 0x30, 0x5B, 0x7F, 0x85, 0xA0, 0xA9, 0xB5, 0xB9, 0xFF})
        EXPECT_EQ(AnsiUpperChar(C(code)), code == 0xFF ? C(0xDF) : C(code)) << int(code);
}

TEST(AnsiCase, WholeTexts) {
    EXPECT_EQ(AnsiLowerCase(Ansi("Бытие ЁЖИК Genesis 1:1")), Ansi("бытие ёжик genesis 1:1"));
    EXPECT_EQ(AnsiUpperCase(Ansi("ґанок і їжак є ў")), Ansi("ҐАНОК І ЇЖАК Є Ў"));
    EXPECT_EQ(AnsiLowerCase(""), "");
}

} // namespace
} // namespace versaro
