// The settings file: window bounds relative to the screen, the maximised rule, and the
// keys of several users side by side.
#include "window_fixture.h"

#include "platform/html_viewer.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace versaro {
namespace {

// gtest builds a new SettingsTest, and with it a new TWindowFixture, for each TEST_F, so each test
// starts from a fresh fixture object.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The offscreen screen is 800 × 800; the numbers below are worked out for it.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        ASSERT_EQ(screen.size(), QSize(800, 800));
    }

    TWindowFixture Fixture;
};

TEST_F(SettingsTest, StoredBoundsAreReadBackScaledToTheScreen) {
    // 19200 × 800 / 25600 = 600 wide, 163800 × 800 / 218400 = 600 high, at (100, 100).
    Fixture.WriteConfigFile("versaro.ini", "tester.MainFormWidth = 19200\r\n"
                                           "tester.MainFormHeight = 163800\r\n"
                                           "tester.MainFormLeft = 3200\r\n"
                                           "tester.MainFormTop = 27300\r\n"
                                           "tester.MainFormMaximized = 0\r\n");
    // Left and top scale the same way as the size: 3200 × 800 / 25600 = 100 and 27300 × 800 /
    // 218400 = 100. MainFormMaximized = 0 makes the window open normal on those bounds.
    TMainForm& window = Fixture.Open();

    EXPECT_FALSE(window.isMaximized());
    EXPECT_EQ(window.size(), QSize(600, 600));
    EXPECT_EQ(window.pos(), QPoint(100, 100));
}

TEST_F(SettingsTest, NormalBoundsAreStoredScaledToTheScreen) {
    TMainForm& window = Fixture.Open();
    window.showNormal();
    window.resize(640, 480);
    window.move(80, 40);
    // Closing writes the normal bounds: 640 × 25600 / 800 = 20480 and 80 × 25600 / 800 = 2560
    // across, and 480 × 218400 / 800 = 131040 and 40 × 218400 / 800 = 10920 down.
    Fixture.Close();

    // Horizontal values per 25600 of the width, vertical ones per 218400 of the height.
    EXPECT_EQ(Fixture.SettingsValue(".MainFormWidth"), "20480");
    EXPECT_EQ(Fixture.SettingsValue(".MainFormHeight"), "131040");
    EXPECT_EQ(Fixture.SettingsValue(".MainFormLeft"), "2560");
    EXPECT_EQ(Fixture.SettingsValue(".MainFormTop"), "10920");
    EXPECT_EQ(Fixture.SettingsValue(".MainFormMaximized"), "0");
}

// With the maximised flag set, the stored normal bounds are still loaded behind the maximised
// window. At close they are written back as normal bounds, not as the maximised size.
TEST_F(SettingsTest, ClosingMaximisedKeepsTheEarlierNormalBounds) {
    Fixture.WriteConfigFile("versaro.ini", "tester.MainFormWidth = 19200\r\n"
                                           "tester.MainFormHeight = 163800\r\n"
                                           "tester.MainFormLeft = 3200\r\n"
                                           "tester.MainFormTop = 27300\r\n"
                                           "tester.MainFormMaximized = 1\r\n");
    TMainForm& window = Fixture.Open();
    EXPECT_TRUE(window.isMaximized());
    Fixture.Close();

    EXPECT_EQ(Fixture.SettingsValue(".MainFormMaximized"), "1");
    // The values come back exactly as read: 600 × 25600 / 800 = 19200 and 100 × 218400 / 800 =
    // 27300.
    EXPECT_EQ(Fixture.SettingsValue(".MainFormWidth"), "19200");
    EXPECT_EQ(Fixture.SettingsValue(".MainFormTop"), "27300");

    // Started again, it is maximised over those bounds, and restoring gives them back.
    TMainForm& again = Fixture.Open();
    EXPECT_TRUE(again.isMaximized());
    again.showNormal();
    // qWaitFor polls until the lambda holds or its timeout passes, since the restored geometry
    // need not be in place when showNormal returns.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return again.pos() == QPoint(100, 100) && again.size() == QSize(600, 600); }));
}

// A width that scales to zero counts as no stored bounds at all. The window then opens maximised,
// as on a first run, even though MainFormMaximized is 0.
TEST_F(SettingsTest, WidthThatComputesToZeroCountsAsNoBounds) {
    // 31 × 800 / 25600 truncates to 0.
    Fixture.WriteConfigFile("versaro.ini", "tester.MainFormWidth = 31\r\n"
                                           "tester.MainFormHeight = 163800\r\n"
                                           "tester.MainFormMaximized = 0\r\n");
    TMainForm& window = Fixture.Open();

    EXPECT_TRUE(window.isMaximized());
}

TEST_F(SettingsTest, FirstShutDownWritesEveryKeyButTheBoundsOfAMaximisedWindow) {
    Fixture.Open();
    Fixture.Close();

    for (const char* key :
         {".MainFormMaximized", ".DefFontName", ".DefFontSize", ".DefFontColor", ".Charset", ".DefBackground",
          ".DefHotSpotColor", ".SelTextColor", ".HotAddress1", ".HotAddress0", ".HrefUnderline",
          ".LargeToolbarButtons", ".LastAddress", ".LastLanguageFile", ".SecondPath", ".MainFormFontName",
          ".MainFormFontSize", ".MainFormFontCharset", ".SaveDirectory"})
        EXPECT_NE(Fixture.SettingsValue(key), "<none>") << key;
    for (const char* key :
         {".MainFormWidth", ".MainFormHeight", ".MainFormLeft", ".MainFormTop", ".PrintFootNote"})
        EXPECT_EQ(Fixture.SettingsValue(key), "<none>") << key;
    // Colours are written in #RRGGBB form and flags as 1 or 0.
    EXPECT_EQ(Fixture.SettingsValue(".DefBackground"), "#DEEFF7");
    EXPECT_EQ(Fixture.SettingsValue(".DefHotSpotColor"), "#0000FF");
    EXPECT_EQ(Fixture.SettingsValue(".HrefUnderline"), "1");
    EXPECT_EQ(Fixture.SettingsValue(".LargeToolbarButtons"), "1");
    const std::string file = Fixture.ReadConfigFile("versaro.ini");
    // Each line is the user name, a dot, the key, " = ", the value and CR LF; the default font
    // size is 12.
    EXPECT_NE(file.find("tester.DefFontSize = 12\r\n"), std::string::npos);
}

// Keys carry the login name as a prefix, so alice and bob each read only their own lines. The line
// with no user prefix belongs to neither.
TEST_F(SettingsTest, TwoUsersKeepTheirOwnKeysInOneFile) {
    const std::string bobLines = "bob.DefFontSize = 14\r\n"
                                 "bob.DefBackground = #FFFFFF\r\n";
    Fixture.WriteConfigFile("versaro.ini",
                            "alice.DefFontSize = 20\r\n" + bobLines + "a line of nobody's\r\n");

    Fixture.LoginName = "alice";
    EXPECT_EQ(ViewerOf(Fixture.Open())->DefFontSize, 20);
    Fixture.Close();
    Fixture.LoginName = "bob";
    // Bob's 14 and #FFFFFF reach the viewer even though alice's 20 sits earlier in the same file.
    EXPECT_EQ(ViewerOf(Fixture.Open())->DefFontSize, 14);
    EXPECT_EQ(ViewerOf(Fixture.Window())->DefBackground, QColor(Qt::white));
    Fixture.Close();

    const std::string file = Fixture.ReadConfigFile("versaro.ini");
    // rfind at position 0 checks that, after both sessions have written their keys, the file still
    // starts with its three original lines in their original order.
    EXPECT_EQ(file.rfind("alice.DefFontSize = 20\r\n" + bobLines + "a line of nobody's\r\n", 0), 0u);
    Fixture.LoginName = "alice";
    // Alice never stored a background, so her close wrote the default #DEEFF7. Bob's own #FFFFFF
    // survives alice's session.
    EXPECT_EQ(Fixture.SettingsValue(".DefBackground"), "#DEEFF7");
    Fixture.LoginName = "bob";
    EXPECT_EQ(Fixture.SettingsValue(".DefBackground"), "#FFFFFF");
}

// A check box of the search panel, by its name.
QCheckBox* Box(const TWindowFixture& fixture, const char* name) {
    return fixture.Find<QCheckBox>(name);
}

// These are the five search-panel boxes, each clicked once below. The older-file test shows that
// the first four start unchecked and the last starts checked.
const char* const SearchBoxes[] = {"CBAll", "CBPhrase", "CBParts", "CBCase", "CBDisplayOptions"};

TEST_F(SettingsTest, MemosCrossReferencesAndTheSearchPanelsChoicesOutliveARestart) {
    // John 3:3 of the test Bible has a memo; its only cross-reference leads to Genesis 1:1.
    Fixture.WriteConfigFile("versaro_memos_tester.ini", "TBO John3:3 $$$a note of mine\r\n");
    Fixture.WriteProgramFile("xref.dat", std::string("\x2b\x03\x03\x01\x01\x01", 6));
    TMainForm& window = Fixture.Open();
    window.ProcessCommand("go other66 43 3");
    // Triggering miMemo and miXref once each turns memo and cross-reference display on, as
    // ShowMemos and ShowXrefs = 1 below confirm.
    Fixture.Trigger("miMemo");
    Fixture.Trigger("miXref");
    QTest::keyClick(&window, Qt::Key_F3);
    for (const char* name : SearchBoxes)
        Box(Fixture, name)->click(); // each the other way from how it starts
    // In the list 100, 200 ... 1000, no limit, index 4 is 500, stored as SearchHitLimit = 500.
    Fixture.Find<QComboBox>("MaxCB")->setCurrentIndex(4);
    Fixture.Close();

    // Every box went from its start state to the other. The first four are therefore stored as 1
    // and the detailed headers as 0.
    const std::pair<const char*, const char*> stored[] = {{".ShowMemos", "1"},
                                                          {".ShowXrefs", "1"},
                                                          {".SearchAnyWord", "1"},
                                                          {".SearchWordOrder", "1"},
                                                          {".SearchWholeWords", "1"},
                                                          {".SearchMatchCase", "1"},
                                                          {".SearchDetailedHeaders", "0"},
                                                          {".SearchHitLimit", "500"}};
    for (const auto& [key, value] : stored)
        EXPECT_EQ(Fixture.SettingsValue(key), value) << key;

    TMainForm& again = Fixture.Open();
    // Each menu item and its miDup twin are restored checked together.
    for (const char* item : {"miMemo", "miDupMemo", "miXref", "miDupXref"})
        EXPECT_TRUE(Fixture.Find<QAction>(item)->isChecked()) << item;
    // The place the reader left shows both again.
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("a note of mine")));
    // The cross-reference appears as a link whose href is the go command for Gen1:1.
    EXPECT_NE(ViewerOf(again)->PageText().find("<a href=\"go other66 1 1 1\">Gen1:1</a>"), std::string::npos);
    for (const char* name : {"CBAll", "CBPhrase", "CBParts", "CBCase"})
        EXPECT_TRUE(Box(Fixture, name)->isChecked()) << name;
    EXPECT_FALSE(Box(Fixture, "CBDisplayOptions")->isChecked());
    EXPECT_EQ(Fixture.Find<QComboBox>("MaxCB")->currentText(), QStringLiteral("500"));
}

// A file that lacks the newer keys opens with no message and takes the defaults. Memos,
// cross-references and the first four search boxes are off, detailed headers are on, and the first
// hit-limit item is chosen.
TEST_F(SettingsTest, AnOlderSettingsFileGivesTodaysDefaultsAndKeepsEveryLineItHad) {
    const std::string older = "tester.DefFontSize = 14\r\n"
                              "tester.LastAddress = go other66 43 3\r\n"
                              "tester.HrefUnderline = 0\r\n"
                              "a line of nobody's\r\n";
    Fixture.WriteConfigFile("versaro.ini", older);
    TMainForm& window = Fixture.Open();
    EXPECT_TRUE(Fixture.MessagesSeen.isEmpty());
    EXPECT_EQ(ViewerOf(window)->DefFontSize, 14);
    for (const char* item : {"miMemo", "miXref"})
        EXPECT_FALSE(Fixture.Find<QAction>(item)->isChecked()) << item;
    for (const char* name : {"CBAll", "CBPhrase", "CBParts", "CBCase"})
        EXPECT_FALSE(Box(Fixture, name)->isChecked()) << name;
    EXPECT_TRUE(Box(Fixture, "CBDisplayOptions")->isChecked());
    EXPECT_EQ(Fixture.Find<QComboBox>("MaxCB")->currentIndex(), 0);
    Fixture.Close();

    // The lines the file had come first, as they were; the new keys follow them.
    const std::string file = Fixture.ReadConfigFile("versaro.ini");
    // Only the start of the LastAddress line is checked, up to a space after the stored address,
    // so more may follow it on that line.
    EXPECT_EQ(file.rfind("tester.DefFontSize = 14\r\ntester.LastAddress = go other66 43 3 ", 0), 0u);
    EXPECT_NE(file.find("tester.HrefUnderline = 0\r\na line of nobody's\r\n"), std::string::npos);
    // Keys the older file lacked are written with their defaults, ShowMemos 0 and SearchHitLimit
    // 100.
    EXPECT_EQ(Fixture.SettingsValue(".ShowMemos"), "0");
    EXPECT_EQ(Fixture.SettingsValue(".SearchHitLimit"), "100");
}

// A stored limit selects an item only when it equals one of the list's entries. Anything else
// falls back to item 0, which is saved back as 100.
TEST_F(SettingsTest, StoredHitLimitChoosesItsItemOfTheLanguagesList) {
    // The shipped lists: 100, 200 ... 1000, then no limit.
    const struct {
        // The text written as SearchHitLimit before the window opens.
        const char* Stored;
        // The MaxCB index expected once start-up is done.
        int Item;
        // The value SettingsValue returns after the window closes.
        const char* Saved;
        bool Reported; // a value that is no number is named to the reader
    } rows[] = {
        {"300", 2, "300", false}, {"1000", 9, "1000", false}, {"0", 10, "0", false},
        {"250", 0, "100", false}, {"1100", 0, "100", false},  {"many", 0, "100", true},
    };
    // 300 is the third entry, index 2, and 1000 is index 9. 0 means no limit, the eleventh entry
    // at index 10. 250 and 1100 match no entry and "many" is no number, so all three select index
    // 0 and are saved as 100.
    for (const auto& row : rows) {
        Fixture.WriteConfigFile("versaro.ini", std::string("tester.SearchHitLimit = ") + row.Stored + "\r\n");
        // Messages are cleared each round so that only this row's start-up is judged.
        Fixture.MessagesSeen.clear();
        Fixture.Open();
        const auto* limits = Fixture.Find<QComboBox>("MaxCB");
        ASSERT_EQ(limits->count(), 11);
        EXPECT_EQ(limits->currentIndex(), row.Item) << row.Stored;
        // The joined messages are searched for the stored text, so only the "many" row may name
        // it.
        EXPECT_EQ(Fixture.MessagesSeen.join(QString()).contains(QStringLiteral("many")), row.Reported)
            << row.Stored;
        Fixture.Close();
        EXPECT_EQ(Fixture.SettingsValue(".SearchHitLimit"), row.Saved) << row.Stored;
    }
}

} // namespace
} // namespace versaro
