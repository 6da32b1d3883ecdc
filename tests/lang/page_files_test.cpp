/*
 * Checks the shipped page template and the two help pages in DataFolder as raw bytes. Both must be
 * Windows-1251 text with CR LF breaks, holding the markers, links and texts they are checked for.
 * The template tests look for the %HEAD% and %TEXT% markers and the closing run of line breaks,
 * and require that no title or background markup appears. The help page tests run once per entry
 * in HelpPages and check the title, the link to the other language and the names of shortcuts,
 * settings files and book abbreviations.
 */
#include "data_files.h"
#include "engine/ansi_case.h"
#include "engine/string_procs.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace versaro {
namespace {

using test::DataFolder;

// For example, LineBreaks(3) gives "<BR><BR><BR>".
std::string LineBreaks(int count) {
    std::string run;
    for (int i = 0; i < count; ++i)
        run += "<BR>";
    return run;
}

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(PageTemplate, KeepsTheTemplateContract) {
    std::string bytes = test::ReadBytes(DataFolder + "templates/default/text.htm");
    std::string utf8;
    ASSERT_TRUE(test::DecodeCp1251(bytes, utf8));
    EXPECT_TRUE(test::HasOnlyCrLfLineEnds(bytes));
    EXPECT_NE(bytes.find("%HEAD%"), std::string::npos);
    EXPECT_NE(bytes.find("%TEXT%"), std::string::npos);
    // find returns npos for a missing marker, so the two presence checks above keep this order
    // check meaningful.
    EXPECT_LT(bytes.find("%HEAD%"), bytes.find("%TEXT%"));
    // Lower-casing first means <TITLE> and <Title> are caught as well.
    EXPECT_EQ(AnsiLowerCase(bytes).find("<title"), std::string::npos)
        << "the page gets its title from the composer";
}

// Printing cuts the page before the run of thirty line breaks; nothing may follow it.
TEST(PageTemplate, EndsWithExactlyThirtyLineBreaks) {
    // Trim drops the trailing blanks and line breaks, so the run of tags must be the last visible
    // text.
    std::string text = Trim(test::ReadBytes(DataFolder + "templates/default/text.htm"));
    EXPECT_TRUE(EndsWith(text, LineBreaks(30)));
    EXPECT_FALSE(EndsWith(text, LineBreaks(31)));
    // The first run of thirty must be the one at the end: thirty four-character tags take 120
    // bytes, so find must return the size minus 120.
    EXPECT_EQ(text.find(LineBreaks(30)), text.size() - LineBreaks(30).size());
}

TEST(PageTemplate, LeavesThePageBackgroundToTheReader) {
    // Lower-casing first means BGCOLOR and Background are caught as well.
    std::string lower = AnsiLowerCase(test::ReadBytes(DataFolder + "templates/default/text.htm"));
    EXPECT_EQ(lower.find("background"), std::string::npos);
    EXPECT_EQ(lower.find("bgcolor"), std::string::npos);
}

struct THelpPage {
    const char* Name;
    const char* Other;
};

class HelpPageTest : public testing::TestWithParam<THelpPage> {};

TEST_P(HelpPageTest, IsATitledPageLinkingToTheOtherLanguage) {
    std::string bytes = test::ReadBytes(DataFolder + "help/" + GetParam().Name);
    std::string utf8;
    ASSERT_TRUE(test::DecodeCp1251(bytes, utf8));
    EXPECT_TRUE(test::HasOnlyCrLfLineEnds(bytes));
    std::size_t open = bytes.find("<title>");
    std::size_t close = bytes.find("</title>");
    ASSERT_NE(open, std::string::npos);
    ASSERT_NE(close, std::string::npos);
    // 7 is the length of "<title>", so the substring is the text between the tags, and it must not
    // be blank.
    EXPECT_FALSE(Trim(bytes.substr(open + 7, close - open - 7)).empty());
    // The link must name the other page exactly, in quotes, for example href="indexeng.htm" on the
    // Russian page.
    EXPECT_NE(bytes.find(std::string("href=\"") + GetParam().Other + "\""), std::string::npos);
}

TEST_P(HelpPageTest, NamesEveryShortCut) {
    const char* const keys[] = {
        "F1",        "F2",        "F3",          "F4",       "F5",
        "F6",        "F7",        "F8",          "F9",       "F10",
        "F11",       "F12",       "Ctrl+F1",     "Ctrl+F2",  "Ctrl+F4",
        "Ctrl+F6",   "Ctrl+F10",  "Ctrl+F11",    "Ctrl+F12", "Ctrl+1",
        "Ctrl+0",    "Ctrl+B",    "Ctrl+C",      "Ctrl+D",   "Ctrl+F",
        "Ctrl+G",    "Ctrl+H",    "Ctrl+L",      "Ctrl+N",   "Ctrl+O",
        "Ctrl+P",    "Ctrl+R",    "Ctrl+S",      "Ctrl+V",   "Ctrl+W",
        "Ctrl+X",    "Ctrl+Z",    "Ctrl+Insert", "Ctrl+Tab", "Ctrl+Shift+Tab",
        "Alt+F4",    "Backspace", "Alt+&larr;",  "Esc",      "Enter",
        "Page Down", "Page Up",   "Home",        "End",      "Delete",
    };
    std::string bytes = test::ReadBytes(DataFolder + "help/" + GetParam().Name);
    // Names are searched as plain substrings, so "F1" is also satisfied by text such as "F10" or
    // "Ctrl+F1".
    for (const char* key : keys)
        EXPECT_NE(bytes.find(key), std::string::npos) << key;
}

TEST_P(HelpPageTest, TellsWhereModulesAndSettingsAre) {
    std::string bytes = test::ReadBytes(DataFolder + "help/" + GetParam().Name);
    // These names are matched literally, including the trailing underscores of the per-user file
    // prefixes.
    for (const char* text : {"versaro.ini", "~/.config/versaro/", "XDG_CONFIG_HOME", "versaro_history_",
                             "versaro_bookmarks_", "versaro_memos_", "xref.dat", "*.lng"})
        EXPECT_NE(bytes.find(text), std::string::npos) << text;
}

TEST_P(HelpPageTest, ListsTheAbbreviationsOfTheOtherBooks) {
    std::string bytes = test::ReadBytes(DataFolder + "help/" + GetParam().Name);
    for (const char* text :
         {"href=\"#otherbooks\"", "<a name=\"otherbooks\">", "<tt>Gr</tt>", "<tt>Gr 26</tt>", "<tt>Heb</tt>",
          "<tt>Heb 430</tt>", "<tt>Gen 1</tt>", "<tt>Ps 23</tt>"})
        EXPECT_NE(bytes.find(text), std::string::npos) << text;
}

const THelpPage HelpPages[] = {{"indexrus.htm", "indexeng.htm"}, {"indexeng.htm", "indexrus.htm"}};

INSTANTIATE_TEST_SUITE_P(Shipped, HelpPageTest, testing::ValuesIn(HelpPages),
                         [](const testing::TestParamInfo<THelpPage>& info) {
                             // The first eight characters give the instance names "indexrus" and
                             // "indexeng".
                             return std::string(info.param.Name).substr(0, 8);
                         });

} // namespace
} // namespace versaro
