/*
 * Unit tests of TTerminalText's conversion of one stored verse into terminal text. Tags and the
 * leading verse number are dropped, line breaks become blanks and entities are decoded. The text
 * is also converted from the module's charset to UTF-8.
 */
#include "tools/cli/output.h"

#include <gtest/gtest.h>

#include <string>

namespace versaro {
namespace {

struct TVerseCase {
    const char* Name;
    int Charset;
    std::string Verse;
    std::string Plain; // UTF-8
};

// Verse holds raw bytes in the case's charset, and Plain the expected UTF-8 bytes. Each verse
// starts with the sign passed to PlainVerse, in either letter case.
const TVerseCase VerseCases[] = {
    {"tags removed, number cut off", 0, "<p>1 In the <i>beginning</i> God", "In the beginning God"},
    {"line breaks read as blanks", 0, "<p>2 first<br>second<BR/>third<br />end", "first second third end"},
    {"entities decoded", 0, "<p>3 salt &amp; light, 3 &lt; 4 &#1025;", "salt & light, 3 < 4 \xD0\x81"},
    {"brackets that hold no tag stay", 0, "<p>4 a <{}> b", "a <{}> b"},
    {"Windows-1252", 0, "<p>5 caf\xE9", "caf\xC3\xA9"},
    {"Windows-1251", 204, "<p>6 \xEB\xFE\xE1\xEE\xE2\xFC",
     "\xD0\xBB\xD1\x8E\xD0\xB1\xD0\xBE\xD0\xB2\xD1\x8C"},
    {"only a number and blanks", 0, "  <p> 77 <b></b>  ", ""},
    {"a number behind an element is text", 0, "<p>8 <b></b>1. Father of James", "1. Father of James"},
    {"the sign in other letter case", 0, "<P>9 amen", "amen"},
};

TEST(PlainVerse, EachVerseAsTheTerminalShowsIt) {
    // A fresh TTerminalText per case, built with that case's charset.
    for (const TVerseCase& c : VerseCases)
        EXPECT_EQ(TTerminalText(c.Charset).PlainVerse(c.Verse, "<p>"), c.Plain) << c.Name;
}

// One TTerminalText is reused for two rounds over every charset-0 case, so state left from an
// earlier verse would show as a mismatch. Cases with another charset are skipped because the
// object is built for charset 0.
TEST(PlainVerse, VersesAppendedOneAfterAnotherKeepNothingOfTheOneBefore) {
    TTerminalText terminal(0);
    std::string lines;
    std::string expected;
    for (int round = 0; round < 2; ++round) {
        for (const TVerseCase& c : VerseCases) {
            if (c.Charset != 0)
                continue;
            terminal.AppendPlainVerse(c.Verse, "<p>", lines);
            lines += '\n';
            expected += c.Plain + '\n';
        }
    }
    EXPECT_EQ(lines, expected);
}

} // namespace
} // namespace versaro
