// The keyboard: the menu's function keys, the window's Ctrl+letter keys (taken before the
// focused control; an edit's own editing keys are in editing_keys_test.cpp), tabs by
// Ctrl+Tab, letters typed over the page, the viewer's own keys, the preview's keys and the
// modifiers kept for mouse clicks.
#include "window_fixture.h"

#include "platform/html_viewer.h"
#include "reading_helpers.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace versaro {
namespace {

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One cross-reference, John 3:16 to James 1:1, for F8.
        Fixture.WriteProgramFile("xref.dat", std::string("\x2b\x03\x10\x2d\x01\x01", 6));
        // One bookmark, for Ctrl+B.
        Fixture.WriteConfigFile(BookmarksFile, "Someone's place $$$ go canon66 19 23\r\n");
        Window = &Fixture.Open();
        // Every dialog that the keys can raise is answered without showing it. Each answer counts
        // the request so that a row can tell whether its key asked for the dialog.
        AnswerDialog(*Window, &TDialogAnswers::Print, [this](QWidget*, QPrinter&) {
            ++PrintAsked;
            return false;
        });
        AnswerDialog(*Window, &TDialogAnswers::SaveFileName,
                     [this](QWidget*, const QString&, const QString&) {
                         ++SaveAsked;
                         return QString();
                     });
        AnswerDialog(*Window, &TDialogAnswers::OpenFileName,
                     [this](QWidget*, const QString&, const QString&) {
                         ++OpenAsked;
                         return QString();
                     });
        // A known clipboard text, so that Copied can tell a new copy from what was there before.
        QApplication::clipboard()->setText(QStringLiteral("before"));
    }

    // A key as a reader presses it: to the control that has the focus.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QWidget* focused = QApplication::focusWidget();
        // The key goes to whichever widget has focus, or to the window when nothing has it.
        QTest::keyClick(focused != nullptr ? focused : Window, static_cast<Qt::Key>(key), modifiers);
    }
    void Type(const QString& text) const {
        // Focus is read again for each character, because the first letter typed over the page
        // moves the focus into GoEdit.
        for (const QChar c : text) {
            QWidget* focused = QApplication::focusWidget();
            // Each character is sent through toLatin1, so Type is used only with plain ASCII text.
            QTest::keyClick(focused != nullptr ? focused : Window, c.toLatin1());
        }
    }
    void Show(const std::string& command) const {
        Window->ProcessCommand(command);
        // Opening a place leaves the viewer focused, which the keys that act over the page rely
        // on.
        ASSERT_TRUE(ViewerOf(*Window)->hasFocus()) << command;
    }
    QString Clipboard() const { return QApplication::clipboard()->text(); }
    // True only when the clipboard holds something other than the "before" text set for the test.
    bool Copied() const { return !Clipboard().isEmpty() && Clipboard() != QStringLiteral("before"); }
    bool DescribingBookmark() const {
        // The memo panel doubles as the bookmark editor, and its caption tells which one it is.
        return !Child<QFrame>(*Window, "MemoPanel")->isHidden() &&
               PanelCaption("MemoPanelLabel") == Fixture.Find<QAction>("miAddBookmark")->text();
    }
    // The caption a panel shows: which list or editor it is.
    QString PanelCaption(const char* label) const { return Child<QLabel>(*Window, label)->text(); }
    bool ListShown(const char* menuItem) const {
        // The history panel also lists bookmarks, so the label decides which list is shown.
        return Visible(Child<QFrame>(*Window, "HistoryPanel")) &&
               PanelCaption("HistoryPanelLabel") == Fixture.Find<QAction>(menuItem)->text();
    }
    int Chapter() const { return Window->OpenModule().CurrentChapter; }
    // Tests the widget's own hidden flag, regardless of whether its parents are shown.
    bool Visible(const QWidget* panel) const { return !panel->isHidden(); }

    TWindowFixture Fixture;
    TMainForm* Window = nullptr;
    int PrintAsked = 0;
    int SaveAsked = 0;
    int OpenAsked = 0;
};

// One row: a key, what the reader sees afterwards, and how to put the window back.
struct TKeyRow {
    const char* Name;
    int Key;
    Qt::KeyboardModifiers Modifiers;
    // Must be false before the key is pressed and true after it, so each row proves the key caused
    // the change.
    std::function<bool()> Happened;
};

TEST_F(KeyboardTest, EachKeyOfTheKeyMapDoesItsCommand) {
    // Chapter 2, so that next and previous chapter give 3 and 1.
    const std::string place = "go canon66 43 2";
    // Set before each key, so that the Ctrl+R row can tell that another passage was shown.
    std::string shown;
    const TKeyRow rows[] = {
        // The window's Ctrl+letters.
        {"Ctrl+B bookmark list", Qt::Key_B, Qt::ControlModifier, [&] { return ListShown("miBookmark"); }},
        {"Ctrl+C copy", Qt::Key_C, Qt::ControlModifier, [&] { return Copied(); }},
        {"Ctrl+D bookmark the passage", Qt::Key_D, Qt::ControlModifier, [&] { return DescribingBookmark(); }},
        {"Ctrl+F search panel", Qt::Key_F, Qt::ControlModifier,
         [&] { return Visible(Child<QFrame>(*Window, "SearchPanel")); }},
        {"Ctrl+G address panel", Qt::Key_G, Qt::ControlModifier,
         [&] { return Visible(Child<QFrame>(*Window, "AddressPanel")); }},
        {"Ctrl+H history", Qt::Key_H, Qt::ControlModifier, [&] { return ListShown("miHistory"); }},
        {"Ctrl+L recording", Qt::Key_L, Qt::ControlModifier,
         [&] { return Fixture.MessagesSeen.size() == 1; }},
        {"Ctrl+N new tab", Qt::Key_N, Qt::ControlModifier,
         [&] { return Child<QTabBar>(*Window, "MainTabs")->count() == 2; }},
        {"Ctrl+O open", Qt::Key_O, Qt::ControlModifier, [&] { return OpenAsked == 1; }},
        {"Ctrl+P print", Qt::Key_P, Qt::ControlModifier, [&] { return PrintAsked == 1; }},
        {"Ctrl+R random passage", Qt::Key_R, Qt::ControlModifier,
         [&] { return Window->ReaderSettings().LastAddress != shown; }},
        {"Ctrl+S save", Qt::Key_S, Qt::ControlModifier, [&] { return SaveAsked == 1; }},
        {"Ctrl+V preview", Qt::Key_V, Qt::ControlModifier, [&] { return Fixture.PreviewVisible(); }},
        {"Ctrl+X next chapter", Qt::Key_X, Qt::ControlModifier, [&] { return Chapter() == 3; }},
        {"Ctrl+Z previous chapter", Qt::Key_Z, Qt::ControlModifier, [&] { return Chapter() == 1; }},
        // The menu's function keys.
        {"F1 help", Qt::Key_F1, Qt::NoModifier, [&] { return Window->PageKindShown() == TPageKind::File; }},
        {"F2 address panel", Qt::Key_F2, Qt::NoModifier,
         [&] { return Visible(Child<QFrame>(*Window, "AddressPanel")); }},
        {"F3 search panel", Qt::Key_F3, Qt::NoModifier,
         [&] { return Visible(Child<QFrame>(*Window, "SearchPanel")); }},
        {"F4 new tab", Qt::Key_F4, Qt::NoModifier,
         [&] { return Child<QTabBar>(*Window, "MainTabs")->count() == 2; }},
        {"F5 copy", Qt::Key_F5, Qt::NoModifier, [&] { return Copied(); }},
        {"F6 bookmark list", Qt::Key_F6, Qt::NoModifier,
         [&] { return Visible(Child<QFrame>(*Window, "HistoryPanel")); }},
        {"Ctrl+F6 bookmark the passage", Qt::Key_F6, Qt::ControlModifier,
         [&] { return DescribingBookmark(); }},
        {"F7 memos", Qt::Key_F7, Qt::NoModifier, [&] { return Window->ReaderSettings().ShowMemos; }},
        {"F8 cross-references", Qt::Key_F8, Qt::NoModifier,
         [&] { return Window->ReaderSettings().ShowXrefs; }},
        {"F9 settings menu", Qt::Key_F9, Qt::NoModifier,
         [&] { return Child<QMenu>(*Window, "miOptions")->isVisible(); }},
        {"F10 history", Qt::Key_F10, Qt::NoModifier,
         [&] { return Visible(Child<QFrame>(*Window, "HistoryPanel")); }},
        {"Ctrl+F10 recording", Qt::Key_F10, Qt::ControlModifier,
         [&] { return Fixture.MessagesSeen.size() == 1; }},
        {"F11 print", Qt::Key_F11, Qt::NoModifier, [&] { return PrintAsked == 1; }},
        {"Ctrl+F11 preview", Qt::Key_F11, Qt::ControlModifier, [&] { return Fixture.PreviewVisible(); }},
        {"F12 save", Qt::Key_F12, Qt::NoModifier, [&] { return SaveAsked == 1; }},
        {"Ctrl+F12 open", Qt::Key_F12, Qt::ControlModifier, [&] { return OpenAsked == 1; }},
        {"Ctrl+F1 previous chapter", Qt::Key_F1, Qt::ControlModifier, [&] { return Chapter() == 1; }},
        {"Ctrl+F2 next chapter", Qt::Key_F2, Qt::ControlModifier, [&] { return Chapter() == 3; }},
    };
    for (const TKeyRow& row : rows) {
        SCOPED_TRACE(row.Name);
        // Each key starts from the same place, the viewer focused and nothing open.
        if (Fixture.PreviewVisible())
            Fixture.Trigger("miPrintPreview");
        // F9 leaves the options menu open, and it is closed here.
        Child<QMenu>(*Window, "miOptions")->hide();
        // F4 and Ctrl+N leave a second tab, and tabs are closed until one is left.
        while (Child<QTabBar>(*Window, "MainTabs")->count() > 1)
            ClickButton(*Window, "CloseButton");
        // Memos and cross-references are toggles, so they are switched back off for the F7 and F8
        // rows.
        if (Window->ReaderSettings().ShowMemos)
            Fixture.Trigger("miMemo");
        if (Window->ReaderSettings().ShowXrefs)
            Fixture.Trigger("miXref");
        // A message box took the window's activation with it.
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
        // The counters and the clipboard are reset so that each row's predicate sees only its own
        // key.
        Fixture.MessagesSeen.clear();
        PrintAsked = SaveAsked = OpenAsked = 0;
        QApplication::clipboard()->setText(QStringLiteral("before"));
        Show(place);
        // Escape closes any panel the previous key opened.
        PressEscape(*Window);
        shown = Window->ReaderSettings().LastAddress;
        ASSERT_FALSE(row.Happened()) << row.Name;

        Press(row.Key, row.Modifiers);
        EXPECT_TRUE(row.Happened()) << row.Name;
    }
}

TEST_F(KeyboardTest, CtrlLettersActWithCtrlAloneAndOtherModifiersLeaveTheCommandsAlone) {
    Show("go canon66 43 3");
    const std::string shown = Window->ReaderSettings().LastAddress;
    struct {
        int Key;
        Qt::KeyboardModifiers Modifiers;
    } const rows[] = {
        {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier},
        {Qt::Key_N, Qt::AltModifier},
        {Qt::Key_V, Qt::ShiftModifier},
        {Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier},
    };
    // Ctrl with Shift or Alt, and Alt or Shift alone, must not run the Ctrl+letter commands.
    for (const auto& row : rows) {
        // Escape closes the address panel that the previous row's letter opened.
        PressEscape(*Window);
        Press(row.Key, row.Modifiers);
        // The key combination is turned into text for the failure messages.
        const QString name = QKeySequence(row.Key | row.Modifiers.toInt()).toString();
        EXPECT_EQ(Clipboard(), QStringLiteral("before")) << name.toStdString();
        EXPECT_EQ(Window->ReaderSettings().LastAddress, shown) << name.toStdString();
        EXPECT_EQ(Child<QTabBar>(*Window, "MainTabs")->count(), 1) << name.toStdString();
        EXPECT_FALSE(Fixture.PreviewVisible()) << name.toStdString();
        // Over the page it is still a letter key: the address panel opens.
        EXPECT_TRUE(Visible(Child<QFrame>(*Window, "AddressPanel"))) << name.toStdString();
    }
    // Ctrl with a letter outside the table passes on to a focused edit.
    Child<QLineEdit>(*Window, "GoEdit")->setText(QStringLiteral("Jn 3:16"));
    Child<QLineEdit>(*Window, "GoEdit")->setFocus();
    Child<QLineEdit>(*Window, "GoEdit")->setCursorPosition(0);
    // Ctrl+Shift+Q goes to the edit unchanged: the panel stays open and the text is not altered.
    Press(Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Visible(Child<QFrame>(*Window, "AddressPanel")));
    EXPECT_EQ(Child<QLineEdit>(*Window, "GoEdit")->text(), QStringLiteral("Jn 3:16"));
}

TEST_F(KeyboardTest, CtrlAOpensTheAddressPanelOverThePageAndSelectsAllInAnEdit) {
    Show("go canon66 43 3");
    // Over the page, Ctrl+A opens the address panel and moves focus into its edit.
    Press(Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(Visible(Child<QFrame>(*Window, "AddressPanel")));
    ASSERT_TRUE(Child<QLineEdit>(*Window, "GoEdit")->hasFocus());

    Child<QLineEdit>(*Window, "GoEdit")->setText(QStringLiteral("Jn 3:16"));
    Child<QLineEdit>(*Window, "GoEdit")->setCursorPosition(2);
    // Inside the edit, Ctrl+A selects the whole text instead.
    Press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(Visible(Child<QFrame>(*Window, "AddressPanel")));
    EXPECT_EQ(Child<QLineEdit>(*Window, "GoEdit")->selectedText(), QStringLiteral("Jn 3:16"));
}

TEST_F(KeyboardTest, CtrlTabGoesRoundTheTabsBothWays) {
    Show("go canon66 43 1");
    // F4 opens a new tab, giving three tabs that show chapters 1, 2 and 3.
    Press(Qt::Key_F4);
    Show("go canon66 43 2");
    Press(Qt::Key_F4);
    Show("go canon66 43 3");
    ASSERT_EQ(Child<QTabBar>(*Window, "MainTabs")->count(), 3);
    ASSERT_EQ(Child<QTabBar>(*Window, "MainTabs")->currentIndex(), 2);

    // Going forward from the last tab wraps round to the first.
    const int forward[] = {0, 1, 2, 0};
    for (const int expected : forward) {
        Press(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(Child<QTabBar>(*Window, "MainTabs")->currentIndex(), expected);
        // Tab i shows chapter i + 1, so the chapter proves the page switched with the tab.
        EXPECT_EQ(Chapter(), expected + 1);
    }
    // Going backward from the first tab wraps round to the last.
    const int backward[] = {2, 1, 0, 2};
    for (const int expected : backward) {
        // Qt names Shift+Tab Backtab.
        Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Child<QTabBar>(*Window, "MainTabs")->currentIndex(), expected);
        EXPECT_EQ(Chapter(), expected + 1);
    }
    // Shift decides the direction even when the key code is Tab: from tab 2 this moves back to 1.
    Press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Child<QTabBar>(*Window, "MainTabs")->currentIndex(), 1);

    // While the tabs are off (a search runs), Ctrl+Tab does nothing.
    Child<QTabBar>(*Window, "MainTabs")->setEnabled(false);
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Child<QTabBar>(*Window, "MainTabs")->currentIndex(), 1);
    EXPECT_EQ(Chapter(), 2);
}

TEST_F(KeyboardTest, TypingAReferenceOverThePageGoesThere) {
    Show("go ntonly 1 1");
    // The reader clicks into the page first.
    QTest::mouseClick(ViewerOf(*Window)->viewport(), Qt::LeftButton, {}, QPoint(200, 200));
    Type(QStringLiteral("rom 8:28"));
    // The first letter opens the panel, and every letter lands in GoEdit.
    ASSERT_TRUE(Visible(Child<QFrame>(*Window, "AddressPanel")));
    EXPECT_EQ(Child<QLineEdit>(*Window, "GoEdit")->text(), QStringLiteral("rom 8:28"));
    Press(Qt::Key_Return);
    EXPECT_TRUE(StartsWith(Window->ReaderSettings().LastAddress, "go ntonly 6 8 28"))
        << Window->ReaderSettings().LastAddress;
    // Enter goes to the reference, hides the panel and gives the focus back to the viewer.
    EXPECT_TRUE(Child<QFrame>(*Window, "AddressPanel")->isHidden());
    EXPECT_TRUE(ViewerOf(*Window)->hasFocus());

    // The second reference replaces the first.
    Type(QStringLiteral("Acts 2"));
    EXPECT_EQ(Child<QLineEdit>(*Window, "GoEdit")->text(), QStringLiteral("Acts 2"));
    Press(Qt::Key_Return);
    EXPECT_TRUE(StartsWith(Window->ReaderSettings().LastAddress, "go ntonly 5 2"))
        << Window->ReaderSettings().LastAddress;
}

TEST_F(KeyboardTest, ALetterOfAnotherAlphabetOverThePageStartsTheReferenceToo) {
    Show("go canon66 43 1");
    // A Cyrillic key: its key code is the letter itself, not one of A to Z.
    const QString first = QString::fromUtf8("И");
    // Sent with its text and Shift, as a capital letter typed on a Cyrillic layout.
    QTest::sendKeyEvent(QTest::Click, ViewerOf(*Window), static_cast<Qt::Key>(first[0].unicode()), first,
                        Qt::ShiftModifier);
    ASSERT_TRUE(Child<QLineEdit>(*Window, "GoEdit")->hasFocus());
    EXPECT_EQ(Child<QLineEdit>(*Window, "GoEdit")->text(), first);
    // The second letter reaches the edit as text only, with no key code.
    QTest::sendKeyEvent(QTest::Click, Child<QLineEdit>(*Window, "GoEdit"), Qt::Key_unknown,
                        QString::fromUtf8("н"), Qt::NoModifier);
    Type(QStringLiteral(" 3:16"));
    Press(Qt::Key_Return);
    EXPECT_TRUE(StartsWith(Window->ReaderSettings().LastAddress, "go canon66 43 3 16"))
        << Window->ReaderSettings().LastAddress;
}

TEST_F(KeyboardTest, AReferenceStartingWithADigitTypedOverThePageKeepsItsDigit) {
    const struct {
        const char* Typed;
        const char* Shown; // the start of the command shown
    } rows[] = {
        {"1Jn 1:2", "go other66 62 1 2"},
        {"2Co 1:2", "go other66 47 1 2"},
        {"2Ki 2", "go other66 12 2 "},
    };
    for (const auto& row : rows) {
        // Each row starts from John 3 with the viewer focused.
        Show("go other66 43 3");
        Type(QString::fromLatin1(row.Typed));
        ASSERT_TRUE(Visible(Child<QFrame>(*Window, "AddressPanel"))) << row.Typed;
        EXPECT_EQ(Child<QLineEdit>(*Window, "GoEdit")->text().toStdString(), row.Typed);
        Press(Qt::Key_Return);
        EXPECT_TRUE(StartsWith(Window->ReaderSettings().LastAddress, row.Shown))
            << row.Typed << ": " << Window->ReaderSettings().LastAddress;
    }
}

TEST_F(KeyboardTest, OnlyLettersAndDigitsOverThePageOpenTheAddressPanel) {
    Show("go canon66 43 3");
    // Punctuation, Space, an arrow key and an unused function key leave the panel hidden.
    for (const int key : {int(Qt::Key_Exclam), int(Qt::Key_Space), int(Qt::Key_Down), int(Qt::Key_F13)}) {
        Press(key);
        EXPECT_TRUE(Child<QFrame>(*Window, "AddressPanel")->isHidden()) << key;
    }
    // Outside the viewer a letter goes to its control.
    Press(Qt::Key_F3);
    // F3 opens the search panel and focuses its combo box.
    ASSERT_TRUE(Child<QComboBox>(*Window, "SearchCB")->hasFocus());
    Type(QStringLiteral("love"));
    EXPECT_EQ(Child<QComboBox>(*Window, "SearchCB")->currentText(), QStringLiteral("love"));
    // Letters typed there stay in the search text and do not open the address panel.
    EXPECT_TRUE(Child<QFrame>(*Window, "AddressPanel")->isHidden());
}

TEST_F(KeyboardTest, PanelFieldsSelectTheirTextWhenTheyTakeTheFocus) {
    Show("go canon66 43 3");
    Child<QLineEdit>(*Window, "GoEdit")->setText(QStringLiteral("Jn 3:16"));
    // F2 opens the panel and selects GoEdit's existing text.
    Press(Qt::Key_F2);
    EXPECT_EQ(Child<QLineEdit>(*Window, "GoEdit")->selectedText(), QStringLiteral("Jn 3:16"));
    // Through the panel's own controls and back by the Tab key.
    Child<QComboBox>(*Window, "BookComboBox")->setFocus();
    // The selection is cleared first, so that the check below shows Tab focus selects the text
    // again.
    Child<QLineEdit>(*Window, "GoEdit")->deselect();
    Child<QLineEdit>(*Window, "GoEdit")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Child<QLineEdit>(*Window, "GoEdit")->selectedText(), QStringLiteral("Jn 3:16"));
    Press(Qt::Key_Escape);

    Child<QComboBox>(*Window, "SearchCB")->setEditText(QStringLiteral("light"));
    // F3 does the same for the search text, and typing then replaces the selection.
    Press(Qt::Key_F3);
    EXPECT_EQ(Child<QComboBox>(*Window, "SearchCB")->lineEdit()->selectedText(), QStringLiteral("light"));
    Type(QStringLiteral("dark"));
    EXPECT_EQ(Child<QComboBox>(*Window, "SearchCB")->currentText(), QStringLiteral("dark"));
}

TEST_F(KeyboardTest, EscHidesThePanelAndEnterFindsOrOpensTheChosenEntry) {
    Show("go canon66 43 2");
    Show("go canon66 43 3");
    Press(Qt::Key_F3);
    // Escape hides the panel and returns the focus to the viewer.
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Child<QFrame>(*Window, "SearchPanel")->isHidden());
    EXPECT_TRUE(ViewerOf(*Window)->hasFocus());

    Press(Qt::Key_F10);
    ASSERT_TRUE(Visible(Child<QFrame>(*Window, "HistoryPanel")));
    Child<QListWidget>(*Window, "HistoryLB")->setCurrentRow(1); // John 2
    // Enter opens the chosen entry and hides the panel.
    Press(Qt::Key_Return);
    EXPECT_TRUE(Child<QFrame>(*Window, "HistoryPanel")->isHidden());
    EXPECT_EQ(Chapter(), 2);

    Press(Qt::Key_F3);
    // The number of remembered searches before Enter.
    const int searches = Child<QComboBox>(*Window, "SearchCB")->count();
    Child<QComboBox>(*Window, "SearchCB")->setEditText(QStringLiteral("Nicodemus"));
    Press(Qt::Key_Return);
    // One new remembered search shows that Enter ran the search.
    EXPECT_EQ(Child<QComboBox>(*Window, "SearchCB")->count(),
              searches + 1); // the search ran and is remembered
}

TEST_F(KeyboardTest, BackspaceGoesBackAndRebuildsASinglePage) {
    Show("go canon66 43 2");
    Show("go canon66 43 3");
    // Backspace goes back to chapter 2, and Alt+Left, going back again, returns to chapter 3.
    Press(Qt::Key_Backspace);
    EXPECT_EQ(Chapter(), 2);
    Press(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(Chapter(), 3);

    // With one entry the page shown is built again.
    const std::string only = Window->HistoryEntries().FromNewest(0);
    Fixture.Close();
    Fixture.WriteConfigFile("versaro_history_tester.ini", only + "\r\n");
    Fixture.WriteConfigFile("versaro.ini", "tester.LastAddress = " + only + "\r\n");
    Window = &Fixture.Open();
    ASSERT_EQ(Window->HistoryEntries().Count(), 1);
    // Replaces the viewer's content directly, so the check below can show that Backspace reloaded
    // the page.
    ViewerOf(*Window)->LoadText("<html><body>stale</body></html>");
    // With a single entry, Backspace builds the shown place again and adds nothing to the history.
    Press(Qt::Key_Backspace);
    EXPECT_EQ(Chapter(), 3);
    EXPECT_FALSE(Fixture.ViewerText().contains(QStringLiteral("stale")));
    EXPECT_EQ(Window->HistoryEntries().Count(), 1);
}

TEST_F(KeyboardTest, CtrlInsertCopiesFromTheViewer) {
    Show("go canon66 43 3");
    Press(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_TRUE(Copied());
}

TEST_F(KeyboardTest, PlusAndMinusChangeThePageFontWithinItsLimits) {
    Show("go canon66 43 3");
    const int size = ViewerOf(*Window)->DefFontSize;
    // Each "+" raises the size by 1, so two presses give size + 2.
    Type(QStringLiteral("++"));
    EXPECT_EQ(ViewerOf(*Window)->DefFontSize, size + 2);
    // The viewer's document font follows the stored size.
    EXPECT_EQ(ViewerOf(*Window)->document()->defaultFont().pointSize(), size + 2);
    Type(QStringLiteral("-"));
    EXPECT_EQ(ViewerOf(*Window)->DefFontSize, size + 1);

    // Held down past either end, the size stops there.
    Type(QString(TReaderSettings::MaxFontSize, QLatin1Char('-')));
    EXPECT_EQ(ViewerOf(*Window)->DefFontSize, TReaderSettings::MinFontSize);
    Type(QString(TReaderSettings::MaxFontSize, QLatin1Char('+')));
    EXPECT_EQ(ViewerOf(*Window)->DefFontSize, TReaderSettings::MaxFontSize);
    // "+" and "-" change the font and do not open the address panel.
    EXPECT_TRUE(Child<QFrame>(*Window, "AddressPanel")->isHidden());
}

TEST_F(KeyboardTest, PreviewTakesEveryKeyWhereverItArrives) {
    Show("go canon66 43 3");
    Press(Qt::Key_F11, Qt::ControlModifier);
    ASSERT_TRUE(Fixture.PreviewVisible());
    const int tabs = Child<QTabBar>(*Window, "MainTabs")->count();

    // Keys reaching the window itself rather than the sheet.
    for (const int key : {int(Qt::Key_A), int(Qt::Key_Tab), int(Qt::Key_F1), int(Qt::Key_Backspace)})
        QTest::keyClick(Window, static_cast<Qt::Key>(key));
    QTest::keyClick(Window, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(Window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(Fixture.PreviewVisible());
    EXPECT_TRUE(Child<QFrame>(*Window, "AddressPanel")->isHidden());
    EXPECT_EQ(Child<QTabBar>(*Window, "MainTabs")->count(), tabs);
    // None of the keys reached the commands: no panel, no new tab, and the chapter is still shown.
    EXPECT_EQ(Window->PageKindShown(), TPageKind::Chapter);

    // Escape closes the preview.
    QTest::keyClick(Window, Qt::Key_Escape);
    EXPECT_FALSE(Fixture.PreviewVisible());
    Press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(Fixture.PreviewVisible());
    // Ctrl+V toggles the preview, so a second press sent to the window closes it.
    QTest::keyClick(Window, Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(Fixture.PreviewVisible());
}

TEST_F(KeyboardTest, ShiftHeldWhileClickingALinkOpensItInANewTab) {
    // The link's href is a window command, not a file.
    Fixture.WriteProgramFile("pages/links.htm",
                             "<title>Links</title><p><a href=\"go canon66 43 3\">John three</a>");
    const std::string links = "file " + Fixture.ProgramFolder() + "pages/links.htm $$$Links";
    Show(links);

    // The Shift press reaches the viewer before the click.
    QTest::keyPress(ViewerOf(*Window), Qt::Key_Shift, Qt::ShiftModifier);
    // The click reports the Shift held, as the system's mouse events do.
    ASSERT_TRUE(ClickLink(*Window, QStringLiteral("John three"), Qt::ShiftModifier));
    QTest::keyRelease(ViewerOf(*Window), Qt::Key_Shift, Qt::ShiftModifier); // X reports Shift still held
    // The link opens in a second tab.
    ASSERT_EQ(Child<QTabBar>(*Window, "MainTabs")->count(), 2);
    EXPECT_EQ(Chapter(), 3);

    // Without Shift the link opens in the same tab.
    Show(links);
    ASSERT_TRUE(ClickLink(*Window, QStringLiteral("John three")));
    // A plain click opens the chapter in the same tab, so the count stays at 2.
    EXPECT_EQ(Child<QTabBar>(*Window, "MainTabs")->count(), 2);
    EXPECT_EQ(Window->PageKindShown(), TPageKind::Chapter);
}

TEST_F(KeyboardTest, AShiftLetGoInsideAMenuLeavesTheNextPlainClickInItsTab) {
    Fixture.WriteProgramFile("pages/links.htm",
                             "<title>Links</title><p><a href=\"go canon66 43 3\">John three</a>");
    Show("file " + Fixture.ProgramFolder() + "pages/links.htm $$$Links");

    // Shift goes down over the page and comes up while a menu has the keyboard: the window
    // sees the press but not the release.
    QTest::keyPress(ViewerOf(*Window), Qt::Key_Shift, Qt::ShiftModifier);
    auto* menu = Fixture.Find<QMenu>("miFile");
    // The menu takes the keyboard while it is shown.
    menu->popup(Window->mapToGlobal(QPoint(10, 10)));
    // Waits until the menu is on screen, so the release below goes to the menu.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::keyRelease(menu, Qt::Key_Shift, Qt::ShiftModifier);
    menu->hide();

    ASSERT_TRUE(ClickLink(*Window, QStringLiteral("John three")));
    // Although the window never saw Shift come up, the plain click opens the link in the same tab.
    EXPECT_EQ(Child<QTabBar>(*Window, "MainTabs")->count(), 1);
    EXPECT_EQ(Window->PageKindShown(), TPageKind::Chapter);
    EXPECT_EQ(Chapter(), 3);
}

} // namespace
} // namespace versaro
