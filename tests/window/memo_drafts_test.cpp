// A memo or a bookmark description being typed is never lost: when the editor closes without
// OK (a click on the page, another panel's key), the text waits in memory for the editor to
// open again on the same verse or bookmark; Esc and Cancel drop it, and nothing reaches the
// list files before OK.
#include "study_helpers.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace versaro {
namespace {

// The editor on the verse holding text: the memo, or a new bookmark.
struct TEditor {
    const char* Name;
    const char* Item; // the context menu's item that opens it
    QString Original; // what it shows on that verse before anything is typed
};

const TEditor Editors[] = {
    {"memo", "miAddMemo", QString()},
    {"bookmark description", "miAddBookmark", QStringLiteral("John 3:3 the good Shepherd knows the ...")},
};

// A way the editor loses the focus without OK; what was typed then.
struct TLeaving {
    const char* Name;
    std::function<void(TMainForm&)> Leave;
    QString Added; // what the keys added to the typed text on the way
};

void ClickOnThePage(TMainForm& window) {
    QTest::mouseClick(ViewerOf(window)->viewport(), Qt::LeftButton, Qt::NoModifier,
                      PointOf(window, PagePosition(window, QStringLiteral("small bird"))));
}

const TLeaving Leavings[] = {
    {"a click on the page", ClickOnThePage, QString()},
    {"Ctrl+V, then a click on the page",
     [](TMainForm& window) {
         QTest::keyClick(Child<QPlainTextEdit>(window, "Memo1"), Qt::Key_V, Qt::ControlModifier);
         ASSERT_FALSE(
             Child<QFrame>(window, "MemoPanel")->isHidden()); // Ctrl+V pasted, the editor is still open
         ClickOnThePage(window);
     },
     QStringLiteral("pasted")},
    {"the search panel's key F3",
     [](TMainForm& window) { QTest::keyClick(Child<QPlainTextEdit>(window, "Memo1"), Qt::Key_F3); },
     QString()},
    {"the address panel's key Ctrl+G",
     [](TMainForm& window) {
         QTest::keyClick(Child<QPlainTextEdit>(window, "Memo1"), Qt::Key_G, Qt::ControlModifier);
     },
     QString()},
};

class MemoDraftsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Window = &Fixture.Open();
        Window->ProcessCommand("go other66 43 3");
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
    }

    // The editor opened as a reader does; an editor open before closes unstored.
    void OpenOn(const TEditor& editor, const char* verseText) {
        RightClickOn(*Window, QString::fromUtf8(verseText));
        ChooseFromContextMenu(*Window, editor.Item);
        ASSERT_FALSE(Child<QFrame>(*Window, "MemoPanel")->isHidden()) << editor.Name;
        ASSERT_TRUE(Child<QPlainTextEdit>(*Window, "Memo1")->hasFocus()) << editor.Name;
    }
    // Types at the end of what the editor shows, as a reader does.
    void TypeAtEnd(const QString& text) {
        Child<QPlainTextEdit>(*Window, "Memo1")->moveCursor(QTextCursor::End);
        QTest::keyClicks(Child<QPlainTextEdit>(*Window, "Memo1"), text);
    }
    std::string Shown() const { return Child<QPlainTextEdit>(*Window, "Memo1")->toPlainText().toStdString(); }
    // Neither list file holds what was typed.
    void ExpectNothingStored(const QString& typed) const {
        for (const char* file : {"versaro_memos_tester.ini", "versaro_bookmarks_tester.ini"})
            if (Fixture.ConfigFileExists(file)) {
                EXPECT_EQ(Fixture.ReadConfigFile(file).find(typed.toStdString()), std::string::npos) << file;
            }
        EXPECT_EQ(Window->Memos().Count(), 0);
        EXPECT_EQ(Window->Bookmarks().Count(), 0);
    }

    TWindowFixture Fixture;
    TMainForm* Window = nullptr;
};

TEST_F(MemoDraftsTest, TextLeftInTheEditorComesBackWhenItOpensAgainAndEscDropsIt) {
    for (const TEditor& editor : Editors)
        for (const TLeaving& leaving : Leavings) {
            SCOPED_TRACE(std::string(editor.Name) + ", " + leaving.Name);
            OpenOn(editor, "good Shepherd");
            ASSERT_EQ(Shown(), editor.Original.toStdString());
            TypeAtEnd(QStringLiteral(" my words"));
            const QString typed = editor.Original + QStringLiteral(" my words") + leaving.Added;

            leaving.Leave(*Window);
            EXPECT_TRUE(Child<QFrame>(*Window, "MemoPanel")->isHidden());
            ExpectNothingStored(QStringLiteral("my words"));

            OpenOn(editor, "good Shepherd");
            EXPECT_EQ(Shown(), typed.toStdString());
            // Esc drops it: the editor opens on what was stored before.
            QTest::keyClick(Child<QPlainTextEdit>(*Window, "Memo1"), Qt::Key_Escape);
            EXPECT_TRUE(Child<QFrame>(*Window, "MemoPanel")->isHidden());
            OpenOn(editor, "good Shepherd");
            EXPECT_EQ(Shown(), editor.Original.toStdString());
            Child<QPushButton>(*Window, "MemoCancelButton")->click();
            ExpectNothingStored(QStringLiteral("my words"));
        }
}

TEST_F(MemoDraftsTest, CancelDropsTheTextAndOkStoresItOnce) {
    for (const TEditor& editor : Editors) {
        SCOPED_TRACE(editor.Name);
        OpenOn(editor, "good Shepherd");
        TypeAtEnd(QStringLiteral(" cancelled"));
        ClickOnThePage(*Window);
        OpenOn(editor, "good Shepherd");
        Child<QPushButton>(*Window, "MemoCancelButton")->click();
        OpenOn(editor, "good Shepherd");
        EXPECT_EQ(Shown(), editor.Original.toStdString());

        TypeAtEnd(QStringLiteral(" kept"));
        ClickOnThePage(*Window);
        OpenOn(editor, "good Shepherd");
        ClickMemoOK(*Window);
        // Stored: the editor opens on the stored text, no draft is left over it.
        OpenOn(editor, "good Shepherd");
        if (editor.Item == std::string("miAddMemo"))
            EXPECT_EQ(Shown(), (editor.Original + QStringLiteral(" kept")).trimmed().toStdString());
        else
            EXPECT_EQ(Shown(), editor.Original.toStdString()); // a new bookmark starts anew
        Child<QPushButton>(*Window, "MemoCancelButton")->click();
    }
    EXPECT_EQ(Window->Memos().Count(), 1);
    EXPECT_EQ(Window->Bookmarks().Count(), 1);
}

TEST_F(MemoDraftsTest, EachVerseKeepsItsOwnDraft) {
    const TEditor& memo = Editors[0];
    OpenOn(memo, "good Shepherd");
    TypeAtEnd(QStringLiteral("on the third verse"));
    ClickOnThePage(*Window);
    OpenOn(memo, "small bird");
    EXPECT_EQ(Shown(), "");
    TypeAtEnd(QStringLiteral("on the second verse"));
    ClickOnThePage(*Window);

    OpenOn(memo, "good Shepherd");
    EXPECT_EQ(Shown(), "on the third verse");
    ClickOnThePage(*Window);
    OpenOn(memo, "small bird");
    EXPECT_EQ(Shown(), "on the second verse");
    // The same verse in another chapter is another verse.
    ClickOnThePage(*Window);
    Window->ProcessCommand("go other66 43 2");
    OpenOn(memo, "wind moved");
    EXPECT_EQ(Shown(), "");
}

} // namespace
} // namespace versaro
