// Cross-references: xref.dat read once, the toggle with its tick, and the links under the
// verses in each module's own numbering.
#include "kjv_folder.h"
#include "study_helpers.h"

#include "platform/text_convert.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

namespace versaro {
namespace {

// Canonical numbering: books 43 John, 45 James, 52 Romans, 66 Revelation.
const std::string Table =
    XrefRecords({{1, 1, 1, 43, 1, 1}, {1, 1, 1, 45, 1, 2}, {1, 1, 3, 1, 1, 5}, {45, 1, 1, 1, 1, 1}});

class XrefsTest : public ::testing::Test {
protected:
    // Opened without xref.dat; tests that need a table close this window and reopen it through
    // Open(table).
    void SetUp() override { Window = &Fixture.Open(); }
    // The table must be written before the window opens, because the toggle tests expect it to be
    // read at start-up.
    void Open(const std::string& table) {
        Fixture.WriteProgramFile("xref.dat", table);
        Window = &Fixture.Open();
    }
    // Both menu items must show the tick: the F8 item and the duplicate item share one state.
    bool Ticked() const {
        return Fixture.Find<QAction>("miXref")->isChecked() &&
               Fixture.Find<QAction>("miDupXref")->isChecked();
    }

    TWindowFixture Fixture;
    TMainForm* Window = nullptr;
};

// Links are numbered per module: canonical James 45 is written as book 45 in canon66 but as book
// 59 in other66.
TEST_F(XrefsTest, LinksFollowEachModulesOwnBookOrder) {
    Fixture.Close();
    Open(Table);
    Window->ProcessCommand("go canon66 1 1");
    Fixture.Trigger("miXref"); // F8
    ASSERT_TRUE(Window->ReaderSettings().ShowXrefs);
    EXPECT_TRUE(Ticked());
    const std::string canon = PageHtml(*Window);
    EXPECT_NE(canon.find(QToAnsi(
                  QStringLiteral("<BR>&nbsp;&nbsp;&nbsp;&nbsp;<font size=-1><a href=\"go canon66 43 1 "
                                 "1\">Ин1:1;</a> <a href=\"go canon66 45 1 2\">Иак1:2</a></font>"))),
              std::string::npos);
    // The record Genesis 1:3 to Genesis 1:5 puts its link on the same Genesis page.
    EXPECT_NE(canon.find("<a href=\"go canon66 1 1 5\">"), std::string::npos);

    // Another module keeps the display on; James is its book 59.
    Window->ProcessCommand("go other66 1 1");
    const std::string other = PageHtml(*Window);
    EXPECT_NE(other.find("<font size=-1><a href=\"go other66 43 1 1\">John1:1;</a> <a href=\"go other66 59 1 "
                         "2\">Jas1:2</a></font>"),
              std::string::npos);
    Window->ProcessCommand("go other66 59 1");
    EXPECT_NE(PageHtml(*Window).find("<a href=\"go other66 1 1 1\">Gen1:1</a>"), std::string::npos);

    // A link is followed like any other.
    ASSERT_TRUE(ClickLink(*Window, QStringLiteral("Gen1:1")));
    // Following the link leaves James for Genesis, book 1.
    EXPECT_EQ(Window->OpenModule().CurrentBook, 1);

    // The duplicate item toggles the same setting off and removes every link block.
    Fixture.Trigger("miDupXref");
    EXPECT_FALSE(Window->ReaderSettings().ShowXrefs);
    EXPECT_FALSE(Ticked());
    EXPECT_EQ(PageHtml(*Window).find("<font size=-1>"), std::string::npos);
}

TEST_F(XrefsTest, LeftoverBytesAreIgnoredAndAnEmptyTableListsNothing) {
    Fixture.Close();
    Open(Table + "abc"); // 6 x 4 + 3 bytes
    Window->ProcessCommand("go other66 1 1");
    Fixture.Trigger("miXref");
    EXPECT_TRUE(Window->ReaderSettings().ShowXrefs);
    // The fourth record, James 1:1 (book 59 here) to Genesis 1:1, is read; nothing more.
    Window->ProcessCommand("go other66 59 1");
    const std::string james = PageHtml(*Window);
    EXPECT_NE(james.find("<font size=-1><a href=\"go other66 1 1 1\">Gen1:1</a></font>"), std::string::npos);
    // A second "<font size=-1>" after the first would mean the leftover three bytes produced a
    // record.
    EXPECT_EQ(james.find("<font size=-1>", james.find("<font size=-1>") + 1), std::string::npos);

    Fixture.Close();
    Open(""); // the display was on when the window closed: it is on again
    Window->ProcessCommand("go other66 1 1");
    EXPECT_TRUE(Window->ReaderSettings().ShowXrefs);
    EXPECT_TRUE(Ticked());
    EXPECT_EQ(PageHtml(*Window).find("<font size=-1>"), std::string::npos);
}

// Without xref.dat the toggle stays off; once the file is written, the next toggle finds it and
// turns the display on.
TEST_F(XrefsTest, WithoutTheFileTheDisplayStaysOffUntilTheFileIsThere) {
    Window->ProcessCommand("go other66 1 1");
    Fixture.Trigger("miXref");
    EXPECT_FALSE(Window->ReaderSettings().ShowXrefs);
    EXPECT_FALSE(Ticked());
    Fixture.WriteProgramFile("xref.dat", Table);
    Fixture.Trigger("miXref");
    EXPECT_TRUE(Window->ReaderSettings().ShowXrefs);
    EXPECT_NE(PageHtml(*Window).find("go other66 43 1 1"), std::string::npos);
}

// The page shown is an HTML file, not a module chapter, so the toggle leaves the setting off.
TEST_F(XrefsTest, TheToggleDoesNothingOnAFilePage) {
    Fixture.Close();
    Open(Table);
    Fixture.WriteProgramFile("pages/notes.htm", "<title>Notes</title><p>words");
    Window->ProcessCommand("file " + Fixture.ProgramFolder() + "pages/notes.htm $$$Notes");
    Fixture.Trigger("miXref");
    EXPECT_FALSE(Window->ReaderSettings().ShowXrefs);
    EXPECT_FALSE(Ticked());
}

// Fifty thousand records in book 2, chapter n / 256 and verse n % 256, so n = 300 gives 2 1:44;
// the last record checks that reading goes past thirty thousand.
TEST_F(XrefsTest, ATableLargerThanThirtyThousandRecordsIsReadWhole) {
    std::string table;
    for (int n = 0; n < 50000; ++n)
        table += XrefRecords(
            {{2, static_cast<std::uint8_t>(n / 256), static_cast<std::uint8_t>(n % 256), 1, 1, 1}});
    table += XrefRecords({{66, 1, 1, 1, 1, 2}}); // Revelation 1:1, record 50,001
    Fixture.Close();
    Open(table);
    Window->ProcessCommand("go other66 66 1");
    Fixture.Trigger("miXref");
    EXPECT_NE(PageHtml(*Window).find("<a href=\"go other66 1 1 2\">Gen1:2</a>"), std::string::npos);
}

// Needs a real kjv module; an empty folder name from KjvModulesFolder skips the test.
TEST_F(XrefsTest, AKjvPageListsItsParallelPassages) {
    const std::string modules = KjvModulesFolder();
    if (modules.empty())
        GTEST_SKIP() << "no kjv module beside the program; run scripts/make-modules";
    Fixture.Close();
    // The login prefix "tester." is written out here because the ini file is read before any
    // window exists.
    Fixture.WriteConfigFile("versaro.ini", "tester.SecondPath = " + modules + "\r\n");
    // Genesis 1:1 to canonical James 1:1 and Romans 1:20; John 1:3 back to Genesis 1:1.
    Open(XrefRecords({{1, 1, 1, 45, 1, 1}, {1, 1, 1, 52, 1, 20}, {43, 1, 3, 1, 1, 1}}));
    Window->ProcessCommand("go kjv 1 1");
    Fixture.Trigger("miXref");
    const TBible& kjv = Window->OpenModule();
    const std::string genesis = PageHtml(*Window);
    // In kjv numbering canonical James 45 is book 59 and canonical Romans 52 is book 45, and the
    // link text uses FirstShortName of the kjv book.
    EXPECT_NE(genesis.find("<a href=\"go kjv 59 1 1\">" + kjv.FirstShortName[59] +
                           "1:1;</a> <a href=\"go kjv 45 1 "
                           "20\">" +
                           kjv.FirstShortName[45] + "1:20</a></font>"),
              std::string::npos);
    Window->ProcessCommand("go kjv 43 1");
    EXPECT_NE(PageHtml(*Window).find("<a href=\"go kjv 1 1 1\">" + kjv.FirstShortName[1] + "1:1</a>"),
              std::string::npos);
}

} // namespace
} // namespace versaro
