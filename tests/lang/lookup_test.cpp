/*
 * Pins down the line format followed by TMultiLanguage lookups and SetValue, on Lines built in
 * memory by WithLines. A key is the trimmed text before the first '=', and the value is the
 * trimmed rest. The first matching line wins, and keys must match exactly, including case and
 * inner blanks. Lines starting with "=" and then a blank, or with a lone "=", continue the entry
 * above with one blank. GetValue returns the key itself when nothing matches, and GetValueDef
 * returns the given default.
 */
#include "lang/multi_language.h"

#include "tests/lang/with_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace versaro {
namespace {

struct TLookupCase {
    const char* Name;
    std::vector<std::string> Lines;
    std::string Key;
    std::string Expected;
};

// Worked continuation: "k = a", then "=" adds one blank, then "= b" adds a blank and "b", giving
// "a  b" with two blanks; a continuation of an empty value gives " b".
const TLookupCase LookupCases[] = {
    {"ValueMayHoldEquals", {"x = y = z"}, "x", "y = z"},
    {"BlanksAndTabsAroundKeyAndValueAreTrimmed", {" \t key \t=\t value \t"}, "key", "value"},
    {"LineEndingAtEqualsGivesEmptyValue", {"k ="}, "k", ""},
    {"LineWithoutEqualsIsKeyWithEmptyValue", {"  a heading line  "}, "a heading line", ""},
    {"FirstOfTwoEqualKeysCounts", {"k = first", "k = second"}, "k", "first"},
    {"KeysDifferingInCaseDoNotMatch",
     {"MainForm.miFile.Caption = File"},
     "mainform.miFile.Caption",
     "mainform.miFile.Caption"},
    {"InnerBlanksOfKeyMustMatch", {"Main Form = x"}, "MainForm", "MainForm"},
    {"ContinuationLinesJoinWithOneBlank",
     {"SearchTitle = Results of", "= the search", "Next = x"},
     "SearchTitle",
     "Results of the search"},
    {"EqualsWithoutBlankDoesNotContinue",
     {"SearchTitle = Results of", "=the search"},
     "SearchTitle",
     "Results of"},
    {"ContinuationMayBeIndented", {"k = a", "   =   b  "}, "k", "a b"},
    {"LoneEqualsAddsSingleBlank", {"k = a", "=", "= b"}, "k", "a  b"},
    {"ContinuationEndsAtFirstOtherLine", {"k = a", "= b", "other", "= c"}, "k", "a b"},
    {"TabAfterEqualsDoesNotContinue", {"k = a", "=\tb"}, "k", "a"},
    {"ContinuationOfEmptyValue", {"k =", "= b"}, "k", " b"},
    {"MissingKeyGivesKey", {"a = b"}, "c", "c"},
};

class LookupTest : public testing::TestWithParam<TLookupCase> {};

TEST_P(LookupTest, GetValueFindsFirstEntryWithContinuations) {
    const TLookupCase& c = GetParam();
    EXPECT_EQ(WithLines(c.Lines).GetValue(c.Key), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(LineFormat, LookupTest, testing::ValuesIn(LookupCases),
                         [](const testing::TestParamInfo<TLookupCase>& info) { return info.param.Name; });

TEST(GetValueDef, MissingKeyGivesDefault) {
    EXPECT_EQ(WithLines({"a = b"}).GetValueDef("c", "fallback"), "fallback");
}

TEST(GetValueDef, EmptyValueIsFoundAndNotReplacedByDefault) {
    EXPECT_EQ(WithLines({"k ="}).GetValueDef("k", "fallback"), "");
}

TEST(GetValueDef, EmptyObjectAnswersDefaults) {
    TMultiLanguage lang;
    EXPECT_EQ(lang.GetValueDef("alice.DefFontSize", "12"), "12");
    EXPECT_EQ(lang.GetValue("HelpFileName"), "HelpFileName");
}

TEST(SetValue, ReplacesFirstEntryOnlyAndReportsIt) {
    // The first k line has extra blanks; SetValue rewrites it as "k = new", returns true and
    // leaves the second k entry unchanged.
    TMultiLanguage lang = WithLines({"head", "  k  =  old", "k = second"});
    EXPECT_TRUE(lang.SetValue("k", "new"));
    EXPECT_EQ(lang.Lines, (std::vector<std::string>{"head", "k = new", "k = second"}));
}

TEST(SetValue, ContinuationLinesStayAndStillBelongToEntry) {
    TMultiLanguage lang = WithLines({"k = a", "= b"});
    // Only the entry's own line is rewritten, so the following "= b" still continues it and the
    // value reads "c b".
    lang.SetValue("k", "c");
    EXPECT_EQ(lang.Lines, (std::vector<std::string>{"k = c", "= b"}));
    EXPECT_EQ(lang.GetValue("k"), "c b");
}

TEST(SetValue, NewKeyIsAppendedAsOwnLine) {
    TMultiLanguage lang = WithLines({"a = b"});
    // false reports that no entry existed, and the new line goes after all existing lines.
    EXPECT_FALSE(lang.SetValue("alice.DefFontSize", "14"));
    EXPECT_EQ(lang.Lines, (std::vector<std::string>{"a = b", "alice.DefFontSize = 14"}));
}

TEST(SetValue, KeysOfOtherUsersAreLeftAlone) {
    TMultiLanguage lang = WithLines({"alice.DefFontSize = 12", "bob.DefFontSize = 16"});
    lang.SetValue("bob.DefFontSize", "20");
    EXPECT_EQ(lang.GetValue("alice.DefFontSize"), "12");
    EXPECT_EQ(lang.GetValue("bob.DefFontSize"), "20");
}

TEST(SetValue, LineBreakInValueCannotStartAnotherEntry) {
    TMultiLanguage lang;
    // The value holds CR LF and LF, but only one line may result and no second key may be found,
    // so a saved value cannot start another entry.
    lang.SetValue("alice.SecondPath", "/tmp/x\r\nalice.LastAddress = evil\n");
    ASSERT_EQ(lang.Lines.size(), 1u);
    EXPECT_EQ(lang.GetValue("alice.LastAddress"), "alice.LastAddress");
}

TEST(SetValue, WrittenEntryReadsBackTrimmed) {
    TMultiLanguage lang;
    // Blanks around a value are trimmed on reading, so leading and trailing blanks of a stored
    // value do not come back.
    lang.SetValue("k", "  v w  ");
    EXPECT_EQ(lang.GetValue("k"), "v w");
}

} // namespace
} // namespace versaro
