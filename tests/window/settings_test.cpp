// The settings file: window bounds relative to the screen, the maximised rule, and the
// keys of several users side by side.
#include "window_fixture.h"

#include "platform/html_viewer.h"

#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace versaro {
namespace {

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
    Fixture.Close();

    // Horizontal values per 25600 of the width, vertical ones per 218400 of the height.
    EXPECT_EQ(Fixture.SettingsValue(".MainFormWidth"), "20480");
    EXPECT_EQ(Fixture.SettingsValue(".MainFormHeight"), "131040");
    EXPECT_EQ(Fixture.SettingsValue(".MainFormLeft"), "2560");
    EXPECT_EQ(Fixture.SettingsValue(".MainFormTop"), "10920");
    EXPECT_EQ(Fixture.SettingsValue(".MainFormMaximized"), "0");
}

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
    EXPECT_EQ(Fixture.SettingsValue(".MainFormWidth"), "19200");
    EXPECT_EQ(Fixture.SettingsValue(".MainFormTop"), "27300");

    // Started again, it is maximised over those bounds, and restoring gives them back.
    TMainForm& again = Fixture.Open();
    EXPECT_TRUE(again.isMaximized());
    again.showNormal();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return again.pos() == QPoint(100, 100) && again.size() == QSize(600, 600); }));
}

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
    EXPECT_EQ(Fixture.SettingsValue(".DefBackground"), "#DEEFF7");
    EXPECT_EQ(Fixture.SettingsValue(".DefHotSpotColor"), "#0000FF");
    EXPECT_EQ(Fixture.SettingsValue(".HrefUnderline"), "1");
    EXPECT_EQ(Fixture.SettingsValue(".LargeToolbarButtons"), "1");
    const std::string file = Fixture.ReadConfigFile("versaro.ini");
    EXPECT_NE(file.find("tester.DefFontSize = 12\r\n"), std::string::npos);
}

TEST_F(SettingsTest, TwoUsersKeepTheirOwnKeysInOneFile) {
    const std::string bobLines = "bob.DefFontSize = 14\r\n"
                                 "bob.DefBackground = #FFFFFF\r\n";
    Fixture.WriteConfigFile("versaro.ini",
                            "alice.DefFontSize = 20\r\n" + bobLines + "a line of nobody's\r\n");

    Fixture.LoginName = "alice";
    EXPECT_EQ(Fixture.Open().Browser->DefFontSize, 20);
    Fixture.Close();
    Fixture.LoginName = "bob";
    EXPECT_EQ(Fixture.Open().Browser->DefFontSize, 14);
    EXPECT_EQ(Fixture.Window().Browser->DefBackground, QColor(Qt::white));
    Fixture.Close();

    const std::string file = Fixture.ReadConfigFile("versaro.ini");
    EXPECT_EQ(file.rfind("alice.DefFontSize = 20\r\n" + bobLines + "a line of nobody's\r\n", 0), 0u);
    Fixture.LoginName = "alice";
    EXPECT_EQ(Fixture.SettingsValue(".DefBackground"), "#DEEFF7");
    Fixture.LoginName = "bob";
    EXPECT_EQ(Fixture.SettingsValue(".DefBackground"), "#FFFFFF");
}

} // namespace
} // namespace versaro
