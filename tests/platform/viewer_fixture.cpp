/*
 * Builds page markup shaped like the chapter and search-results pages, and provides a viewer that
 * is actually on screen, so that positions and clicks come from a real layout. VerseText supplies
 * the verse bodies that ChapterPage wraps in anchors and fonts, while ResultsPage builds its lines
 * by itself. ShownViewer has to return a non-null viewer before PointAt can give useful
 * coordinates, because cursorRect depends on a laid-out view. TextPosition and PointAt turn shown
 * text into a document position and then into a viewport point for simulated clicks.
 */
#include "viewer_fixture.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

namespace versaro::test {

// Verses 3, 6, 9 and so on get twelve extra phrases, which makes them many times longer than their
// neighbours, so positions inside wrapped lines get tested too.
std::string VerseText(int verse) {
    std::string text = "Words of verse " + std::to_string(verse) + " stand here";
    // Every third verse wraps over several lines in a narrow view.
    if (verse % 3 == 0)
        for (int i = 0; i < 12; ++i)
            text += " and more words of verse " + std::to_string(verse);
    return text;
}

std::string ChapterPage(int verses, const std::string& fontName) {
    std::string page = "<title>Genesis 1</title><h1>Genesis 1</h1>\r\n\r\n<font size=+1>\r\n";
    // Each verse opens an <a name> that is never closed. For example, v=2 adds '<a name="2"><font
    // name="Arial">2 Words of verse 2 stand here</font><BR>'. The outer <font size=+1> closes only
    // after the last verse.
    for (int v = 1; v <= verses; ++v)
        page += "\r\n<a name=\"" + std::to_string(v) + "\"><font name=\"" + fontName + "\">" +
                std::to_string(v) + " " + VerseText(v) + "</font><BR>";
    page += "\r\n</font>\r\n\r\n";
    // The trailing breaks add blank lines after the last verse.
    for (int i = 0; i < 30; ++i)
        page += "<BR>";
    return page;
}

std::string ResultsPage(int hits) {
    // The title tag is deliberately left unclosed before the heading, so the viewer must still
    // recover both the title and the body.
    std::string page = "<title>Search: light<h1>Search: light</h1>\r\n";
    page +=
        "Bible: KJV, whole Bible<br>- any word<br>- whole words<P>\r\nVerses found: " + std::to_string(hits) +
        "\r\n";
    for (int i = 1; i <= hits; ++i) {
        // The numbers cycle with the hit index: book 1..66, chapter 1..50, verse 1..30. For
        // example, i=2999 gives 1+29=30, 1+49=50 and 1+29=30, so the link is "go kjv 30 50 30".
        // i=1500 gives "go kjv 49 1 1".
        const std::string book = std::to_string(1 + i % 66), chapter = std::to_string(1 + i % 50),
                          verse = std::to_string(1 + i % 30);
        // The shown label always says Gen with the chapter and verse. Each line ends with "hit N",
        // which the tests use to locate a line.
        page += "<a href=\"go kjv " + book + " " + chapter + " " + verse + "\">Gen" + chapter + ":" + verse +
                "</a> And God said, Let there be <font color=\"#FF0000\">light</font>: and there was " +
                "<font color=\"#FF0000\">light</font>, hit " + std::to_string(i) + "<BR>\r\n";
    }
    return page + "<BR><BR>\r\n";
}

std::unique_ptr<THtmlViewer> ShownViewer(int width, int height) {
    auto viewer = std::make_unique<THtmlViewer>();
    viewer->resize(width, height);
    viewer->show();
    // Returns null when the window is not exposed in time, so callers must assert on the result
    // before using it.
    if (!QTest::qWaitForWindowExposed(viewer.get()))
        return nullptr;
    return viewer;
}

int TextPosition(const THtmlViewer& viewer, const QString& text) {
    // Positions are counted in the viewer's shown text, not in the page source.
    return viewer.FindShown(text);
}

// Takes the cursor edges before and after the character and averages their x values, with y at the
// vertical middle of the first edge's line. If position+1 falls on the next visual line, the
// averaged x is not over the character, so callers aim inside words.
QPoint PointAt(const THtmlViewer& viewer, int position) {
    QTextCursor cursor(viewer.document());
    cursor.setPosition(position);
    const QRect left = viewer.cursorRect(cursor);
    cursor.setPosition(position + 1);
    const QRect right = viewer.cursorRect(cursor);
    // Half way between the edges of the character, half way down its line.
    return QPoint((left.left() + right.left()) / 2, left.center().y());
}

} // namespace versaro::test
