// The defaults the page falls back on: colours, link style, font, base folder.
#include "viewer_fixture.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace versaro {
namespace {

// A cursor's charFormat is the format of the character before it, so moving one past the start of
// "the link" reads the link's first letter.
QTextCharFormat LinkFormat(const THtmlViewer& viewer) {
    QTextCursor cursor(viewer.document());
    cursor.setPosition(test::TextPosition(viewer, "the link") + 1);
    return cursor.charFormat();
}

// A page with one link between plain words, shared by the link style tests.
const std::string LinkPage = "<h1>Links</h1>plain <a href=\"go kjv 1 1\">the link</a> plain";

TEST(ViewerDefaults, BackgroundAndTextColourShowWhereThePageSetsNone) {
    auto viewer = test::ShownViewer();
    ASSERT_TRUE(viewer);
    viewer->DefBackground = QColor(0x12, 0x34, 0x56);
    viewer->DefFontColor = QColor(0xAB, 0xCD, 0xEF);
    // The Def fields take effect only through ApplyDefaults, which is called here before LoadText.
    viewer->ApplyDefaults();
    viewer->LoadText("<p>text</p>");
    const QImage shot = viewer->viewport()->grab().toImage();
    // A pixel near the bottom-right corner lies past the text, so it shows only the background.
    EXPECT_EQ(shot.pixelColor(shot.width() - 5, shot.height() - 5), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(viewer->palette().color(QPalette::Text), QColor(0xAB, 0xCD, 0xEF));
}

TEST(ViewerDefaults, LinksTakeTheHotSpotColourAndUnderline) {
    THtmlViewer viewer;
    viewer.DefHotSpotColor = QColor(0, 128, 0);
    viewer.LoadText(LinkPage);
    EXPECT_EQ(LinkFormat(viewer).foreground().color(), QColor(0, 128, 0));
    EXPECT_TRUE(LinkFormat(viewer).fontUnderline());
}

TEST(ViewerDefaults, NoLinkUnderlineDropsTheUnderline) {
    THtmlViewer viewer;
    viewer.NoLinkUnderline = true;
    viewer.LoadText(LinkPage);
    EXPECT_FALSE(LinkFormat(viewer).fontUnderline());
}

TEST(ViewerDefaults, NamedAnchorsDoNotTakeTheLinkColour) {
    THtmlViewer viewer;
    viewer.DefHotSpotColor = QColor(0, 128, 0);
    viewer.LoadText(test::ChapterPage(2));
    QTextCursor cursor(viewer.document());
    cursor.setPosition(test::TextPosition(viewer, "Words of verse 2") + 1);
    // The verse text sits at a named anchor; it must not take the link colour, which only links
    // with an href get.
    EXPECT_NE(cursor.charFormat().foreground().color(), QColor(0, 128, 0));
}

// Once a page is shown and scrolled, ApplyDefaults must restyle its links in place. The scroll
// position, the text position at the viewport's top-left corner and the stored page text must all
// stay the same.
TEST(ViewerDefaults, NewLinkStyleAppliesInPlace) {
    auto viewer = test::ShownViewer(300, 200);
    ASSERT_TRUE(viewer);
    std::string page = test::ChapterPage(40);
    // Adds a link before the chapter's last line break, so the page has a link for ApplyDefaults
    // to restyle.
    page.insert(page.rfind("<BR>\r\n</font>"), "<a href=\"go kjv 1 1\">the link</a>");
    viewer->LoadText(page);
    viewer->ScrollToAnchor("35");
    const int position = viewer->Position();
    viewer->DefHotSpotColor = QColor(200, 0, 0);
    viewer->NoLinkUnderline = true;
    viewer->ApplyDefaults();
    EXPECT_EQ(LinkFormat(*viewer).foreground().color(), QColor(200, 0, 0));
    EXPECT_FALSE(LinkFormat(*viewer).fontUnderline());
    EXPECT_EQ(viewer->Position(), position);
    EXPECT_EQ(viewer->cursorForPosition(QPoint(0, 0)).position(), position);
    EXPECT_EQ(viewer->PageText(), page);
}

TEST(ViewerDefaults, DefaultFontIsUsedForThePage) {
    THtmlViewer viewer;
    viewer.DefFontName = "DejaVu Sans Mono";
    viewer.DefFontSize = 20;
    viewer.ApplyDefaults();
    viewer.LoadText("<p>text</p>");
    EXPECT_EQ(viewer.document()->defaultFont().family(), "DejaVu Sans Mono");
    EXPECT_EQ(viewer.document()->defaultFont().pointSize(), 20);
}

TEST(ViewerDefaults, RelativePictureIsFoundInTheBaseFolder) {
    QTemporaryDir dir;
    QImage picture(40, 60, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(dir.filePath("Pic.png")));
    auto viewer = test::ShownViewer();
    ASSERT_TRUE(viewer);
    // The picture is saved as "Pic.png" but the page asks for "pic.png", so it is only found if
    // the lookup in the base folder ignores the case of the name.
    viewer->SetBaseFolder(QFile::encodeName(dir.path()).toStdString());
    viewer->LoadText("<p>x<img src=\"pic.png\">y</p>");
    QTextCursor cursor(viewer->document());
    cursor.setPosition(test::TextPosition(*viewer, "y"));
    // The line holding the picture must be at least the picture's 60-pixel height, which shows the
    // picture was loaded.
    EXPECT_GE(viewer->cursorRect(cursor).height(), 60);
    const QImage shot = viewer->viewport()->grab().toImage();
    const QRect rect = viewer->cursorRect(cursor);
    // A point 20 pixels to the left of the cursor just after the picture, and 20 pixels above its
    // bottom, falls inside the 40×60 red picture.
    EXPECT_EQ(shot.pixelColor(rect.left() - 20, rect.bottom() - 20), QColor(Qt::red));
}

} // namespace
} // namespace versaro
