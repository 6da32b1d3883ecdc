#pragma once

// What a reader sees of the page and how a reader clicks a link in it.
#include "window_fixture.h"

#include "platform/html_viewer.h"

#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <string>

namespace versaro {

// The HTML of the page shown, as handed to the viewer.
inline std::string PageHtml(const TMainForm& window) {
    return ViewerOf(window)->PageText();
}

inline QString CurrentTabText(const TMainForm& window) {
    return Child<QTabBar>(window, "MainTabs")->tabText(Child<QTabBar>(window, "MainTabs")->currentIndex());
}

// Clicks the first link of a viewer whose visible text contains text, holding the given
// modifiers, as a reader does: the caret stays where it was. False when the page has no such link.
inline bool ClickLinkIn(THtmlViewer* viewer, const QString& text,
                        Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (viewer->LinesShown()) {
        // A page of lines: the first place the text is shown, when a link is there.
        const int at = viewer->FindShown(text);
        const QPoint point = viewer->ShowCharacter(at + 1).center();
        if (at < 0 || viewer->LinkAt(point).isEmpty())
            return false;
        QTest::mouseClick(viewer->ShownViewport(), Qt::LeftButton, modifiers, point);
        return true;
    }
    for (QTextBlock block = viewer->document()->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            const int at = part.text().indexOf(text);
            if (!part.charFormat().isAnchor() || part.charFormat().anchorHref().isEmpty() || at < 0)
                continue;
            QTextCursor link(viewer->document());
            link.setPosition(part.position() + at + 1);
            QPoint point = viewer->cursorRect(link).center();
            if (!viewer->viewport()->rect().contains(point)) {
                // Scroll the link into view, as a reader would before clicking.
                QScrollBar* bar = viewer->verticalScrollBar();
                bar->setValue(bar->value() + point.y() - viewer->viewport()->height() / 2);
                point = viewer->cursorRect(link).center();
            }
            QTest::mouseClick(viewer->viewport(), Qt::LeftButton, modifiers, point);
            return true;
        }
    return false;
}

// The same in the window's page.
inline bool ClickLink(TMainForm& window, const QString& text,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return ClickLinkIn(ViewerOf(window), text, modifiers);
}

} // namespace versaro
