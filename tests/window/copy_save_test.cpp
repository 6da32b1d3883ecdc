// Copying verses and selections to the clipboard, saving the page, opening a file and the
// help page, driven through the menu, the toolbar and the viewer's selection.
#include "reading_helpers.h"
#include "study_helpers.h"
#include "window_fixture.h"

#include "engine/string_procs.h"
#include "platform/html_viewer.h"
#include "platform/page_charset.h"
#include "platform/text_convert.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QToolButton>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace versaro {
namespace {

std::string ReadFile(const QString& name) {
    // The whole file is read as raw bytes, with the name in the local file encoding. A file that
    // cannot be opened gives an empty string.
    std::ifstream in(QFile::encodeName(name).toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class CopySaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        Window = &Fixture.Open();
        // "before" lets a test tell whether a copy left the clipboard untouched.
        QApplication::clipboard()->setText(QStringLiteral("before"));
    }

    void Show(const std::string& command) { Window->ProcessCommand(command); }
    static QString Clipboard() { return QApplication::clipboard()->text(); }
    // Selects the viewer's text from the first occurrence of from to the end of the first
    // occurrence of to after it, as a reader drags the mouse.
    void Select(const QString& from, const QString& to, bool backwards = false) {
        // The search for "to" starts at "from", so "to" must come after it.
        const QString text = ViewerOf(*Window)->document()->toPlainText();
        const int start = static_cast<int>(text.indexOf(from));
        const int end = static_cast<int>(text.indexOf(to, start) + to.size());
        ASSERT_GE(start, 0);
        ASSERT_GT(end, start);
        QTextCursor cursor(ViewerOf(*Window)->document());
        // Backwards puts the anchor at the end and the cursor at the start. The text selected is
        // the same, only its direction differs.
        cursor.setPosition(backwards ? end : start);
        cursor.setPosition(backwards ? start : end, QTextCursor::KeepAnchor);
        ViewerOf(*Window)->setTextCursor(cursor);
    }

    TWindowFixture Fixture;
    TMainForm* Window = nullptr;
};

// --- Copy

TEST_F(CopySaveTest, CopyWithoutSelectionTakesTheShownVersesWithTheirReference) {
    struct TCase {
        const char* Command;
        QString Expected;
    };
    const TCase cases[] = {
        {"go other66 43 3 3 4",
         QStringLiteral(" 3 John 3:3 the good Shepherd knows the way [John 3:3] 4 John 3:4 "
                        "bright stars rose over the silent hills [John 3:4] (John 3:3,4)")},
        // Tags go, the Cyrillic text is Unicode on the clipboard.
        {"go canon66 1 1 1 2",
         QStringLiteral(
             " 1 Бытие 1:1 В начале этого образца был создан свет [Gen 1:1] 2 Бытие 1:2 поле зелёное "
             "лежало под небом [Gen 1:2] (Бытие 1:1,2)")},
    };
    for (const TCase& test : cases) {
        Show(test.Command);
        Fixture.Trigger("miCopy");
        EXPECT_EQ(Clipboard(), test.Expected) << test.Command;
    }
}

TEST_F(CopySaveTest, CopyOfAWholeChapterEndsWithTheRangeReference) {
    Show("go other66 43 3 4 9");
    // Six verses, 4 to 9, end with the range "4-9". The toolbar button works like the menu item.
    Child<QToolButton>(*Window, "CopyButton")->click();

    const QString text = Clipboard();
    EXPECT_TRUE(text.startsWith(QStringLiteral(" 4 John 3:4 "))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("[John 3:9] (John 3:4-9)"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("3:10")));
    // The whole passage is copied as one line, with no line breaks.
    EXPECT_FALSE(text.contains(QLatin1Char('\n')));
}

TEST_F(CopySaveTest, SelectionOnAChapterPageIsCopiedAsOneLine) {
    Show("go other66 43 3");
    for (const bool backwards : {false, true}) {
        // The clipboard is reset on each pass, so the backwards pass cannot pass on the forwards
        // copy.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        Select(QStringLiteral("knows the way"), QStringLiteral("bright stars"), backwards);
        Fixture.Trigger("miCopy");
        // On a chapter page the selection keeps its verse markers and is joined into one line.
        EXPECT_EQ(Clipboard(), QStringLiteral("knows the way [John 3:3] 4 John 3:4 bright stars"));
    }
}

TEST_F(CopySaveTest, SelectionOnAFilePageKeepsItsLineBreaks) {
    Fixture.WriteProgramFile("pages/letter.htm",
                             "<title>Letter</title><p>Dear friend,<p>the garden is green.");
    Show("file " + Fixture.ProgramFolder() + "pages/letter.htm $$$Letter");
    Select(QStringLiteral("Dear"), QStringLiteral("garden"));
    Fixture.Trigger("miCopySelection");

    // On a file page, the paragraph between the two words becomes a line break.
    EXPECT_EQ(Clipboard(), QStringLiteral("Dear friend,\nthe garden"));
}

TEST_F(CopySaveTest, CopyWithoutSelectionOnAFilePageLeavesTheClipboard) {
    Fixture.WriteProgramFile("pages/letter.htm", "<title>Letter</title><p>Dear friend,");
    Show("file " + Fixture.ProgramFolder() + "pages/letter.htm $$$Letter");
    Fixture.Trigger("miCopy");

    // With nothing selected on a file page there is nothing to copy, and "before" stays.
    EXPECT_EQ(Clipboard(), QStringLiteral("before"));
}

TEST_F(CopySaveTest, ContextMenuCopiesTheVerseAndThePassageItFound) {
    Show("go other66 43 3");
    // Verses 3 and 4 selected, and a right click on verse 16.
    Select(QStringLiteral("3 John 3:3 "), QStringLiteral("4 John 3:4 "));
    RightClickOn(*Window, QStringLiteral("John 3:16 "));
    CloseContextMenu(*Window);

    Fixture.Trigger("miCopyVerse");
    EXPECT_TRUE(Clipboard().startsWith(QStringLiteral(" 16 John 3:16 "))) << Clipboard().toStdString();
    EXPECT_TRUE(Clipboard().endsWith(QStringLiteral("[John 3:16] (John 3:16)"))) << Clipboard().toStdString();

    Fixture.Trigger("miCopyPassage");
    // The passage copy is the same text as copying the page of verses 3 to 4 in the first test.
    EXPECT_EQ(Clipboard(), QStringLiteral(" 3 John 3:3 the good Shepherd knows the way [John 3:3] 4 John 3:4 "
                                          "bright stars rose over the silent hills [John 3:4] (John 3:3,4)"));
}

// --- Save

class SaveTest : public CopySaveTest {
protected:
    void SetUp() override {
        CopySaveTest::SetUp();
        // The save dialog is answered here: its proposed name and filter are recorded, and Chosen
        // is returned. An empty Chosen stands for Cancel.
        AnswerDialog(*Window, &TDialogAnswers::SaveFileName,
                     [this](QWidget*, const QString& initial, const QString& filter) {
                         Proposed << initial;
                         Filters << filter;
                         return Chosen;
                     });
    }
    std::string PageBytes() const {
        // Each page line ends with CR LF. These are the bytes the saved file must hold after the
        // charset declaration.
        std::string bytes;
        for (const std::string& line : Window->PageText())
            bytes += line + "\r\n";
        return bytes;
    }

    // QTemporaryDir removes the folder and its files when the test ends.
    QTemporaryDir Target;
    QString Chosen;
    QStringList Proposed;
    QStringList Filters;
};

TEST_F(SaveTest, SavedFileHoldsThePageBytesUnderTheProposedName) {
    Show("go canon66 1 1 1 2"); // a Windows-1251 page
    Chosen = Target.filePath(QStringLiteral("genesis.htm"));
    Fixture.Trigger("miSave");

    ASSERT_EQ(Proposed.size(), 1);
    // The title's colon becomes a blank; the folder is the home folder at first.
    EXPECT_EQ(Proposed[0], QDir::homePath() + QStringLiteral("/Бытие 1 1,2.htm"));
    EXPECT_TRUE(Filters[0].contains(QStringLiteral("*.htm")));
    const std::string saved = ReadFile(Chosen);
    // The page's bytes, with their code page named first for any browser that opens them.
    EXPECT_EQ(saved, DeclareCharset(PageBytes(), 204));
    // rfind with position 0 finds the line only at the very start of the file.
    EXPECT_EQ(
        saved.rfind("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">", 0), 0u);
    EXPECT_NE(saved.find("\xC1\xFB\xF2\xE8\xE5 1:1"), std::string::npos); // "Бытие" in Windows-1251
    EXPECT_TRUE(Fixture.MessagesSeen.isEmpty());
}

TEST_F(SaveTest, NextSaveProposesTheLastFolderAndShutDownKeepsIt) {
    Show("go other66 43 3 16 18");
    Chosen = Target.filePath(QStringLiteral("first.htm"));
    Child<QToolButton>(*Window, "SaveButton")->click();
    Show("go other66 43 2");
    Chosen = Target.filePath(QStringLiteral("second.htm"));
    Fixture.Trigger("miSave");

    ASSERT_EQ(Proposed.size(), 2);
    // The second save proposes the folder of the first save, with a name made from the new page's
    // title.
    EXPECT_EQ(Proposed[1], Target.path() + QStringLiteral("/John 2.htm"));
    EXPECT_EQ(ReadFile(Chosen), DeclareCharset(PageBytes(), 0));
    Fixture.Close();
    // On close, the folder is stored converted by QToAnsi and ends with a slash.
    EXPECT_EQ(Fixture.SettingsValue(".SaveDirectory"), QToAnsi(Target.path()) + "/");
}

TEST_F(SaveTest, AFolderOfAnyLettersIsRememberedAndTheOpenDialogStartsThere) {
    struct {
        const char* Folder;
        std::string Stored; // in the Windows-1251 settings file, after the temporary folder
    } const rows[] = {
        {"Téléchargements", "T&#233;l&#233;chargements/"},
        {"Документы", "\xC4\xEE\xEA\xF3\xEC\xE5\xED\xF2\xFB/"},
        {"Λόγος", "&#923;&#972;&#947;&#959;&#962;/"},
        {"a $$$ b & c", "a $$$ b &#38; c/"},
    };
    for (const auto& row : rows) {
        const QString folder = Target.filePath(QString::fromUtf8(row.Folder));
        ASSERT_TRUE(QDir().mkpath(folder)) << row.Folder;
        Show("go other66 43 3");
        Chosen = folder + QStringLiteral("/page.htm");
        Fixture.Trigger("miSave");
        Fixture.Close();
        EXPECT_EQ(Fixture.SettingsValue(".SaveDirectory"), QToAnsi(Target.path()) + "/" + row.Stored)
            << row.Folder;

        // The dialog answers belong to the window, so the reopened window needs them set again.
        // Its save answer cancels and only records the proposed name.
        Window = &Fixture.Open();
        AnswerDialog(*Window, &TDialogAnswers::SaveFileName,
                     [this](QWidget*, const QString& initial, const QString&) {
                         Proposed << initial;
                         return QString();
                     });
        QString openedIn;
        AnswerDialog(*Window, &TDialogAnswers::OpenFileName,
                     [&openedIn](QWidget*, const QString& start, const QString&) {
                         openedIn = start;
                         return QString();
                     });
        Show("go other66 43 3");
        Fixture.Trigger("miSave");
        // Both the save proposal and the open dialog start in the folder restored from the
        // settings.
        EXPECT_EQ(Proposed.last(), folder + QStringLiteral("/John 3.htm")) << row.Folder;
        Fixture.Trigger("miOpen");
        EXPECT_EQ(openedIn, folder + QStringLiteral("/")) << row.Folder;
        // The answer that returns Chosen is set back, because the next row's first save must write
        // its file through this window.
        AnswerDialog(*Window, &TDialogAnswers::SaveFileName,
                     [this](QWidget*, const QString& initial, const QString&) {
                         Proposed << initial;
                         return Chosen;
                     });
    }
}

TEST_F(SaveTest, CancelledDialogWritesNothing) {
    Show("go other66 43 3");
    // With an empty answer nothing is written, and the save folder stays the home folder.
    Chosen.clear();
    Fixture.Trigger("miSave");

    EXPECT_EQ(Proposed.size(), 1);
    EXPECT_EQ(Window->ReaderSettings().SaveDirectory,
              QFile::encodeName(QDir::homePath()).toStdString() + "/");
    EXPECT_TRUE(QDir(Target.path()).isEmpty());
}

TEST_F(SaveTest, WriteFailureIsReportedAndTheFolderStays) {
    Show("go other66 43 3");
    // The folder does not exist, so the write fails. One message names the file, and the save
    // folder is left unchanged.
    Chosen = Target.filePath(QStringLiteral("no such folder/page.htm"));
    Fixture.Trigger("miSave");

    ASSERT_EQ(Fixture.MessagesSeen.size(), 1);
    EXPECT_TRUE(Fixture.MessagesSeen[0].contains(QStringLiteral("page.htm")));
    EXPECT_EQ(Window->ReaderSettings().SaveDirectory,
              QFile::encodeName(QDir::homePath()).toStdString() + "/");
}

// --- Open and help

TEST_F(CopySaveTest, OpeningAFileTwiceShowsItAndRecordsItOnce) {
    Fixture.WriteProgramFile("letters/letter.htm", "<title>Letter</title><p>Dear friend,");
    const QString file = QString::fromStdString(Fixture.ProgramFolder() + "letters/letter.htm");
    QStringList folders;
    // Every opening returns the same file and records the folder it started in.
    AnswerDialog(*Window, &TDialogAnswers::OpenFileName,
                 [&](QWidget*, const QString& folder, const QString&) {
                     folders << folder;
                     return file;
                 });
    Show("go other66 43 3");
    // After this point three pages are shown (the file, John 2, the file again). Only two entries
    // are added, and the file entry is the newest.
    const int before = Window->HistoryEntries().Count();

    Child<QToolButton>(*Window, "OpenButton")->click();
    Show("go other66 43 2");
    Fixture.Trigger("miOpen");

    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("Dear friend,")));
    EXPECT_EQ(Window->PageKindShown(), TPageKind::File);
    // The history entry carries the file's path both after "file" and after "$$$".
    const std::string entry = "file " + file.toStdString() + " $$$" + file.toStdString();
    EXPECT_EQ(Window->HistoryEntries().Lines().back(), entry);
    EXPECT_EQ(Window->HistoryEntries().Count(), before + 2); // the file once, and John 4
    // The folder last saved to first (the home folder before any save), then the folder of
    // the file opened.
    EXPECT_EQ(folders, (QStringList{QDir::homePath() + QStringLiteral("/"),
                                    QString::fromStdString(Fixture.ProgramFolder() + "letters/")}));
}

TEST_F(CopySaveTest, HelpPageFollowsTheLanguage) {
    struct TCase {
        const char* LanguageFile;
        const char* HelpFile;
    };
    // Each language has its own help file. The entry's title is that language's hint text for the
    // help button.
    for (const TCase test : {TCase{"Russian.lng", "indexrus.htm"}, TCase{"English.lng", "indexeng.htm"}}) {
        ChooseLanguage(*Window, test.LanguageFile);
        Child<QToolButton>(*Window, "HelpButton")->click();

        EXPECT_EQ(Window->HistoryEntries().Lines().back(),
                  "file " + Fixture.ProgramFolder() + "help/" + test.HelpFile + " $$$" +
                      Window->Language().GetValue("MainForm.HelpButton.Hint"))
            << test.LanguageFile;
        EXPECT_EQ(Window->PageKindShown(), TPageKind::File);
        EXPECT_TRUE(Fixture.MessagesSeen.isEmpty()) << test.LanguageFile;
    }
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("Versaro")));
}

TEST_F(CopySaveTest, MissingHelpPageIsReported) {
    // With the Russian help file gone, pressing Help must give exactly one message, naming that
    // file.
    Fixture.RemoveProgramFile("help/indexrus.htm");
    ChooseLanguage(*Window, "Russian.lng");
    Child<QToolButton>(*Window, "HelpButton")->click();

    ASSERT_EQ(Fixture.MessagesSeen.size(), 1);
    EXPECT_TRUE(Fixture.MessagesSeen[0].contains(QStringLiteral("indexrus.htm")));
}

} // namespace
} // namespace versaro
