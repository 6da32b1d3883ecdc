// A word the reader points at, told apart from the same word earlier in its verse, and the
// head of its number's dictionary entry.
#include "window/strongs_entry.h"
#include "window/strongs_links.h"
#include "window/strongs_words.h"

#include <gtest/gtest.h>

#include <string>

namespace versaro {
namespace {

// WordAround returns the run of letters or digits touching the position and sets start to its
// first index. A blank or comma just after a word gives that word, and a position outside the text
// gives an empty string. A number shown straight after its word is a run of its own, so "lovedG25"
// splits at the G.
TEST(StrongsWords, TheWordPointedAtIsTheRunOfLettersTouchingIt) {
    const char* verse = "16 For God so loved the world,";
    const char* numbered = "lovedG25 G26"; // as a page showing the numbers reads
    const struct {
        const char* Name;
        const char* Text;
        int Position;
        const char* Word;
        int Start;
    } rows[] = {
        {"inside a word", verse, 16, "loved", 14},
        {"on its first letter", verse, 14, "loved", 14},
        {"just after its last letter", verse, 19, "loved", 14},
        {"the verse number", verse, 0, "16", 0},
        {"between blanks", verse, 13, "so", 11},
        {"on a comma after a word", verse, 29, "world", 24},
        {"past the end", verse, 40, "", -1},
        {"nowhere", verse, -1, "", -1},
        {"a word its number is shown after", numbered, 3, "loved", 0},
        {"the number shown after a word", numbered, 6, "G25", 5},
        {"the second number shown", numbered, 10, "G26", 9},
    };
    for (const auto& row : rows) {
        int start = -1;
        EXPECT_EQ(WordAround(QString::fromLatin1(row.Text), row.Position, start),
                  QString::fromLatin1(row.Word))
            << row.Name;
        // Rows with start -1 find no word, so only the returned word is checked for them.
        if (row.Start >= 0) {
            EXPECT_EQ(start, row.Start) << row.Name;
        }
    }
}

// NumbersOfWord counts whole appearances of the word in the verse text with tags removed. It
// returns the s attribute of the w element holding the chosen appearance, or an empty string when
// no element holds it or the appearance does not exist. For example, the second "the", in "that
// the Son", is outside any element.
TEST(StrongsWords, TheNumbersAreThoseOfTheSameAppearanceOfTheWord) {
    const QString verse = QStringLiteral("16 For <w s=\"G2316\">God</w> so <w s=\"G25\">loved</w> "
                                         "<w s=\"G3588 G2889\">the <i>world</i></w>, that the Son of "
                                         "<w s=\"G2316\">God</w> &amp; <w s=\"G3588\">the</w>");
    const struct {
        const char* Name;
        const char* Word;
        int Occurrence;
        std::string Numbers;
    } rows[] = {
        {"a word of one number", "loved", 0, "G25"},
        {"a word inside markup of its element", "world", 0, "G3588 G2889"},
        {"the first of two words of one element", "the", 0, "G3588 G2889"},
        {"a word outside any element", "the", 1, ""},
        {"the third appearance of a word", "the", 2, "G3588"},
        {"the second of two numbered words alike", "God", 1, "G2316"},
        {"an appearance the verse does not have", "God", 2, ""},
        {"the verse number", "16", 0, ""},
        {"a word the verse does not hold", "hated", 0, ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(NumbersOfWord(verse, QString::fromLatin1(row.Word), row.Occurrence), row.Numbers)
            << row.Name;
    // Only whole words count: "theme" and "other" contain "the" but are not counted, giving 3. In
    // "loveG26" the shown number is not part of the word, so love counts twice.
    EXPECT_EQ(WholeWordCount(QStringLiteral("the theme of the other; the"), QStringLiteral("the")), 3);
    EXPECT_EQ(WholeWordCount(QStringLiteral("loveG26 and love"), QStringLiteral("love")), 2);
}

// The headword is the first bold text, and the transliteration is the next bold text, whether on
// the first line or the second. The first line after them has tags stripped, and its runs of
// blanks, CR and LF become single blanks. A bold left unclosed is not taken as a transliteration,
// and its text becomes the first line.
TEST(StrongsEntry, TheHeadAndFirstLineOfGreekAndHebrewEntries) {
    const struct {
        const char* Name;
        std::string Entry;
        TStrongsEntrySummary Summary;
    } rows[] = {
        {"Greek: both on the first line",
         "<p><b>&#7936;&#947;</b> A)GAPA/W <b>agap&#225;&#333;</b> <i>ag-ap-ah'-o</i><br>perhaps from "
         "<b>x</b> (much) [or compare <a href=\"go strongshebrew 1 5689\">H5689</a>];<br>to love",
         {"&#7936;&#947;", "agap&#225;&#333;", "perhaps from x (much) [or compare H5689];"}},
        {"Hebrew: the transliteration on a line of its own",
         "<p><b>alhim</b><br><b>'&#277;l&#244;h&#238;ym</b> <i>el-o-heem'</i><br>Plural of <a "
         "href=\"go strongshebrew 1 433\">H433</a>; <i>gods</i>  in the\r\nordinary sense",
         {"alhim", "'&#277;l&#244;h&#238;ym", "Plural of H433; gods in the ordinary sense"}},
        {"no transliteration", "<p><b>word</b><br>a line<br>another", {"word", "", "a line"}},
        {"a head alone", "<p><b>word</b> <b>wurd</b>", {"word", "wurd", ""}},
        {"a bold text left open", "<p><b>word</b><br><b>wurd<br>line", {"word", "", "wurd"}},
        {"no markup", "plain text", {"", "", ""}},
    };
    for (const auto& row : rows) {
        const TStrongsEntrySummary summary = SummariseStrongsEntry(row.Entry);
        EXPECT_EQ(summary.Headword, row.Summary.Headword) << row.Name;
        EXPECT_EQ(summary.Transliteration, row.Summary.Transliteration) << row.Name;
        EXPECT_EQ(summary.FirstLine, row.Summary.FirstLine) << row.Name;
    }
}

// A link into a dictionary gives its letter followed by the chapter. A link to another module, a
// chapter that is not a number, or a command other than go gives an empty string.
TEST(StrongsLinks, AnEntryLinkNamesItsNumber) {
    const TStrongsDictionaries dictionaries;
    EXPECT_EQ(EntryLinkNumber("go strongsgreek 1 25", dictionaries), "G25");
    EXPECT_EQ(EntryLinkNumber("go strongshebrew 1 430", dictionaries), "H430");
    EXPECT_EQ(EntryLinkNumber("go kjv 43 3 16", dictionaries), "");
    EXPECT_EQ(EntryLinkNumber("go strongsgreek 1 x", dictionaries), "");
    EXPECT_EQ(EntryLinkNumber("file a.htm", dictionaries), "");
}

} // namespace
} // namespace versaro
