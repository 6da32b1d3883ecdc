// Start-up: first run and later runs, the page template, errors of a start-up step.
#include "reading_helpers.h"
#include "window_fixture.h"

#include "platform/html_viewer.h"

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace versaro {
namespace {

// A chapter page composed on the template shows its text, in order, around the heading
// and the verses put in place of %HEAD% and %TEXT%.
::testing::AssertionResult ShowsTemplate(const std::string& page, const std::string& pageTemplate) {
    // at moves through the page and from through the template. Each template piece between markers
    // must be found in the page at or after the end of the previous match. For
    // "<h1>%HEAD%</h1>%TEXT%" the pieces are "<h1>", "</h1>" and the empty tail.
    std::size_t at = 0;
    std::size_t from = 0;
    // The <= allows a last round for the text after the final marker, even when that text is
    // empty.
    while (from <= pageTemplate.size()) {
        const std::size_t mark =
            std::min(pageTemplate.find("%HEAD%", from), pageTemplate.find("%TEXT%", from));
        // With no marker left, a length of npos makes substr take the rest of the template.
        const std::string piece = pageTemplate.substr(from, mark == std::string::npos ? mark : mark - from);
        at = page.find(piece, at);
        if (at == std::string::npos)
            return ::testing::AssertionFailure() << "no \"" << piece << "\" in order in " << page;
        at += piece.size();
        if (mark == std::string::npos)
            break;
        // Both markers are six characters long, so this steps past either one.
        from = mark + 6;
    }
    return ::testing::AssertionSuccess();
}

class StartupTest : public ::testing::Test {
protected:
    TWindowFixture Fixture;
};

// Returns the text of the first checked item in the language menu, or an empty string when none is
// checked.
QString CheckedLanguage(const TWindowFixture& fixture) {
    for (const QAction* item : fixture.Find<QMenu>("miLanguage")->actions())
        if (item->isChecked())
            return item->text();
    return {};
}

// No settings file is written, so this is a first run. The window opens maximised, the menus are
// in Russian, and the Russian help page is the newest history entry.
TEST_F(StartupTest, FirstRunOpensMaximisedInRussianAndShowsTheHelpPage) {
    TMainForm& window = Fixture.Open();

    EXPECT_TRUE(window.isMaximized());
    EXPECT_EQ(Fixture.Find<QMenu>("miFile")->title(), QStringLiteral("Файл"));
    EXPECT_EQ(CheckedLanguage(Fixture), QStringLiteral("Russian"));
    EXPECT_EQ(window.ReaderSettings().LastLanguageFile, ""); // start-up applies Russian without choosing it
    // The help page, titled by the language's help hint ("Справка" in Windows-1251).
    const std::string help =
        "file " + Fixture.ProgramFolder() + "help/indexrus.htm $$$\xD1\xEF\xF0\xE0\xE2\xEA\xE0";
    // The ASSERT keeps back() from running on an empty history.
    ASSERT_FALSE(window.HistoryEntries().Lines().empty());
    EXPECT_EQ(window.HistoryEntries().Lines().back(), help);
}

TEST_F(StartupTest, FirstRunCentresTheNormalBoundsBehindTheMaximisedWindow) {
    TMainForm& window = Fixture.Open();
    window.showNormal();

    const QRect screen = window.screen()->availableGeometry();
    // On an 800 × 800 screen the 722 × 522 bounds centre at ((800 − 722) / 2, (800 − 522) / 2) =
    // (39, 139).
    const QPoint centred((screen.width() - 722) / 2, (screen.height() - 522) / 2);
    // This polls for the same reason as in the settings tests: the normal geometry need not be in
    // place when showNormal returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.pos() == centred && window.size() == QSize(722, 522); }));
}

// Each key of the user's section reaches the viewer, the reader settings, a menu item or the
// window font.
TEST_F(StartupTest, LaterRunTakesTheViewerAndWindowSettingsOfTheUser) {
    Fixture.WriteConfigFile("versaro.ini", "tester.DefFontName = DejaVu Serif\r\n"
                                           "tester.DefFontSize = 15\r\n"
                                           "tester.DefFontColor = #102030\r\n"
                                           "tester.Charset = 0\r\n"
                                           "tester.DefBackground = #FFFFFF\r\n"
                                           "tester.DefHotSpotColor = #00FF00\r\n"
                                           "tester.SelTextColor = #00AA00\r\n"
                                           "tester.PrintFootNote = 0\r\n"
                                           "tester.HrefUnderline = 0\r\n"
                                           "tester.LargeToolbarButtons = 0\r\n"
                                           "tester.HotAddress3 = Some Bible\r\n"
                                           "tester.MainFormFontName = DejaVu Sans\r\n"
                                           "tester.MainFormFontSize = 11\r\n"
                                           "tester.SaveDirectory = /srv/pages/\r\n"
                                           "tester.SecondPath = /srv/modules/\r\n");
    TMainForm& window = Fixture.Open();

    EXPECT_EQ(ViewerOf(window)->DefFontName, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(ViewerOf(window)->DefFontSize, 15);
    EXPECT_EQ(ViewerOf(window)->DefFontColor, QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(ViewerOf(window)->DefBackground, QColor(Qt::white));
    EXPECT_EQ(ViewerOf(window)->DefHotSpotColor, QColor(0, 0xFF, 0));
    EXPECT_EQ(window.ReaderSettings().DefaultCharset, 0);
    EXPECT_EQ(window.ReaderSettings().SelTextColor, "#00AA00");
    EXPECT_FALSE(window.ReaderSettings().PrintFootNote);
    EXPECT_FALSE(Fixture.Find<QAction>("miHrefUnderline")->isChecked());
    // HrefUnderline = 0 leaves the menu item unchecked and sets the viewer's NoLinkUnderline; the
    // two always hold opposite values.
    EXPECT_TRUE(ViewerOf(window)->NoLinkUnderline);
    EXPECT_FALSE(Fixture.Find<QAction>("miLargeButtons")->isChecked());
    // With LargeToolbarButtons = 0 the buttons take the small size, 27 × 26, against 36 × 30 for
    // large ones.
    EXPECT_EQ(Fixture.Find<QToolButton>("GoButton")->size(), QSize(27, 26));
    EXPECT_EQ(Fixture.Find<QAction>("miHot3")->text(), QStringLiteral("Some Bible"));
    // HotAddress3 names both the menu item and its miDup twin.
    EXPECT_EQ(Fixture.Find<QAction>("miDupHot3")->text(), QStringLiteral("Some Bible"));
    EXPECT_EQ(window.font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(window.font().pointSize(), 11);
    EXPECT_EQ(window.ReaderSettings().SaveDirectory, "/srv/pages/");
    EXPECT_EQ(window.ReaderSettings().SecondPath, "/srv/modules/");
}

// A first run uses the defaults: large buttons, underlined links, a selection colour of #FF0000
// and printed footnotes.
TEST_F(StartupTest, FirstRunHasLargeButtonsAndUnderlinedLinks) {
    TMainForm& window = Fixture.Open();

    EXPECT_TRUE(Fixture.Find<QAction>("miLargeButtons")->isChecked());
    for (const char* name : {"PrevChapterButton", "HistoryButton", "SoundButton"})
        EXPECT_EQ(Fixture.Find<QToolButton>(name)->size(), QSize(36, 30)) << name;
    EXPECT_TRUE(Fixture.Find<QAction>("miHrefUnderline")->isChecked());
    EXPECT_FALSE(ViewerOf(window)->NoLinkUnderline);
    EXPECT_EQ(window.ReaderSettings().SelTextColor, "#FF0000");
    EXPECT_TRUE(window.ReaderSettings().PrintFootNote);
}

TEST_F(StartupTest, LaterRunShowsTheLastPlace) {
    const std::string lastPlace = "file " + Fixture.ProgramFolder() + "help/indexeng.htm $$$Help";
    Fixture.WriteConfigFile("versaro.ini", "tester.LastAddress = " + lastPlace + "\r\n");
    TMainForm& window = Fixture.Open();

    ASSERT_FALSE(window.HistoryEntries().Lines().empty());
    EXPECT_EQ(window.HistoryEntries().Lines().back(), lastPlace);
    // The last place becomes both the newest history entry and the command of the first reading
    // tab.
    EXPECT_EQ(window.ReadingTabs()[0].Command, lastPlace);
}

TEST_F(StartupTest, SettingThatIsNoNumberIsReportedAndTheWindowOpensFully) {
    Fixture.WriteConfigFile("versaro.ini", "tester.DefFontSize = big\r\n");
    TMainForm& window = Fixture.Open();

    // Exactly one message, quoting the whole faulty line.
    ASSERT_EQ(Fixture.MessagesSeen.size(), 1);
    EXPECT_TRUE(Fixture.MessagesSeen[0].contains(QStringLiteral("tester.DefFontSize = big")));
    EXPECT_TRUE(window.isVisible());
    // The value fell back to its default and the steps after the settings were carried out.
    EXPECT_EQ(ViewerOf(window)->DefFontSize, 12);
    EXPECT_FALSE(Fixture.Find<QMenu>("miLanguage")->actions().isEmpty());
    EXPECT_FALSE(window.PagesFolder().empty());
}

// The template's first quoted (else unquoted) background and source get the template folder.
TEST_F(StartupTest, TemplateGetsItsFolderInTheFirstBackgroundAndSource) {
    struct TCase {
        const char* Name;
        std::string Template;
        std::string Expected; // "@" stands for the template folder
    };
    // Only the first background and the first source are changed. A second quoted source keeps its
    // bare name, and a quoted source is changed in preference to an earlier unquoted one.
    const TCase cases[] = {
        {"quoted background and two quoted sources",
         R"(<body background="bg.jpg"><img src="a.png"><img src="b.png">)",
         R"(<body background="@bg.jpg"><img src="@a.png"><img src="b.png">)"},
        {"only an unquoted source", "<img src=a.png>", "<img src=@a.png>"},
        {"quoted source after an unquoted one", R"(<img src=a.png><img src="b.png">)",
         R"(<img src=a.png><img src="@b.png">)"},
        {"unquoted background", "<body background=bg.jpg>", "<body background=@bg.jpg>"},
        {"nothing to point at", "<h1>%HEAD%</h1>%TEXT%", "<h1>%HEAD%</h1>%TEXT%"},
    };
    for (const TCase& test : cases) {
        Fixture.WriteProgramFile("templates/default/text.htm", test.Template);
        TMainForm& window = Fixture.Open();
        // The page shows the template followed by CR LF.
        std::string expected = test.Expected + "\r\n";
        // Each "@" is replaced by the template folder's path, which ends in a slash.
        for (std::size_t at = expected.find('@'); at != std::string::npos; at = expected.find('@', at))
            expected.replace(at, 1, Fixture.ProgramFolder() + "templates/default/");
        window.ProcessCommand("go canon66 1 1");
        EXPECT_TRUE(ShowsTemplate(PageHtml(window), expected)) << test.Name;
        // Each case opens a new window after writing its template, so this one is closed first.
        Fixture.Close();
    }
}

// Without the templates folder the built-in template is used: a heading, the text inside a larger
// font, then thirty line breaks.
TEST_F(StartupTest, MissingTemplateGivesTheBuiltInOne) {
    Fixture.RemoveProgramFile("templates");
    TMainForm& window = Fixture.Open();

    std::string expected = "<h1>%HEAD%</h1>\r\n\r\n<font size=+1>\r\n%TEXT%\r\n</font>\r\n\r\n";
    // Thirty <BR> tags follow the template's closing CR LF pair.
    for (int i = 0; i < 30; ++i)
        expected += "<BR>";
    window.ProcessCommand("go canon66 1 1");
    EXPECT_TRUE(ShowsTemplate(PageHtml(window), expected));
}

} // namespace
} // namespace versaro
