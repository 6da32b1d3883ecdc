/*
 * Checks that CharsetToQ and QToCharset convert both ways between bytes in a numbered code page
 * and Qt text, and that AnsiToQ and QToAnsi do the same for one Cyrillic word. Each parameterised
 * case runs in both directions, so its bytes and letters must match one to one. The last test
 * shows a character missing from the code page becoming "?".
 */
#include "platform/text_convert.h"

#include <gtest/gtest.h>

namespace versaro {
namespace {

struct TConvertCase {
    const char* Name;
    int Charset;
    std::string Bytes;
    const char* Utf8;
};

// gtest calls this to print a case, so failure messages and test listings show the case's name
// instead of a dump of its bytes.
void PrintTo(const TConvertCase& row, std::ostream* out) {
    *out << row.Name;
}

class TextConvert : public testing::TestWithParam<TConvertCase> {};

TEST_P(TextConvert, BytesAndTextConvertBothWays) {
    EXPECT_EQ(CharsetToQ(GetParam().Bytes, GetParam().Charset), QString::fromUtf8(GetParam().Utf8));
    EXPECT_EQ(QToCharset(QString::fromUtf8(GetParam().Utf8), GetParam().Charset), GetParam().Bytes);
}

INSTANTIATE_TEST_SUITE_P(CodePages, TextConvert,
                         testing::Values(TConvertCase{"Cyrillic", 204, "\xC1\xFB\xF2\xE8\xE5 \xA8\xB8",
                                                      "Бытие Ёё"},
                                         TConvertCase{"Western", 0, "Gen\xE8se \x93x\x94", "Genèse “x”"},
                                         TConvertCase{"CentralEuropean", 238, "\x8A\x9A\xE8", "Ššč"},
                                         TConvertCase{"AsciiUnchanged", 204, "go kjv 1 2 3", "go kjv 1 2 3"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(TextConvertAnsi, AnsiIsWindows1251) {
    EXPECT_EQ(AnsiToQ("\xCF\xF0\xE8\xE2\xE5\xF2"), QString::fromUtf8("Привет"));
    EXPECT_EQ(QToAnsi(QString::fromUtf8("Привет")), "\xCF\xF0\xE8\xE2\xE5\xF2");
}

TEST(TextConvertAnsi, CharacterTheCodePageLacksBecomesQuestionMark) {
    EXPECT_EQ(QToAnsi(QString::fromUtf8("a\u4E2Db")), "a?b");
    EXPECT_EQ(QToCharset(QString::fromUtf8("x\u0416y"), 0), "x?y");
}

} // namespace
} // namespace versaro
