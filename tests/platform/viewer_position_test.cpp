// The opaque position: the character at the top left, restored exactly.
#include "viewer_fixture.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace versaro {
namespace {

// The character at the top-left of the viewport, which Position must report.
int ShownTop(const THtmlViewer& viewer) {
    return viewer.cursorForPosition(QPoint(0, 0)).position();
}

int VerseStart(const THtmlViewer& viewer, int verse) {
    return test::TextPosition(viewer, QString("%1 Words of verse %1").arg(verse));
}

class ViewerPosition : public testing::Test {
protected:
    void SetUp() override {
        // A small 300x200 window makes the 60-verse chapter scroll.
        Viewer = test::ShownViewer(300, 200);
        ASSERT_TRUE(Viewer);
        Viewer->LoadText(test::ChapterPage(60));
    }
    std::unique_ptr<THtmlViewer> Viewer;
};

TEST_F(ViewerPosition, ScrolledPlaceIsRestoredExactlyAfterReload) {
    QScrollBar* bar = Viewer->verticalScrollBar();
    // Scrolling to 37% of the range lands somewhere in the middle of the page.
    bar->setValue(bar->maximum() * 37 / 100);
    const int position = Viewer->Position();
    EXPECT_EQ(position, ShownTop(*Viewer));
    ASSERT_GT(position, 0);

    Viewer->LoadText(test::ChapterPage(60));
    // A reload starts at the top, so the later restore really comes from SetPosition.
    EXPECT_EQ(ShownTop(*Viewer), 0);
    Viewer->SetPosition(position);
    EXPECT_EQ(Viewer->Position(), position);
    EXPECT_EQ(ShownTop(*Viewer), position);
}

TEST_F(ViewerPosition, PlaceIsKeptWhenTheWidthChanges) {
    Viewer->SetPosition(VerseStart(*Viewer, 30));
    Viewer->resize(180, 200);
    // The short wait lets the resize and the new layout finish before the top is read.
    QTest::qWait(1);
    EXPECT_EQ(ShownTop(*Viewer), VerseStart(*Viewer, 30));
    Viewer->resize(460, 260);
    QTest::qWait(1);
    EXPECT_EQ(ShownTop(*Viewer), VerseStart(*Viewer, 30));
}

// Counts the times the viewport changes its size, and so the page is laid out at a new width.
struct TResizeCounter : QObject {
    int Count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        Count += event->type() == QEvent::Resize ? 1 : 0;
        // Returning false only counts the event and lets it still reach the viewport.
        return false;
    }
};

TEST_F(ViewerPosition, TheScrollBarStaysWhileALongPageReplacesAnother) {
    TResizeCounter resizes;
    Viewer->viewport()->installEventFilter(&resizes);
    // One verse more still scrolls, so the scroll bar must stay as it was, with no resize of the
    // viewport in between.
    Viewer->LoadText(test::ChapterPage(61));
    QTest::qWait(1);
    EXPECT_EQ(resizes.Count, 0); // the page is laid out at its one width, not wider first
    EXPECT_TRUE(Viewer->verticalScrollBar()->isVisible());
    EXPECT_EQ(ShownTop(*Viewer), 0);
    Viewer->viewport()->removeEventFilter(&resizes);
}

TEST_F(ViewerPosition, TheScrollBarGoesWithAShortPageAndComesWithALongOne) {
    Viewer->LoadText("<p>A short page</p>");
    QTest::qWait(1);
    EXPECT_FALSE(Viewer->verticalScrollBar()->isVisible());
    // The bar is hidden through the as-needed policy, not by turning it off, so it can return with
    // a long page.
    EXPECT_EQ(Viewer->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    Viewer->LoadText(test::ChapterPage(60));
    QTest::qWait(1);
    EXPECT_TRUE(Viewer->verticalScrollBar()->isVisible());
    Viewer->SetPosition(VerseStart(*Viewer, 30));
    EXPECT_EQ(ShownTop(*Viewer), VerseStart(*Viewer, 30));
}

TEST_F(ViewerPosition, ReaderScrollingGivesTheNewPlace) {
    Viewer->SetPosition(VerseStart(*Viewer, 30));
    // Moving the scroll bar after SetPosition must change Position to the new top.
    Viewer->verticalScrollBar()->setValue(Viewer->verticalScrollBar()->value() + 100);
    EXPECT_NE(Viewer->Position(), VerseStart(*Viewer, 30));
    EXPECT_EQ(Viewer->Position(), ShownTop(*Viewer));
}

TEST_F(ViewerPosition, OutOfRangePositionsAreIgnored) {
    Viewer->SetPosition(VerseStart(*Viewer, 10));
    // Negative positions and one far past the end are ignored, so the place stays at verse 10.
    for (int bad : {-1, -100, 10'000'000}) {
        Viewer->SetPosition(bad);
        EXPECT_EQ(ShownTop(*Viewer), VerseStart(*Viewer, 10)) << bad;
    }
}

TEST_F(ViewerPosition, ScrollToAnchorPutsTheVerseAtTheTop) {
    // A found anchor returns true and puts its verse at the top, and Position agrees.
    EXPECT_TRUE(Viewer->ScrollToAnchor("12"));
    EXPECT_EQ(ShownTop(*Viewer), VerseStart(*Viewer, 12));
    EXPECT_EQ(Viewer->Position(), VerseStart(*Viewer, 12));
}

TEST_F(ViewerPosition, MissingAnchorLeavesThePlace) {
    Viewer->ScrollToAnchor("12");
    // An unknown anchor returns false and leaves the place unchanged.
    EXPECT_FALSE(Viewer->ScrollToAnchor("999"));
    EXPECT_EQ(ShownTop(*Viewer), VerseStart(*Viewer, 12));
}

TEST(ViewerPositionBeforeShow, PositionSetBeforeShowIsAppliedOnShow) {
    THtmlViewer viewer;
    viewer.resize(200, 150);
    viewer.LoadText(test::ChapterPage(60));
    const int position = VerseStart(viewer, 41);
    viewer.SetPosition(position);
    // The real size differs from the one the hidden view laid the page out for.
    viewer.resize(420, 300);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    QTest::qWait(1);
    EXPECT_EQ(ShownTop(viewer), position);
    EXPECT_EQ(viewer.Position(), position);
}

TEST(ViewerPositionBeforeShow, AnchorChosenBeforeShowIsAppliedOnShow) {
    THtmlViewer viewer;
    viewer.LoadText(test::ChapterPage(60));
    // The anchor is chosen while the viewer is hidden, and it must still take effect after
    // showing.
    EXPECT_TRUE(viewer.ScrollToAnchor("33"));
    viewer.resize(380, 260);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    QTest::qWait(1);
    EXPECT_EQ(ShownTop(viewer), VerseStart(viewer, 33));
}

TEST(ViewerPositionBeforeShow, NewPageStartsAtTheTop) {
    auto viewer = test::ShownViewer(300, 200);
    ASSERT_TRUE(viewer);
    viewer->LoadText(test::ChapterPage(60));
    viewer->ScrollToAnchor("50");
    // A new page drops the old place and starts at the top.
    viewer->LoadText(test::ChapterPage(20));
    EXPECT_EQ(ShownTop(*viewer), 0);
    EXPECT_EQ(viewer->Position(), 0);
}

} // namespace
} // namespace versaro
