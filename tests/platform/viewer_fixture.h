#pragma once

#include "platform/html_viewer.h"

#include <QPoint>
#include <QString>

#include <memory>
#include <string>

// Pages shaped as the window builds them, and a viewer on screen to show them.
namespace versaro::test {

// The text of verse v in ChapterPage; some verses are long enough to wrap.
std::string VerseText(int verse);
// A chapter page: title, heading, one unclosed anchor per verse, the verse in the
// module's font, "<BR>" after each, 30 "<BR>" at the end.
std::string ChapterPage(int verses, const std::string& fontName = "Arial");
// A search results page: unclosed title before the heading, a header paragraph and
// one linked line per hit ending in "<BR>", the found word highlighted.
std::string ResultsPage(int hits);

// A viewer shown at a fixed size and exposed, so that layout and clicks are real.
std::unique_ptr<THtmlViewer> ShownViewer(int width = 480, int height = 320);
// Document position of the first occurrence of text, -1 when it is not shown.
int TextPosition(const THtmlViewer& viewer, const QString& text);
// A point in the viewport over the character at a document position.
QPoint PointAt(const THtmlViewer& viewer, int position);

} // namespace versaro::test
