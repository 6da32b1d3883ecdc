#pragma once

// What a reader sees of the page and how a reader clicks a link in it.
#include "window_fixture.h"

#include "platform/html_viewer.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>
#include <stdexcept>
#include <string>

#include <string>

namespace versaro {

// The HTML of the page shown, as handed to the viewer.
inline std::string PageHtml(const TMainForm& window) {
    return ViewerOf(window)->PageText();
}

// Esc, as a reader closes whatever pop-up panel is open (a memo typed there is dropped).
inline void PressEscape(TMainForm& window) {
    QTest::keyClick(&window, Qt::Key_Escape);
}

// The language chosen in the settings menu, by its file name ("English.lng").
inline void ChooseLanguage(TMainForm& window, const std::string& file) {
    const QString name = QString::fromStdString(file.substr(0, file.rfind('.')));
    for (QAction* item : Child<QMenu>(window, "miLanguage")->actions())
        if (item->text().compare(name, Qt::CaseInsensitive) == 0) {
            item->trigger();
            return;
        }
    throw std::runtime_error("no language item for " + file);
}

// Lets the window run until its search has ended and the whole of a big results page is
// shown; false when that takes more than ten seconds.
inline bool WaitForSearchEnd(const TMainForm& window) {
    QElapsedTimer waited;
    waited.start();
    while (window.SearchRunning() && waited.elapsed() < 10000)
        QTest::qWait(1);
    return !window.SearchRunning();
}

// A click on a reading tab.
inline void ClickTab(TMainForm& window, int index) {
    auto* tabs = Child<QTabBar>(window, "MainTabs");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

// A click on a toolbar button or a panel's button, by its name.
inline void ClickButton(TMainForm& window, const char* name) {
    Child<QAbstractButton>(window, name)->click();
}

inline QString CurrentTabText(const TMainForm& window) {
    return Child<QTabBar>(window, "MainTabs")->tabText(Child<QTabBar>(window, "MainTabs")->currentIndex());
}

// Clicks the first link of a viewer's laid-out page that link takes, holding the given
// modifiers, as a reader does: scrolled into view first, the caret staying where it was.
// False when none.
inline bool ClickFirstLink(THtmlViewer* viewer, const std::function<bool(const QTextFragment&, int&)>& take,
                           Qt::KeyboardModifiers modifiers) {
    for (QTextBlock block = viewer->document()->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            int at = 0;
            if (!part.charFormat().isAnchor() || part.charFormat().anchorHref().isEmpty() || !take(part, at))
                continue;
            QTextCursor link(viewer->document());
            link.setPosition(part.position() + at + 1);
            QPoint point = viewer->cursorRect(link).center();
            if (!viewer->viewport()->rect().contains(point)) {
                QScrollBar* bar = viewer->verticalScrollBar();
                bar->setValue(bar->value() + point.y() - viewer->viewport()->height() / 2);
                point = viewer->cursorRect(link).center();
            }
            QTest::mouseClick(viewer->viewport(), Qt::LeftButton, modifiers, point);
            return true;
        }
    return false;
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
    return ClickFirstLink(
        viewer,
        [&text](const QTextFragment& part, int& at) {
            at = static_cast<int>(part.text().indexOf(text));
            return at >= 0;
        },
        modifiers);
}

// The same in the window's page.
inline bool ClickLink(TMainForm& window, const QString& text,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return ClickLinkIn(ViewerOf(window), text, modifiers);
}

// Clicks the first link to target ("go kjv 1 1 1") of the window's laid-out page.
inline bool ClickLinkTo(TMainForm& window, const QString& target) {
    return ClickFirstLink(
        ViewerOf(window),
        [&target](const QTextFragment& part, int&) { return part.charFormat().anchorHref() == target; },
        Qt::NoModifier);
}

} // namespace versaro
