// Large pages of uniform lines (results pages) are shown through the light view of lines:
// each hit on its own line, links and marks kept (see viewer_bench for times).
#include "viewer_fixture.h"

#include "platform/line_page.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace versaro {
namespace {

// The line of the shown text that holds text.
QString ShownLine(const THtmlViewer& viewer, const QString& text) {
    // Returns the text from just after the newline before the match up to the next newline.
    // lastIndexOf gives -1 on the first line, so start becomes 0. An absent text gives an empty
    // string.
    const QString shown = viewer.ShownText();
    const qsizetype at = shown.indexOf(text);
    if (at < 0)
        return {};
    const qsizetype start = shown.lastIndexOf(QLatin1Char('\n'), at) + 1;
    return shown.mid(start, shown.indexOf(QLatin1Char('\n'), at) - start);
}

// With 5000 hits the page is expected to be shown as light lines. The test samples the second, the
// middle and the last hit, and each must be a whole line that starts with its Gen label and ends
// with its hit number.
TEST(ViewerLargePage, ResultsPageOfFiveThousandHitsShowsEveryHitOnItsOwnLine) {
    THtmlViewer viewer;
    viewer.LoadText(test::ResultsPage(5000));
    EXPECT_TRUE(viewer.LinesShown());
    EXPECT_EQ(viewer.DocumentTitle(), "Search: light");
    for (int hit : {2, 2500, 5000}) {
        const QString line = ShownLine(viewer, QString("hit %1").arg(hit));
        EXPECT_TRUE(line.startsWith("Gen")) << line.toStdString();
        EXPECT_TRUE(line.endsWith(QString("hit %1").arg(hit))) << line.toStdString();
    }
    // The heading and the header paragraph come first, as the page writes them.
    EXPECT_TRUE(viewer.ShownText().startsWith("Search: light\nBible: KJV, whole Bible\n- any word"))
        << viewer.ShownText().left(200).toStdString();
}

// The page grows by one phrase at a time until its size passes MaxLaidOutPage, so it ends at most
// one phrase over the limit. It has a single <div> and no line structure, so it must be refused
// once, with its byte count, and nothing shown.
TEST(ViewerLargePage, APageTooLargeToLayOutIsRefusedAtOnceAndSaid) {
    THtmlViewer viewer;
    std::vector<std::size_t> refused;
    QObject::connect(&viewer, &THtmlViewer::PageRefused,
                     [&](std::size_t bytes) { refused.push_back(bytes); });
    // One paragraph of words just over the limit: no uniform lines to show lightly.
    std::string page = "<div>";
    // The loop uses <= so the final size is strictly greater than the limit.
    while (page.size() <= THtmlViewer::MaxLaidOutPage)
        page += "the words of a paragraph that never ends ";
    viewer.LoadText(page);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0], page.size());
    EXPECT_FALSE(viewer.LinesShown());
    EXPECT_TRUE(viewer.ShownText().isEmpty());
    // A page within the limit is shown as before.
    viewer.LoadText("<div>the words</div>");
    // The later small page must not signal again, so the list still holds exactly one entry.
    EXPECT_EQ(refused.size(), 1u);
    EXPECT_EQ(viewer.ShownText(), "the words");
}

// ShownLine returns the whole line of hit 2999, and FindShown of that line plus one lands on its
// second character, inside the Gen label. ResultsPage's cycling numbers give book 30, chapter 50,
// verse 30 for that hit.
TEST(ViewerLargePage, LinksOfALargePageKeepTheirText) {
    const auto viewer = test::ShownViewer();
    ASSERT_TRUE(viewer);
    viewer->LoadText(test::ResultsPage(3000));
    const QString line = ShownLine(*viewer, "hit 2999");
    const QPoint point = viewer->ShowCharacter(viewer->FindShown(line) + 1).center();
    EXPECT_EQ(viewer->LinkAt(point), "go kjv 30 50 30");
    // The text after the link is no link.
    const QPoint text = viewer->ShowCharacter(viewer->FindShown("hit 2999") + 1).center();
    // The middle of "hit 2999" lies in plain text after the </a>, so no link is reported.
    EXPECT_EQ(viewer->LinkAt(text), "");
}

TEST(ViewerLargePage, ClickOnALinkReportsItsTextAndTheClickedPlace) {
    const auto viewer = test::ShownViewer();
    ASSERT_TRUE(viewer);
    viewer->LoadText(test::ResultsPage(3000));
    QStringList clicked;
    QObject::connect(viewer.get(), &THtmlViewer::HotSpotClick, [&](const QString& src, bool& handled) {
        clicked << src;
        handled = true;
    });
    // Two characters into the line of hit 1500 falls inside its "Gen1:1" label.
    const int at = viewer->FindShown(ShownLine(*viewer, "hit 1500")) + 2;
    const QPoint point = viewer->ShowCharacter(at).center();
    QTest::mouseClick(viewer->ShownViewport(), Qt::LeftButton, Qt::NoModifier, point);
    EXPECT_EQ(clicked, QStringList{"go kjv 49 1 1"});
    EXPECT_EQ(viewer->LastPressPosition(), at);
    // This exact link text first occurs at hit 1500 (the next is 3150, beyond 3000), so find
    // locates the clicked line. The source position is expected to be one past the zero-based
    // offset of its tag.
    EXPECT_EQ(viewer->SourcePosition(at),
              static_cast<int>(viewer->PageText().find("<a href=\"go kjv 49 1 1\">Gen1:1</a>")) + 1);
    // A drag over a link selects and follows nothing.
    const QPoint end = viewer->ShowCharacter(at + 3).center();
    QTest::mousePress(viewer->ShownViewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseMove(viewer->ShownViewport(), end);
    // The hand-built move carries Qt::LeftButton in its buttons, so the viewer sees a drag rather
    // than a hover.
    QMouseEvent move(QEvent::MouseMove, end, viewer->ShownViewport()->mapToGlobal(end), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewer->ShownViewport(), &move);
    QTest::mouseRelease(viewer->ShownViewport(), Qt::LeftButton, Qt::NoModifier, end);
    // The drag must not add a second click. The anchor stays at 'at' and the caret moves to at+3,
    // so the signed length is -3.
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_EQ(viewer->SelLength(), -3);
}

TEST(ViewerLargePage, SelectionCopiesThePlainTextOfTheLinesItCovers) {
    const auto viewer = test::ShownViewer();
    ASSERT_TRUE(viewer);
    viewer->LoadText(test::ResultsPage(1000));
    const int from = viewer->FindShown("light, hit 20") + 7;
    const int to = viewer->FindShown("hit 22") + 6;
    // Two pixels below the top-left corner keeps the point on the intended line, at the
    // character's left edge.
    const QPoint start = viewer->ShowCharacter(from).topLeft() + QPoint(0, 2);
    const QPoint end = viewer->ShowCharacter(to).topLeft() + QPoint(0, 2);
    QTest::mousePress(viewer->ShownViewport(), Qt::LeftButton, Qt::NoModifier, start);
    QMouseEvent move(QEvent::MouseMove, end, viewer->ShownViewport()->mapToGlobal(end), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewer->ShownViewport(), &move);
    QTest::mouseRelease(viewer->ShownViewport(), Qt::LeftButton, Qt::NoModifier, end);
    // The caret ends at 'to' and the anchor stays at 'from', so the length is from - to, which is
    // negative.
    EXPECT_EQ(viewer->SelStart(), to);
    EXPECT_EQ(viewer->SelLength(), from - to);

    QApplication::clipboard()->clear();
    QTest::keyClick(viewer->ShownViewport(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_EQ(copied, "hit 20\n" + ShownLine(*viewer, "hit 21") + "\n" + ShownLine(*viewer, "hit 22"));
    EXPECT_TRUE(copied.startsWith("hit 20\nGen")) << copied.toStdString();
    EXPECT_EQ(copied.count('\n'), 2) << copied.toStdString();
}

TEST(ViewerLargePage, PositionKeepsTheLineAtTheTopAndTheEndIsReachable) {
    const auto viewer = test::ShownViewer();
    ASSERT_TRUE(viewer);
    viewer->LoadText(test::ResultsPage(20000));
    EXPECT_EQ(viewer->Position(), 0);
    // Position is the character at the top-left corner, so after SetPosition it must be no later
    // than hit 10000's text and must fall after hit 9999's.
    const int middle = viewer->FindShown("hit 10000");
    viewer->SetPosition(middle);
    const int position = viewer->Position();
    EXPECT_LE(position, middle);
    EXPECT_GT(position, viewer->FindShown("hit 9999"));
    // A narrower window wraps the lines otherwise; the same line stays at the top.
    viewer->resize(300, 320);
    EXPECT_EQ(viewer->Position(), position);
    // Loading another page and then this one again starts at the top. Setting the saved value must
    // then restore it exactly.
    viewer->LoadText(test::ResultsPage(10));
    viewer->LoadText(test::ResultsPage(20000));
    viewer->SetPosition(position);
    EXPECT_EQ(viewer->Position(), position);

    // The end key brings the last line and the closing breaks on screen.
    QTest::keyClick(viewer->ShownViewport(), Qt::Key_End);
    // The last hit must lie wholly inside the viewport, and the top must have moved past hit
    // 19950, so the page really did scroll to its end.
    const QRect last = viewer->ShowCharacter(viewer->FindShown("hit 20000"));
    EXPECT_TRUE(viewer->ShownViewport()->rect().contains(last)) << last.y();
    EXPECT_GT(viewer->Position(), viewer->FindShown("hit 19950"));
}

TEST(ViewerLargePage, LinksAndMarksAreDrawnInTheirColours) {
    const auto viewer = test::ShownViewer();
    ASSERT_TRUE(viewer);
    // Links are set to pure blue before loading. The red marks come from the page's #FF0000 font
    // tags.
    viewer->DefHotSpotColor = QColor(0, 0, 255);
    viewer->LoadText(test::ResultsPage(1000));
    const QImage shot = viewer->ShownViewport()->grab().toImage();
    int link = 0;
    int mark = 0;
    int background = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor colour = shot.pixelColor(x, y);
            // Each comparison adds 1 or 0. The bounds are loose so that antialiased edges do not
            // count.
            link += colour.blue() > 200 && colour.red() < 60 && colour.green() < 60;
            mark += colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
            background += colour == viewer->DefBackground;
        }
    EXPECT_GT(link, 50);
    EXPECT_GT(mark, 50);
    // At least half the pixels must be exactly the default background.
    EXPECT_GT(background, shot.width() * shot.height() / 2);
}

TEST(ViewerLargePage, SmallPagesAndPagesOfOtherLinesKeepTheDocument) {
    THtmlViewer viewer;
    // Ten lines fewer than MinPageLines keeps the ordinary document, so its plain text contains
    // the hits.
    viewer.LoadText(test::ResultsPage(MinPageLines - 10));
    EXPECT_FALSE(viewer.LinesShown());
    EXPECT_GE(viewer.document()->toPlainText().indexOf("hit 7"), 0);
    // A chapter page, however long, is a page of anchors and verses, not of uniform lines.
    viewer.LoadText(test::ChapterPage(1000));
    EXPECT_FALSE(viewer.LinesShown());
    // Back to a page of lines and away again: the document is the one shown.
    viewer.LoadText(test::ResultsPage(1000));
    EXPECT_TRUE(viewer.LinesShown());
    // While lines are shown lightly, the QTextDocument is left empty. A later chapter page must
    // therefore fill it again, and ShownText must equal its text.
    EXPECT_TRUE(viewer.document()->isEmpty());
    viewer.LoadText(test::ChapterPage(5));
    EXPECT_FALSE(viewer.LinesShown());
    EXPECT_EQ(viewer.ShownText(), viewer.document()->toPlainText());
}

TEST(ViewerLargePage, PaperGetsTheWholePageAsADocument) {
    THtmlViewer viewer;
    viewer.LoadText(test::ResultsPage(1000));
    // Printing gets a full document even when the screen used light lines.
    const std::unique_ptr<QTextDocument> paper = viewer.DocumentForPaper();
    const QString text = paper->toPlainText();
    EXPECT_TRUE(text.contains("Search: light"));
    // A line end right after "hit 1" rules out a match on hit 10, 100 and so on. Either a newline
    // or the paragraph separator U+2029 is accepted.
    EXPECT_TRUE(text.contains("hit 1\n") || text.contains(QString("hit 1") + QChar(0x2029)));
    EXPECT_TRUE(text.contains("hit 1000"));
    EXPECT_EQ(paper->metaInformation(QTextDocument::DocumentTitle), "Search: light");
}

} // namespace
} // namespace versaro
