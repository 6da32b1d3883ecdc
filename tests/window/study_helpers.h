#pragma once

// How a reader works the study tools: right clicks and selections in the page, the
// context menu's items, and the memo panel.
#include "reading_helpers.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>

#include <array>
#include <csignal>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>

namespace versaro {

// The display position of the first character of text in the page, or -1.
inline int PagePosition(const TMainForm& window, const QString& text) {
    const QTextCursor found = ViewerOf(window)->document()->find(text);
    return found.isNull() ? -1 : found.selectionStart();
}

// The point inside the character at a display position, scrolled into view first.
inline QPoint PointOf(TMainForm& window, int position) {
    THtmlViewer* viewer = ViewerOf(window);
    QTextCursor at(viewer->document());
    at.setPosition(position);
    QRect caret = viewer->cursorRect(at);
    if (!viewer->viewport()->rect().contains(caret.center())) {
        QScrollBar* bar = viewer->verticalScrollBar();
        bar->setValue(bar->value() + caret.center().y() - viewer->viewport()->height() / 2);
        caret = viewer->cursorRect(at);
    }
    return caret.center() + QPoint(2, 0);
}

// A right click: the press, and the context menu as the system then asks for it.
inline void RightClickAt(TMainForm& window, int position) {
    QWidget* viewport = ViewerOf(window)->viewport();
    const QPoint point = PointOf(window, position);
    QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, point);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, point, viewport->mapToGlobal(point));
    QApplication::sendEvent(viewport, &menu);
    QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, point);
}

// A right click on the middle of a text of the page.
inline void RightClickOn(TMainForm& window, const QString& text) {
    RightClickAt(window, PagePosition(window, text) + static_cast<int>(text.size()) / 2);
}

// A selection from one display position to another, as a drag makes it (the caret ends at to).
inline void Select(TMainForm& window, int from, int to) {
    QTextCursor selection(ViewerOf(window)->document());
    selection.setPosition(from);
    selection.setPosition(to, QTextCursor::KeepAnchor);
    ViewerOf(window)->setTextCursor(selection);
}

inline void CloseContextMenu(TMainForm& window) {
    Child<QMenu>(window, "BrowserPopupMenu")->hide();
}

// Clicks an item of the open context menu: the menu closes and the item runs if enabled.
inline void ChooseFromContextMenu(TMainForm& window, const char* name) {
    QAction* item = window.findChild<QAction*>(QString::fromLatin1(name));
    Child<QMenu>(window, "BrowserPopupMenu")->hide();
    if (item != nullptr && item->isEnabled())
        item->trigger();
}

// Replaces the text of the memo panel by typing, as a reader does: lines joined by Enter.
inline void TypeInMemoPanel(TMainForm& window, const QString& text) {
    QPlainTextEdit* memo = Child<QPlainTextEdit>(window, "Memo1");
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_Delete);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(memo, Qt::Key_Return);
        memo->insertPlainText(lines[i]); // typed characters outside the keyboard's reach
    }
}

inline void ClickMemoOK(TMainForm& window) {
    Child<QPushButton>(window, "MemoOKButton")->click();
}

// The bytes of xref.dat: six bytes a record, canonical book, chapter and verse of the
// verse, then of the place it refers to.
using TXrefRecord = std::array<std::uint8_t, 6>;
inline std::string XrefRecords(std::initializer_list<TXrefRecord> records) {
    std::string bytes;
    for (const TXrefRecord& r : records)
        bytes.append(reinterpret_cast<const char*>(r.data()), r.size());
    return bytes;
}

// A file's text, lines ended by CR LF.
inline std::string ListFile(std::initializer_list<std::string> lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// A crash: the test childTest of this test program runs in a process of its own on the
// fixture's folders and kills itself. True when it ended killed.
inline bool RunKilledChild(const TWindowFixture& fixture, const QString& childTest) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VERSARO_CHILD_FOLDERS"),
                       QString::fromStdString(fixture.ProgramFolder() + "\n" + fixture.ConfigFolder() + "\n" +
                                              fixture.TempFolder()));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A run split into shares must not make the child skip the one test it is to run.
    environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + childTest});
    return child.waitForFinished(120000) && child.exitStatus() == QProcess::CrashExit;
}

// In a child run of RunKilledChild: the window on the parent's folders, opened; else null.
inline std::unique_ptr<TMainForm> OpenChildWindow() {
    const QStringList folders = qEnvironmentVariable("VERSARO_CHILD_FOLDERS").split(QLatin1Char('\n'));
    if (folders.size() != 3)
        return nullptr;
    auto window = std::make_unique<TMainForm>(TProgramPaths{
        folders[0].toStdString(), folders[1].toStdString(), folders[2].toStdString(), "tester", ""});
    window->Start();
    window->show();
    if (!QTest::qWaitForWindowActive(window.get()))
        throw std::runtime_error("the window did not become active");
    return window;
}

// Ends the process at once, as a crash or a power cut does: no shut-down runs.
[[noreturn]] inline void KillThisProcess() {
    std::raise(SIGKILL);
    std::abort();
}

} // namespace versaro
