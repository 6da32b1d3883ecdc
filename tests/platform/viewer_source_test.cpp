// From a displayed character back to the page source, and the selection.
#include "viewer_fixture.h"

#include "engine/string_procs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace versaro {
namespace {

int VerseAt(const THtmlViewer& viewer, int displayPosition) {
    // Maps the shown position to the source, then asks LastAnchorBefore for the verse anchor
    // before it. The heading test shows that 0 means none.
    return LastAnchorBefore(viewer.PageText(), 1, viewer.SourcePosition(displayPosition));
}

TEST(ViewerSource, EveryCharacterOfAVerseLeadsBackToItsAnchor) {
    THtmlViewer viewer;
    viewer.LoadText(test::ChapterPage(20));
    for (int v = 1; v <= 20; ++v) {
        const QString text = QString::fromStdString(std::to_string(v) + " " + test::VerseText(v));
        const int start = test::TextPosition(viewer, text);
        ASSERT_GE(start, 0);
        // Checks the first, second, middle and last character of each verse, including the long
        // wrapped ones.
        for (int offset : {0, 1, static_cast<int>(text.size()) / 2, static_cast<int>(text.size()) - 1})
            EXPECT_EQ(VerseAt(viewer, start + offset), v) << "verse " << v << " offset " << offset;
    }
}

TEST(ViewerSource, HeadingAboveTheFirstVerseGivesNoVerse) {
    THtmlViewer viewer;
    viewer.LoadText(test::ChapterPage(20));
    // The first shown character maps to source position 1, before any anchor, so it belongs to no
    // verse.
    EXPECT_EQ(viewer.SourcePosition(0), 1);
    EXPECT_EQ(VerseAt(viewer, 0), 0);
}

TEST(ViewerSource, LinksAndNotesInsideVersesKeepTheVerse) {
    std::string page = "<title>T</title><h1>T</h1><font size=+1>";
    // Each verse adds a red memo after a break and two cross-reference links in a smaller font.
    // Those <a href> tags must not be taken for verse anchors.
    for (int v = 1; v <= 5; ++v)
        page += "\r\n<a name=\"" + std::to_string(v) + "\">" + std::to_string(v) + " text " +
                std::to_string(v) + "<BR><font color=\"#FF0000\">memo " + std::to_string(v) +
                "</font><BR>&nbsp;&nbsp;<font size=-1><a href=\"go kjv 1 2 3\">Ex2:3;</a> <a href=\"go kjv 4 "
                "5 6\">"
                "Nu5:6</a></font><BR>";
    page += "</font>";
    THtmlViewer viewer;
    viewer.LoadLines({page});
    for (int v = 1; v <= 5; ++v)
        for (const char* text : {"memo ", "text "})
            EXPECT_EQ(VerseAt(viewer, test::TextPosition(viewer, QString("%1%2").arg(text).arg(v))), v);
}

TEST(ViewerSource, PageWithoutAnchorsMapsToItsStart) {
    THtmlViewer viewer;
    viewer.LoadText(test::ResultsPage(10));
    // With no <a name> anchors in the page, hit 7 maps to source position 1.
    EXPECT_EQ(viewer.SourcePosition(test::TextPosition(viewer, "hit 7")), 1);
}

TEST(ViewerSource, SelectionHasItsCaretAndSignedLength) {
    THtmlViewer viewer;
    viewer.LoadText(test::ChapterPage(5));
    QTextCursor cursor(viewer.document());
    cursor.setPosition(10);
    cursor.setPosition(25, QTextCursor::KeepAnchor);
    viewer.setTextCursor(cursor);
    // SelStart is the caret. SelLength is the anchor minus the caret, so anchor 10 with caret 25
    // gives -15, the reverse gives 15, and no selection gives 0.
    EXPECT_EQ(viewer.SelStart(), 25);
    EXPECT_EQ(viewer.SelLength(), -15);
    cursor.setPosition(25);
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    viewer.setTextCursor(cursor);
    EXPECT_EQ(viewer.SelStart(), 10);
    EXPECT_EQ(viewer.SelLength(), 15);
    cursor.clearSelection();
    viewer.setTextCursor(cursor);
    EXPECT_EQ(viewer.SelLength(), 0);
}

TEST(ViewerSource, CopiedSelectionIsPlainTextWithLineBreaks) {
    THtmlViewer viewer;
    viewer.LoadText("<p>one&nbsp;two<BR>three<BR><BR>four</p>");
    viewer.selectAll();
    viewer.CopySelection();
    // &nbsp; is copied as a plain space and each <BR> as a newline, so the double break leaves an
    // empty line.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "one two\nthree\n\nfour");
}

TEST(ViewerSource, PressPositionIsTheCharacterUnderTheMouse) {
    auto viewer = test::ShownViewer();
    ASSERT_TRUE(viewer);
    viewer->LoadText(test::ChapterPage(5));
    const int position = test::TextPosition(*viewer, "Words of verse 2");
    QTest::mousePress(viewer->viewport(), Qt::LeftButton, {}, test::PointAt(*viewer, position + 3));
    QTest::mouseRelease(viewer->viewport(), Qt::LeftButton, {}, test::PointAt(*viewer, position + 3));
    // A tolerance of one character is allowed, and the press must still fall within verse 2.
    EXPECT_NEAR(viewer->LastPressPosition(), position + 3, 1);
    EXPECT_EQ(VerseAt(*viewer, viewer->LastPressPosition()), 2);
}

} // namespace
} // namespace versaro
