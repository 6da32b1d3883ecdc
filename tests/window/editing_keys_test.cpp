// The usual editing keys inside the edits the reader types in (the typed reference, the
// search query, the memo and bookmark editor) act on the edit, as in any desktop program;
// over the page the same keys keep their window commands.
#include "study_helpers.h"
#include "window_fixture.h"

#include "platform/html_viewer.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace versaro {
namespace {

// One edit as the tests drive it: how the reader opens it, and its text.
struct TEdit {
    // Shown in SCOPED_TRACE and in failure messages, so a failing case names the edit it was run
    // on.
    const char* Name;
    std::function<void(TMainForm&)> Open;
    std::function<QWidget*(TMainForm&)> Widget; // the control the keys go to
    std::function<QString(TMainForm&)> Text;
    std::function<void(TMainForm&, int, int)> Select; // from, to
    // The frame that holds the edit; OpenWithText asserts it is shown, and ExpectNoWindowCommand
    // checks it is still shown after the key.
    std::function<QWidget*(TMainForm&)> Panel;
};

// The anchor is placed at from and the cursor then moved to `to` with KeepAnchor, so the selection
// runs from..to. The memo and the bookmark description share this because both edit the same Memo1
// widget.
void SelectInMemo(TMainForm& window, int from, int to) {
    QTextCursor cursor = Child<QPlainTextEdit>(window, "Memo1")->textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    Child<QPlainTextEdit>(window, "Memo1")->setTextCursor(cursor);
}

// Each opener before the memo sends its key to the viewer, so the viewer must hold the focus
// first. The memo and the bookmark description use the same widget and panel and differ only in
// how they are opened: a right-click on the page with miAddMemo, or Ctrl+F6.
const TEdit Edits[] = {
    {"typed reference", [](TMainForm& w) { QTest::keyClick(ViewerOf(w), Qt::Key_F2); },
     [](TMainForm& w) -> QWidget* { return Child<QLineEdit>(w, "GoEdit"); },
     [](TMainForm& w) { return Child<QLineEdit>(w, "GoEdit")->text(); },
     [](TMainForm& w, int from, int to) { Child<QLineEdit>(w, "GoEdit")->setSelection(from, to - from); },
     [](TMainForm& w) -> QWidget* { return Child<QFrame>(w, "AddressPanel"); }},
    {"search query", [](TMainForm& w) { QTest::keyClick(ViewerOf(w), Qt::Key_F3); },
     [](TMainForm& w) -> QWidget* { return Child<QComboBox>(w, "SearchCB"); },
     [](TMainForm& w) { return Child<QComboBox>(w, "SearchCB")->currentText(); },
     [](TMainForm& w, int from, int to) {
         // The combo box's text is edited through its line edit. setSelection takes a start and a
         // length, so to - from turns the end point into a length: (6, 10) gives start 6, length
         // 4, which selects "beta".
         Child<QComboBox>(w, "SearchCB")->lineEdit()->setSelection(from, to - from);
     },
     [](TMainForm& w) -> QWidget* { return Child<QFrame>(w, "SearchPanel"); }},
    {"memo",
     [](TMainForm& w) {
         // "[John 3:4]" is on the page that SetUp opens with "go canon66 43 3".
         RightClickOn(w, QStringLiteral("[John 3:4]"));
         ChooseFromContextMenu(w, "miAddMemo");
     },
     [](TMainForm& w) -> QWidget* { return Child<QPlainTextEdit>(w, "Memo1"); },
     [](TMainForm& w) { return Child<QPlainTextEdit>(w, "Memo1")->toPlainText(); }, SelectInMemo,
     [](TMainForm& w) -> QWidget* { return Child<QFrame>(w, "MemoPanel"); }},
    {"bookmark description",
     [](TMainForm& w) { QTest::keyClick(ViewerOf(w), Qt::Key_F6, Qt::ControlModifier); },
     [](TMainForm& w) -> QWidget* { return Child<QPlainTextEdit>(w, "Memo1"); },
     [](TMainForm& w) { return Child<QPlainTextEdit>(w, "Memo1")->toPlainText(); }, SelectInMemo,
     [](TMainForm& w) -> QWidget* { return Child<QFrame>(w, "MemoPanel"); }},
};

// One editing key: what it does to "alpha beta" with "beta" selected, and to the clipboard.
struct TEditingKey {
    const char* Name;
    // Held as an int and cast back to Qt::Key when it is clicked.
    int Key;
    Qt::KeyboardModifiers Modifiers;
    QString Text;      // the edit's text afterwards
    QString Clipboard; // the clipboard afterwards
    QString Selected;  // the edit's selection afterwards; "*" for no check
};

// In this text, positions 6..10 are "beta" and 0..5 are "alpha".
const QString Before = QStringLiteral("alpha beta");
// Put on the clipboard before each key. A row that expects Pasted on the clipboard expects it
// untouched, and each paste row expects "alpha pasted".
const QString Pasted = QStringLiteral("pasted");

// Traced for Ctrl+X: "alpha beta" with 6..10 selected leaves "alpha " and puts "beta" on the
// clipboard. Ctrl+A starts from a bare caret at 2 and must end with all of "alpha beta" selected
// and the clipboard still Pasted.
const TEditingKey EditingKeys[] = {
    {"Ctrl+C copies the selection", Qt::Key_C, Qt::ControlModifier, Before, QStringLiteral("beta"), "*"},
    {"Ctrl+Insert copies the selection", Qt::Key_Insert, Qt::ControlModifier, Before, QStringLiteral("beta"),
     "*"},
    {"Ctrl+V pastes over the selection", Qt::Key_V, Qt::ControlModifier, QStringLiteral("alpha pasted"),
     Pasted, "*"},
    {"Shift+Insert pastes over the selection", Qt::Key_Insert, Qt::ShiftModifier,
     QStringLiteral("alpha pasted"), Pasted, "*"},
    {"Ctrl+X cuts the selection", Qt::Key_X, Qt::ControlModifier, QStringLiteral("alpha "),
     QStringLiteral("beta"), "*"},
    {"Ctrl+A selects the whole text", Qt::Key_A, Qt::ControlModifier, Before, Pasted, Before},
};

// Each TEST_F gets a new fixture and window, so no state carries over between the tests below.
class EditingKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        Window = &Fixture.Open();
        Window->ProcessCommand("go canon66 43 3");
    }

    // The edit open, holding "alpha beta" typed by the reader, the focus in it.
    void OpenWithText(const TEdit& edit) {
        // Closes whatever panel an earlier iteration left open, so the opener's key reaches the
        // viewer.
        PressEscape(*Window);
        edit.Open(*Window);
        QWidget* widget = edit.Widget(*Window);
        ASSERT_FALSE(edit.Panel(*Window)->isHidden()) << edit.Name;
        ASSERT_TRUE(widget->hasFocus()) << edit.Name;
        // Whatever text the edit opens with is cleared first: select all, then Delete. Typing then
        // starts from empty.
        Select(edit, 0, static_cast<int>(edit.Text(*Window).size()));
        QTest::keyClick(widget, Qt::Key_Delete);
        // The text is typed key by key, as the reader would type it. The Ctrl+Z test relies on
        // this typing.
        QTest::keyClicks(widget, Before);
        ASSERT_EQ(edit.Text(*Window), Before) << edit.Name;
        // Taken only after the edit is open, so these are the baseline that ExpectNoWindowCommand
        // compares against.
        Chapter = Window->OpenModule().CurrentChapter;
        Address = Window->ReaderSettings().LastAddress;
    }

    // Routes to the edit's own way of selecting, since a line edit, a combo box and a plain-text
    // edit each select differently.
    void Select(const TEdit& edit, int from, int to) const { edit.Select(*Window, from, to); }

    // No window command ran: the same place, no preview, the panel still open.
    void ExpectNoWindowCommand(const TEdit& edit, const char* key) const {
        // The key text is used only in the failure messages.
        EXPECT_EQ(Window->OpenModule().CurrentChapter, Chapter) << edit.Name << ", " << key;
        EXPECT_EQ(Window->ReaderSettings().LastAddress, Address) << edit.Name << ", " << key;
        EXPECT_FALSE(Fixture.PreviewVisible()) << edit.Name << ", " << key;
        EXPECT_FALSE(edit.Panel(*Window)->isHidden()) << edit.Name << ", " << key;
        EXPECT_TRUE(edit.Widget(*Window)->hasFocus()) << edit.Name << ", " << key;
    }

    // Chosen by the widget's type. A widget that is neither a QLineEdit nor a QComboBox is treated
    // as a QPlainTextEdit.
    static QString SelectedText(QWidget* widget) {
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            return line->selectedText();
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            return combo->lineEdit()->selectedText();
        return qobject_cast<QPlainTextEdit*>(widget)->textCursor().selectedText();
    }

    // Owns the window that Window points to, so Window is valid only while the fixture holds it
    // open.
    TWindowFixture Fixture;
    TMainForm* Window = nullptr;
    int Chapter = 0;
    std::string Address;
};

// Runs 4 edits × 6 keys = 24 cases. Each case reopens its edit with fresh text.
TEST_F(EditingKeysTest, EachEditingKeyActsOnTheFocusedEditAndRunsNoWindowCommand) {
    for (const TEdit& edit : Edits)
        for (const TEditingKey& row : EditingKeys) {
            SCOPED_TRACE(std::string(edit.Name) + ": " + row.Name);
            OpenWithText(edit);
            // Set after OpenWithText, so a copy shows up as the clipboard changing from "pasted"
            // to "beta".
            QApplication::clipboard()->setText(Pasted);
            // Ctrl+A starts with nothing selected, so that a selection of the whole text can only
            // come from the key.
            if (row.Key == Qt::Key_A)
                Select(edit, 2, 2);
            else
                Select(edit, 6, 10);
            // The key goes to the edit widget itself, not to the window.
            QTest::keyClick(edit.Widget(*Window), static_cast<Qt::Key>(row.Key), row.Modifiers);
            // Compared as std::string so that a failure prints readable text.
            EXPECT_EQ(edit.Text(*Window).toStdString(), row.Text.toStdString());
            EXPECT_EQ(QApplication::clipboard()->text().toStdString(), row.Clipboard.toStdString());
            // "*" in the table turns off the selection check for that row.
            if (row.Selected != QStringLiteral("*")) {
                EXPECT_EQ(SelectedText(edit.Widget(*Window)).toStdString(), row.Selected.toStdString());
            }
            ExpectNoWindowCommand(edit, row.Name);
        }
}

TEST_F(EditingKeysTest, CtrlZUndoesTheLastTypingInEachEdit) {
    for (const TEdit& edit : Edits) {
        SCOPED_TRACE(edit.Name);
        OpenWithText(edit);
        QTest::keyClicks(edit.Widget(*Window), QStringLiteral(" gamma"));
        ASSERT_EQ(edit.Text(*Window), Before + QStringLiteral(" gamma"));
        QTest::keyClick(edit.Widget(*Window), Qt::Key_Z, Qt::ControlModifier);
        // How much one undo removes is not pinned down. The text must no longer be the full "alpha
        // beta gamma", and it must be a prefix of "alpha beta" or start with it. So "alpha beta
        // gam", "alpha beta" and even "" all pass.
        EXPECT_NE(edit.Text(*Window), Before + QStringLiteral(" gamma"));
        EXPECT_TRUE(Before.startsWith(edit.Text(*Window)) || edit.Text(*Window).startsWith(Before))
            << edit.Text(*Window).toStdString();
        ExpectNoWindowCommand(edit, "Ctrl+Z");
    }
}

// In another keyboard layout Qt matches the Ctrl+letters as the window's short-cuts before
// the edit sees the key: the short-cut still edits.
TEST_F(EditingKeysTest, AShortcutMatchedInAnotherLayoutStillEditsTheFocusedEdit) {
    // Finds the window's short-cut bound to Ctrl+key; returns nullptr when the window has none.
    const auto shortcutFor = [this](int key) -> QShortcut* {
        for (QShortcut* shortcut : Window->findChildren<QShortcut*>())
            if (shortcut->key() == QKeySequence(Qt::CTRL | key))
                return shortcut;
        return nullptr;
    };
    // Edits[0] is the typed reference, the GoEdit line edit.
    const TEdit& typedReference = Edits[0];
    OpenWithText(typedReference);
    QApplication::clipboard()->setText(Pasted);
    Select(typedReference, 6, 10);
    QShortcut* paste = shortcutFor(Qt::Key_V);
    ASSERT_NE(paste, nullptr);
    // Emitting activated() directly plays the case where Qt hands the key to the short-cut before
    // the focused edit sees it.
    emit paste->activated();
    EXPECT_EQ(Child<QLineEdit>(*Window, "GoEdit")->text().toStdString(), "alpha pasted");
    ExpectNoWindowCommand(typedReference, "Ctrl+V");

    QShortcut* cut = shortcutFor(Qt::Key_X);
    ASSERT_NE(cut, nullptr);
    // Selects "alpha" in "alpha pasted". The cut should leave " pasted" and put "alpha" on the
    // clipboard.
    Select(typedReference, 0, 5);
    emit cut->activated();
    EXPECT_EQ(Child<QLineEdit>(*Window, "GoEdit")->text().toStdString(), " pasted");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "alpha");
    ExpectNoWindowCommand(typedReference, "Ctrl+X");
}

TEST_F(EditingKeysTest, OverThePageTheSameKeysRunTheWindowCommands) {
    struct {
        const char* Name;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        // Reports whether the row's window command has taken effect.
        std::function<bool()> Happened;
    } const rows[] = {
        {"Ctrl+C copies the verses", Qt::Key_C, Qt::ControlModifier,
         [&] { return QApplication::clipboard()->text().contains(QStringLiteral("[John 2:1]")); }},
        {"Ctrl+Insert copies the verses", Qt::Key_Insert, Qt::ControlModifier,
         [&] { return QApplication::clipboard()->text().contains(QStringLiteral("[John 2:1]")); }},
        {"Ctrl+V opens the preview", Qt::Key_V, Qt::ControlModifier,
         [&] { return Fixture.PreviewVisible(); }},
        {"Ctrl+X goes to the next chapter", Qt::Key_X, Qt::ControlModifier,
         [&] { return Window->OpenModule().CurrentChapter == 3; }},
        {"Ctrl+Z goes to the previous chapter", Qt::Key_Z, Qt::ControlModifier,
         [&] { return Window->OpenModule().CurrentChapter == 1; }},
        {"Ctrl+A opens the address panel", Qt::Key_A, Qt::ControlModifier,
         [&] { return !Child<QFrame>(*Window, "AddressPanel")->isHidden(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // A preview left open by the Ctrl+V row is triggered again so that the next row starts
        // without it.
        if (Fixture.PreviewVisible())
            Fixture.Trigger("miPrintPreview");
        // Every row starts on chapter 2, so "next" is 3 and "previous" is 1, and "[John 2:1]" is
        // on the page.
        Window->ProcessCommand("go canon66 43 2");
        PressEscape(*Window);
        // Reset each time so that a copy made by an earlier row cannot satisfy the copy checks.
        QApplication::clipboard()->setText(Pasted);
        ASSERT_TRUE(ViewerOf(*Window)->hasFocus());
        // The effect must be absent before the key, or the EXPECT after it would prove nothing.
        ASSERT_FALSE(row.Happened());
        QTest::keyClick(ViewerOf(*Window), static_cast<Qt::Key>(row.Key), row.Modifiers);
        EXPECT_TRUE(row.Happened());
    }
}

} // namespace
} // namespace versaro
