/*
 * Tests the engine's free string helpers on short literal inputs and on tables whose case name is
 * printed on failure. Several tests fix edge behaviour that callers may rely on. These cover which
 * bytes trimming drops, that replacing all never rescans inserted text, and how short colour texts
 * read missing digits. They also cover where anchor counting stops at both ends of the int range,
 * which integers are rejected and with what message, and how lines split and join.
 */
#include "engine/engine_error.h"
#include "engine/string_procs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace versaro {
namespace {

struct TTextCase {
    const char* Name;
    std::string Input;
    std::string Expected;
};

TEST(StringProcs, TrimRemovesCodesZeroToThirtyTwo) {
    // Built with an explicit length of 12 so the embedded zero byte is kept; it and the trailing
    // \x1f are trimmed like the blanks and controls at the start, while the inner blank stays.
    EXPECT_EQ(Trim(std::string("\t\r\n \x01 a b \0\x1f", 12)), "a b");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim(""), "");
    EXPECT_EQ(Trim("\xC0\xE0"), "\xC0\xE0"); // Cyrillic bytes are above 32 although char is signed
}

TEST(StringProcs, FirstWordCases) {
    // Only a blank separates words; a tab is dropped when leading but kept inside the first word.
    const std::vector<TTextCase> cases = {
        {"command with blanks around", "  go kjv 1 2 3  ", "go"},
        {"no blank gives trimmed text", " word ", "word"},
        {"leading tab is trimmed away", "\tword rest", "word"},
        {"a tab does not separate words", "a\tb c", "a\tb"},
        {"empty", "", ""},
        {"all blank", "    ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstWord(c.Input), c.Expected) << c.Name;
}

TEST(StringProcs, CutFirstWordTakesFiveWordCommandApart) {
    std::string s = "go kjv 43 3 16";
    std::string word;
    std::vector<std::string> words;
    // The loop ends only because CutFirstWord empties s when it takes the last word; with five
    // blank-separated words it runs five times.
    while (!s.empty()) {
        CutFirstWord(s, word);
        words.push_back(word);
    }
    EXPECT_EQ(words, (std::vector<std::string>{"go", "kjv", "43", "3", "16"}));
}

TEST(StringProcs, CutFirstWordKeepsSecondBlankAndLastWordUntrimmed) {
    // Two blanks between the words: cutting removes only the first one with the word.
    std::string s = "a  b";
    std::string word;
    CutFirstWord(s, word);
    EXPECT_EQ(word, "a");
    EXPECT_EQ(s, " b");
    CutFirstWord(s, word);
    EXPECT_EQ(word, " b"); // no blank in the trimmed text: the word is s unchanged
    EXPECT_EQ(s, "");
}

TEST(StringProcs, KeyAndValueParts) {
    // The text is split at its first '=' and each side is trimmed; with no '=' the whole trimmed
    // text is the key and the value is empty.
    EXPECT_EQ(KeyPart("BookQty=66"), "BookQty");
    EXPECT_EQ(ValuePart("BookQty=66"), "66");
    EXPECT_EQ(KeyPart("  BookQty  =  66  "), "BookQty");
    EXPECT_EQ(ValuePart("  BookQty  =  66  "), "66");
    EXPECT_EQ(KeyPart(" [Section] "), "[Section]");
    EXPECT_EQ(ValuePart(" [Section] "), "");
    // Only the first '=' splits, so later ones stay in the value.
    EXPECT_EQ(ValuePart("HTMLFilter = <font size=+1>"), "<font size=+1>");
    EXPECT_EQ(ValuePart("Key ="), "");
}

TEST(StringProcs, ReplaceTextCases) {
    // With All set, the search resumes after each inserted replacement. In "x    y" the two pairs
    // of blanks each become one, leaving two, and five blanks leave three. "aa" with each "a" made
    // "aa" ends at four letters instead of growing forever. An empty Find changes nothing and
    // reports false.
    const struct {
        const char* Name;
        std::string Text;
        std::string Find;
        std::string Replacement;
        bool All;
        std::string Result;
        bool Replaced;
    } rows[] = {
        {"the first only", "a<*>b<*>c", "<*>", "X", false, "aXb<*>c", true},
        {"all, never searching a replacement again: four blanks", "x    y", "  ", " ", true, "x  y", true},
        {"all, never searching a replacement again: five blanks", "x     y", "  ", " ", true, "x   y", true},
        {"a replacement holding what is found", "aa", "a", "aa", true, "aaaa", true},
        {"absent", "abc", "x", "y", true, "abc", false},
        {"nothing to find", "abc", "", "y", true, "abc", false},
        {"everything removed", "abab", "ab", "", true, "", true},
        {"at the end", "xab", "ab", "-", false, "x-", true},
    };
    for (const auto& row : rows) {
        std::string text = row.Text;
        // The return value tells whether anything was replaced, independently of the text
        // comparing equal.
        EXPECT_EQ(ReplaceText(text, row.Find, row.Replacement, row.All), row.Replaced) << row.Name;
        EXPECT_EQ(text, row.Result) << row.Name;
    }
}

TEST(StringProcs, CutLeadingDigitsCases) {
    struct TCase {
        const char* Name;
        std::string Input, Digits, Rest;
    };
    const std::vector<TCase> cases = {
        {"verse number and text", "12 In the beginning", "12", "In the beginning"},
        {"leading tag", " <b>1</b> text ", "", "<b>1</b> text"},
        {"only digits", "345", "345", ""},
        {"one digit", "7", "7", ""},
        {"empty", "", "", ""},
        {"digits then text without blank", "3abc", "3", "abc"},
    };
    for (const auto& c : cases) {
        std::string s = c.Input;
        // "junk" shows the digits are overwritten even when the text starts with no digit.
        std::string digits = "junk";
        // The text is trimmed, leading digits move into digits, and the rest is trimmed again: "12
        // In the beginning" leaves "In the beginning", and "3abc" leaves "abc" with no blank to
        // drop.
        CutLeadingDigits(s, digits);
        EXPECT_EQ(digits, c.Digits) << c.Name;
        EXPECT_EQ(s, c.Rest) << c.Name;
    }
}

TEST(StringProcs, TextAfterDollars) {
    EXPECT_EQ(TextAfterDollars("go kjv 1 1 1 0 $$$ KJV, Gen1"), "KJV, Gen1");
    // Only the first "$$$" counts: the text after it, trimmed, is returned with any later "$$$"
    // kept; no marker, or nothing after it, gives an empty string.
    EXPECT_EQ(TextAfterDollars("a $$$ b $$$ c"), "b $$$ c");
    EXPECT_EQ(TextAfterDollars("go kjv 1 1"), "");
    EXPECT_EQ(TextAfterDollars("$$$"), "");
}

TEST(StringProcs, SafeFileNameCases) {
    const std::vector<TTextCase> cases = {
        {"colon becomes blank", "DOMAIN:user", "DOMAIN user"},
        {"angle bracket and bar stay", "a<b>c|d", "a<b>c|d"},
        {"each bad character", "a:b\"c?d*e\\f/g", "a b c d e f g"},
        {"eight blanks end as one", "a        b", "a b"},
        {"nine blanks end as two", "a         b", "a  b"},
        {"trimmed", " :name: ", "name"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeFileName(c.Input), c.Expected) << c.Name;
}

TEST(StringProcs, CapitaliseCases) {
    // The first letter becomes upper case and the rest lower, whatever case they had.
    EXPECT_EQ(Capitalise("ENGLISH"), "English");
    EXPECT_EQ(Capitalise("russian"), "Russian");
    EXPECT_EQ(Capitalise(""), "");
    EXPECT_EQ(Capitalise("\xD0\xD3\xD1\xD1\xCA\xC8\xC9"),
              "\xD0\xF3\xF1\xF1\xEA\xE8\xE9");     // РУССКИЙ -> Русский
    // These two bytes are 0x10 apart in each case pair, unlike the 0x20 of the row above, so they
    // test a letter outside the plain offset.
    EXPECT_EQ(Capitalise("\xB8\xC6"), "\xA8\xE6"); // ёЖ -> Ёж
}

TEST(StringProcs, AsciiLowerCaseLeavesOtherLettersWhole) {
    // Only A to Z change; bytes above 0x7F pass untouched, so UTF-8 sequences and stray bytes
    // survive.
    EXPECT_EQ(AsciiLowerCase("Gen.1 KJV"), "gen.1 kjv");
    EXPECT_EQ(AsciiLowerCase("\xD0\x91\xD1\x8B\xD1\x82 \xC0"),
              "\xD0\x91\xD1\x8B\xD1\x82 \xC0"); // "Быт" in UTF-8, a stray byte
}

TEST(StringProcs, RemoveOneLetterWords) {
    std::string s = "a bc d ef";
    // The words are rejoined with one blank, and the result is true only when some word was
    // removed.
    EXPECT_TRUE(RemoveOneLetterWords(s));
    EXPECT_EQ(s, "bc ef");
    std::string t = "bc ef";
    EXPECT_FALSE(RemoveOneLetterWords(t));
    EXPECT_EQ(t, "bc ef");
    std::string u = "a";
    EXPECT_TRUE(RemoveOneLetterWords(u));
    EXPECT_EQ(u, "");
    std::string empty;
    EXPECT_FALSE(RemoveOneLetterWords(empty));
}

TEST(StringProcs, HexDigitValue) {
    // Only digits and upper-case letters are tested here.
    EXPECT_EQ(HexDigitValue('0'), 0);
    EXPECT_EQ(HexDigitValue('9'), 9);
    EXPECT_EQ(HexDigitValue('A'), 10);
    EXPECT_EQ(HexDigitValue('F'), 15);
}

TEST(StringProcs, HtmlToColor) {
    // The first hex pair lands in the lowest byte: "#DEEFF7" reads as 0xF7EFDE, which is 16248798.
    EXPECT_EQ(HtmlToColor("#DEEFF7"), 16248798u);
    EXPECT_EQ(HtmlToColor("#FF0000"), 255u);
    EXPECT_EQ(HtmlToColor("#ff0000"), 255u);
    EXPECT_EQ(HtmlToColor("#deeff7"), HtmlToColor("#DEEFF7"));
    EXPECT_EQ(HtmlToColor("?0000FF"), 0xFF0000u); // the first character is not examined
}

TEST(StringProcs, HtmlToColorOfShortTextReadsMissingDigitsAsZero) {
    EXPECT_EQ(HtmlToColor(""), 0u);
    EXPECT_EQ(HtmlToColor("#"), 0u);
    // "#FF" sets only the lowest byte. In "#FFFFF" the sixth digit is read as zero, so the highest
    // byte becomes 0xF0.
    EXPECT_EQ(HtmlToColor("#FF"), 255u);
    EXPECT_EQ(HtmlToColor("#FFFFF"), 0xF0FFFFu);
}

TEST(StringProcs, ColorToHtml) {
    EXPECT_EQ(ColorToHtml(255), "#FF0000");
    // The inverse of HtmlToColor: the lowest byte is written first, so 0xF7EFDE gives "#DEEFF7".
    EXPECT_EQ(ColorToHtml(16248798), "#DEEFF7");
    EXPECT_EQ(ColorToHtml(0), "#000000");
    // Of 0xAB123456 the bytes 56, 34 and 12 are written in that order.
    EXPECT_EQ(ColorToHtml(0xAB123456u), "#563412"); // the highest byte is ignored
}

TEST(StringProcs, ColourTextsRoundTrip) {
    for (const char* text : {"#000000", "#FFFFFF", "#0A1B2C", "#DEEFF7", "#C0C0C0"})
        EXPECT_EQ(ColorToHtml(HtmlToColor(text)), text);
}

std::string AnchoredPage(int verses) {
    // Anchor v is followed by its number and "Verse text number v", so texts are easy to locate.
    std::string page = "<html><body>";
    for (int v = 1; v <= verses; ++v)
        page += "<a name=\"" + std::to_string(v) + "\">" + std::to_string(v) + " Verse text number " +
                std::to_string(v) + "<br>";
    return page + "</body></html>";
}

// 1-based position of text in page.
int PositionOf(const std::string& page, const std::string& text) {
    // A text not found gives 0, since npos converts to -1.
    return static_cast<int>(page.find(text)) + 1;
}

TEST(StringProcs, LastAnchorBeforeLimitInsideVerseFour) {
    std::string page = AnchoredPage(10);
    // Three bytes into verse four's text, past anchor 4 and before anchor 5, so the search stops
    // at 4.
    int limit = PositionOf(page, "Verse text number 4") + 3;
    EXPECT_EQ(LastAnchorBefore(page, 1, limit), 4);
}

TEST(StringProcs, LastAnchorBeforeBoundaries) {
    std::string page = AnchoredPage(10);
    const std::string anchor4 = "<a name=\"4\">";
    int p4 = PositionOf(page, anchor4);
    int len = static_cast<int>(anchor4.size());
    // The anchor counts while its position is less than limit minus its length.
    EXPECT_EQ(LastAnchorBefore(page, 1, p4 + len + 1), 4);
    EXPECT_EQ(LastAnchorBefore(page, 1, p4 + len), 3);
    EXPECT_EQ(LastAnchorBefore(page, 1, 1), 0); // first-1 when the first anchor fails
    // Searching from 5 with no anchor early enough gives 4, one below where it began.
    EXPECT_EQ(LastAnchorBefore(page, 5, 1), 4);
    EXPECT_EQ(LastAnchorBefore(page, 1, 1000000), 10); // stops at the first missing anchor
    // An empty page holds no anchor, so the answer is again first minus one.
    EXPECT_EQ(LastAnchorBefore("", 3, 100), 2);
}

TEST(StringProcs, LastAnchorBeforeAtTheEndsOfTheNumbers) {
    const int largest = 2147483647;
    const int smallest = -largest - 1;
    const std::string page = "<a name=\"2147483646\"><a name=\"2147483647\">text";
    // Anchors for both numbers are found and the result is the largest int, with no search past
    // it.
    EXPECT_EQ(LastAnchorBefore(page, largest - 1, 1000), largest); // no anchor after the largest
    EXPECT_EQ(LastAnchorBefore(page, largest, 1000), largest);
    EXPECT_EQ(LastAnchorBefore(page, smallest, 1000), smallest); // none found: no number below
}

TEST(StringProcs, StrToIntAcceptsSignedDecimals) {
    // A sign and leading blanks are accepted, and both ends of the int range parse.
    EXPECT_EQ(StrToInt("66"), 66);
    EXPECT_EQ(StrToInt("-5"), -5);
    EXPECT_EQ(StrToInt("+7"), 7);
    EXPECT_EQ(StrToInt(" 12"), 12);
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
}

TEST(StringProcs, StrToIntErrorNamesTheText) {
    // Text after the digits, trailing blanks included, is rejected, as are a lone sign and values
    // beyond the int range however long.
    const std::vector<std::string> bad = {"abc", "", "12a", "1 2", "-", "2147483648", "99999999999999999999",
                                          "12 "};
    for (const std::string& text : bad) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const TEngineError& e) {
            // The message quotes the text exactly, the empty text included.
            EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid integer value");
        }
    }
    int value = 42;
    // TryStrToInt reports failure by its result and leaves value unchanged.
    EXPECT_FALSE(TryStrToInt("x", value));
    EXPECT_EQ(value, 42);
}

TEST(StringProcs, SplitLinesAtCrLfAndCrLf) {
    using Lines = std::vector<std::string>;
    // CR, LF and CRLF each end one line; CR followed by CRLF ends two, as the "a\r\r\nb" row
    // shows.
    EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (Lines{"a", "b", "c", "d"}));
    // A final line end adds no empty line after it, and an empty text gives no lines.
    EXPECT_EQ(SplitLines("a\r\n"), (Lines{"a"}));
    EXPECT_EQ(SplitLines("a\n\nb"), (Lines{"a", "", "b"}));
    EXPECT_EQ(SplitLines("a\r\r\nb"), (Lines{"a", "", "b"}));
    EXPECT_EQ(SplitLines("\n"), (Lines{""}));
    EXPECT_EQ(SplitLines("a\r"), (Lines{"a"}));
    EXPECT_EQ(SplitLines(""), Lines{});
    // Built with length 5 so the zero byte is kept; it does not end a line.
    EXPECT_EQ(SplitLines(std::string("a\0b\nc", 5)), (Lines{std::string("a\0b", 3), "c"}));
}

TEST(StringProcs, JoinLinesEndsEachLineWithCrLfAndSplitsBack) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(JoinLines(Lines{}), "");
    // Every line, the last one included, ends with CRLF, so even one empty line gives two bytes.
    EXPECT_EQ(JoinLines(Lines{""}), "\r\n");
    EXPECT_EQ(JoinLines(Lines{"a", "", "b"}), "a\r\n\r\nb\r\n");
    const Lines lines = {"<h4>Genesis 1", "", "<p>1 In the beginning"};
    // Splitting gives the lines back because the final CRLF adds no extra empty line.
    EXPECT_EQ(SplitLines(JoinLines(lines)), lines);
}

} // namespace
} // namespace versaro
