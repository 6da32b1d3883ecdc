// Clicks on links: the raw link text reaches the window; what it leaves, the viewer follows.
#include "viewer_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace versaro {
namespace {

// Missing parent folders are created first. Binary mode leaves the bytes unchanged, and the
// temporary stream closes at the end of the statement, so the file is complete before the test
// reads it.
void WriteFile(const QString& path, const std::string& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    std::ofstream(QFile::encodeName(path).toStdString(), std::ios::binary) << bytes;
}

// Each test gets a shown viewer whose HotSpotClick records the raw link text and sets handled from
// Handle. Tests set Handle to false to let the viewer follow the link itself.
class ViewerLinks : public testing::Test {
protected:
    void SetUp() override {
        Viewer = test::ShownViewer();
        ASSERT_TRUE(Viewer);
        QObject::connect(Viewer.get(), &THtmlViewer::HotSpotClick, [this](const QString& src, bool& handled) {
            Clicked << src;
            handled = Handle;
        });
    }

    // Aims one character into the text so that the point lies inside it. The text must be shown,
    // or the test stops.
    void ClickOn(const QString& text) {
        const int position = test::TextPosition(*Viewer, text);
        ASSERT_GE(position, 0) << text.toStdString();
        QTest::mouseClick(Viewer->viewport(), Qt::LeftButton, {}, test::PointAt(*Viewer, position + 1));
    }

    // The document position at the viewport's top-left corner is the character scrolled to the
    // top.
    int TopPosition() const { return Viewer->cursorForPosition(QPoint(0, 0)).position(); }

    std::unique_ptr<THtmlViewer> Viewer;
    QStringList Clicked;
    bool Handle = true;
};

class RawLinkText : public ViewerLinks, public testing::WithParamInterface<const char*> {};

TEST_P(RawLinkText, ArrivesIntactWhenTheLinkIsClicked) {
    Viewer->LoadText(std::string("<h1>Links</h1>before <a href=\"") + GetParam() + "\">the link</a> after");
    ClickOn("the link");
    EXPECT_EQ(Clicked, QStringList{GetParam()});
}

// The link texts include spaces, doubled spaces, colons, dollar signs, commas, a percent sign and
// a '#', and each must reach the window unchanged.
INSTANTIATE_TEST_SUITE_P(ViewerLinks, RawLinkText,
                         testing::Values("go kjv 1 2 3", "go kjv 1:2", "go kjv  19 23 1",
                                         "go rst 40 5 3 0 $$$a, b", "100% done.htm", "page.htm#5"));

TEST_F(ViewerLinks, LinkChosenWithTheKeyboardArrivesIntact) {
    Viewer->LoadText("<h1>Links</h1>before <a href=\"go kjv 1:2\">the link</a> after");
    Viewer->activateWindow();
    Viewer->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Viewer.get()));
    // Tab moves focus to the only link and Return activates it. Focus and an active window are
    // needed first for the keys to arrive.
    QTest::keyClick(Viewer.get(), Qt::Key_Tab);
    QTest::keyClick(Viewer.get(), Qt::Key_Return);
    EXPECT_EQ(Clicked, QStringList{"go kjv 1:2"});
}

TEST_F(ViewerLinks, ClickBesideTheLinkReportsNothing) {
    Viewer->LoadText("<h1>Links</h1>plain text <a href=\"go kjv 1 1\">link</a>");
    ClickOn("plain");
    EXPECT_TRUE(Clicked.isEmpty());
}

// Handle stays true, so the viewer must not load next.htm and the title stays "First".
TEST_F(ViewerLinks, HandledLinkIsNotFollowed) {
    QTemporaryDir dir;
    WriteFile(dir.filePath("next.htm"), "<title>Next</title>next page");
    Viewer->SetBaseFolder(QFile::encodeName(dir.path()).toStdString());
    Viewer->LoadText("<title>First</title><a href=\"next.htm\">next</a>");
    ClickOn("next");
    EXPECT_EQ(Viewer->DocumentTitle(), "First");
}

TEST_F(ViewerLinks, UnhandledFileLinkLoadsTheFileFromTheBaseFolder) {
    Handle = false;
    QTemporaryDir dir;
    const std::string next = "<title>Next</title><img src=\"pic.png\">next page";
    WriteFile(dir.filePath("sub/Next.HTM"), next);
    Viewer->SetBaseFolder(QFile::encodeName(dir.path()).toStdString() + "/");
    // Pages from Windows write backslashes and do not care about letter case.
    Viewer->LoadText("<title>First</title><a href=\"Sub\\next.htm\">next</a>");
    ClickOn("next");
    EXPECT_EQ(Viewer->DocumentTitle(), "Next");
    EXPECT_EQ(Viewer->PageText(), next);
    EXPECT_EQ(Viewer->BaseFolder(), QFile::encodeName(dir.filePath("sub")).toStdString() + "/");
}

TEST_F(ViewerLinks, UnhandledFileLinkWithAnchorScrollsToIt) {
    Handle = false;
    QTemporaryDir dir;
    WriteFile(dir.filePath("chapter.htm"), test::ChapterPage(40));
    Viewer->SetBaseFolder(QFile::encodeName(dir.path()).toStdString() + "/");
    // The part after '#' names a verse anchor in the loaded file, and that verse must end at the
    // top.
    Viewer->LoadText("<a href=\"chapter.htm#25\">verse 25</a>");
    ClickOn("verse 25");
    EXPECT_EQ(TopPosition(), test::TextPosition(*Viewer, "25 Words of verse 25"));
}

TEST_F(ViewerLinks, UnhandledAnchorLinkScrollsWithinThePage) {
    Handle = false;
    std::string page = test::ChapterPage(40);
    // The link goes just before the verses, so it is on screen at the top when clicked.
    page.insert(page.find("<font size=+1>"), "<a href=\"#30\">to verse 30</a>");
    Viewer->LoadText(page);
    ClickOn("to verse 30");
    EXPECT_EQ(TopPosition(), test::TextPosition(*Viewer, "30 Words of verse 30"));
    // Scrolling to the anchor must also update Position.
    EXPECT_EQ(Viewer->Position(), TopPosition());
}

TEST_F(ViewerLinks, UnhandledWebAddressIsLeftToTheWindow) {
    Handle = false;
    Viewer->LoadText("<title>First</title><a href=\"http://example.org/x.htm\">web</a>");
    ClickOn("web");
    // A web address is still reported, but the viewer loads nothing and the page stays.
    EXPECT_EQ(Clicked, QStringList{"http://example.org/x.htm"});
    EXPECT_EQ(Viewer->DocumentTitle(), "First");
}

TEST_F(ViewerLinks, MissingFileLeavesThePage) {
    Handle = false;
    Viewer->SetBaseFolder("/nonexistent/");
    Viewer->LoadText("<title>First</title><a href=\"gone.htm\">gone</a>");
    ClickOn("gone");
    EXPECT_EQ(Viewer->DocumentTitle(), "First");
    // Loading the missing file directly also reports failure.
    EXPECT_FALSE(Viewer->LoadFile("gone.htm"));
}

} // namespace
} // namespace versaro
