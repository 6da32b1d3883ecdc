// Every letter a module or the reader wrote shows as that letter: the results page with
// its heading, tab and window caption, the history across a restart, copies, and a saved
// page opened elsewhere, over modules in three code pages (the Cyrillic, Western and Greek
// fixtures) and the imported Reina-Valera, King James and Strong's dictionaries.
#include "kjv_folder.h"
#include "reading_helpers.h"
#include "window_fixture.h"

#include "platform/html_viewer.h"
#include "platform/text_convert.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>

namespace versaro {
namespace {

// One module and query per row; both of the first two tests walk every row, and each string field
// is an expected text checked against what the window shows, copies or saves.
struct TLettersRow {
    const char* Name;
    // Rows with this set are dropped by Skipped when KjvModulesFolder returns an empty path, so
    // the tests still run without the imported modules.
    bool Imported; // a module scripts/make-modules makes
    // Typed into the search box one character at a time, and put in place of %s in the SearchTitle
    // pattern to build the expected heading.
    QString Query;
    QString Found;     // what the results page shows of a hit
    // A command for ProcessCommand naming the module and two numbers, run before each row so the
    // search or copy works on that module.
    std::string Place; // the chapter of that hit
    // Compared with startsWith, so only the beginning of the clipboard text has to match.
    QString Copied;    // what F5 copies there, nothing selected (its start)
    // Found in the viewer's document, selected and copied with F5; the clipboard must equal it
    // exactly, and the saved page must contain it.
    QString Selected;  // a text of that chapter, selected and copied
    // Looked for among the history items after the window is closed and opened again; the order of
    // the items is not checked.
    QString Comment;   // the chapter in the history panel
};

// The two Greek fixture rows and the two Strong's Greek rows reach the same module by different
// queries: the headword, its transliteration, or an English word.
const TLettersRow Rows[] = {
    {"Cyrillic fixture", false, QStringLiteral("пастырь"),
     QStringLiteral("Пастырь хранит стадо у тихой воды"), "go canon66 19 23",
     QStringLiteral(" 1 Псалтирь 23:1 Пастырь хранит стадо у тихой воды [Ps 23:1] 2 "),
     QStringLiteral("Пастырь хранит стадо"), QStringLiteral("ТБК, Псалтирь 23")},
    {"Western fixture", false, QStringLiteral("café"),
     QStringLiteral("salt & light, 3 < 4, a café in Zoë's street"), "go other66 1 1",
     QStringLiteral(" 1 Genesis 1:1 In the beginning of this fixture the light was made"),
     QStringLiteral("a café in Zoë's street"), QStringLiteral("TBO, Genesis 1")},
    {"Greek fixture", false, QStringLiteral("ἀγάπη"), QStringLiteral("ἀγάπη agápē ag-ah'-pay"),
     "go greek 1 1", QStringLiteral(" ἀγάπη agápē ag-ah'-pay from 2; love, a feast of love (Λεξικό 1:1)"),
     QStringLiteral("agápē ag-ah'-pay"), QStringLiteral("ΕΛΔ, Λεξικό 1")},
    {"Greek fixture by the transliteration", false, QStringLiteral("agápē"), QStringLiteral("ἀγάπη agápē"),
     "go greek 1 3", QStringLiteral(" λόγος lógos log'-os a word, the Λόγος (Λεξικό 3:1)"),
     QStringLiteral("the Λόγος"), QStringLiteral("ΕΛΔ, Λεξικό 3")},
    {"Reina-Valera 1909", true, QStringLiteral("Espíritu"), QStringLiteral("el Espíritu de Dios se movía"),
     "go sparv 1 1", QStringLiteral(" 1 EN el principio crió Dios los cielos y la tierra. 2 Y la tierra"),
     QStringLiteral("vacía"), QStringLiteral("RV1909, Génesis 1")},
    {"King James", true, QStringLiteral("Ænon"), QStringLiteral("in Ænon near to Salim"), "go kjv 43 3",
     QStringLiteral(" 1 There was a man of the Pharisees"), QStringLiteral("Ænon near to Salim"),
     QStringLiteral("KJV, John 3")},
    // SWORD's lexicons keep each headword's beta code beside its letters
    {"Strong's Greek", true, QStringLiteral("ἀγάπη"), QStringLiteral("ἀγάπη A)GA/PH agápē ag-ah'-pay"),
     "go strongsgreek 1 26",
     QStringLiteral(" ἀγάπη A)GA/PH agápē ag-ah'-pay from G25; love, i.e. affection or benevolence;"),
     QStringLiteral("ἀγάπη A)GA/PH agápē"), QStringLiteral("StrongsGreek, Strong's Greek 26")},
    {"Strong's Greek by an English word", true, QStringLiteral("love"),
     QStringLiteral("ἀγαπάω A)GAPA/W agapáō"), "go strongsgreek 1 25",
     QStringLiteral(" ἀγαπάω A)GAPA/W agapáō ag-ap-ah'-o perhaps from ἄγαν A)/GAN ágan (much)"),
     QStringLiteral("ἄγαν A)/GAN ágan"), QStringLiteral("StrongsGreek, Strong's Greek 25")},
    {"Strong's Hebrew", true, QStringLiteral("affection"), QStringLiteral("Heb157:1 אהב אהב"),
     "go strongshebrew 1 157", QStringLiteral(" אהב אהב 'âhab 'âhêb {aw-hab'} aw-habe' A primitive root;"),
     QStringLiteral("אהב אהב"), QStringLiteral("StrongsHebrew, Strong's Hebrew 157")},
};

// Each test gets a fresh window, with the greek fixture module copied in and, when the imported
// modules folder exists, that folder set as tester.SecondPath.
class LettersTest : public ::testing::Test {
protected:
    // The module copy and the ini file are written before Open, so both are in place when the
    // window opens.
    void SetUp() override {
        Modules = KjvModulesFolder();
        Fixture.CopyFixtureModule("greek");
        // Without the folder no ini file is written, and Skipped then drops every Imported row.
        if (!Modules.empty())
            Fixture.WriteConfigFile("versaro.ini", "tester.SecondPath = " + Modules + "\r\n");
        Window = &Fixture.Open();
    }
    // True only for an Imported row while Modules is empty.
    bool Skipped(const TLettersRow& row) const { return row.Imported && Modules.empty(); }

    // Types the query in the search panel over the open module and presses Enter.
    void Search(const QString& text) {
        // Keys sent by QTest need an active window; if the window never becomes active, the ASSERT
        // leaves Search and the caller's checks then fail.
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
        // F3 is pressed only while the panel is hidden, so a panel left open by an earlier row
        // stays open.
        if (Fixture.Find<QFrame>("SearchPanel")->isHidden())
            QTest::keyClick(Window, Qt::Key_F3);
        QLineEdit* query = Fixture.Find<QComboBox>("SearchCB")->lineEdit();
        query->setFocus(); // as a click in the field gives it
        // Selecting everything first makes the typed letters replace the previous row's query
        // instead of being added to it.
        query->selectAll();
        // Each character goes in as the text of a Key_unknown event, so letters with no key code
        // of their own, such as ἀ or é, still reach the field as typed input.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, query, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::keyClick(query, Qt::Key_Return);
    }
    // The history panel's items, newest first, as F10 shows them.
    QStringList HistoryItems() {
        // F10 opens the history panel; Escape closes it again after the list is read, so later
        // keys reach the window.
        QTest::keyClick(Window, Qt::Key_F10);
        const auto* list = Fixture.Find<QListWidget>("HistoryLB");
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        PressEscape(*Window);
        return items;
    }
    static QString Clipboard() { return QApplication::clipboard()->text(); }
    // Saves the page with F12 and opens the file in a viewer of its own, one that reads
    // pages in another code page unless they say theirs.
    QString SavedAndOpenedElsewhere(const QString& name) {
        // The file lives in the QTemporaryDir and goes away with the fixture.
        const QString file = Folder.filePath(name);
        // The answer stands in for the save dialog and returns this path, so F12 saves without
        // waiting on the reader.
        AnswerDialog(*Window, &TDialogAnswers::SaveFileName,
                     [&file](QWidget*, const QString&, const QString&) { return file; });
        QTest::keyClick(Window, Qt::Key_F12);
        THtmlViewer elsewhere;
        // The viewer gets 0 when the window's viewer uses 204, and 204 otherwise, so a page that
        // only worked in the window's own code page reads wrong here instead of passing.
        elsewhere.SetCharSet(ViewerOf(*Window)->CharSet() == 204 ? 0 : 204);
        // The path is passed in the file-name encoding QFile::encodeName gives. A failed load is
        // reported with the file name, and the text shown is still returned.
        EXPECT_TRUE(elsewhere.LoadFile(QFile::encodeName(file).toStdString())) << name.toStdString();
        return elsewhere.ShownText();
    }

    // Owns the window; Window points into it and is set again after each Close and Open.
    TWindowFixture Fixture;
    TMainForm* Window = nullptr;
    // Empty when no imported modules folder exists.
    std::string Modules;
    // Holds the pages saved with F12.
    QTemporaryDir Folder;
};

// For each row the search heading, the tab, the window caption, the newest history item and a
// saved copy read in another code page must all carry the query's letters, and the page and the
// saved copy must contain the hit text.
TEST_F(LettersTest, AResultsPageShowsTheLettersOfItsModule) {
    // AnsiToQ converts the language string, and %s in it stands for the query.
    const QString pattern = AnsiToQ(Window->Language().GetValue("SearchTitle"));
    int saved = 0;
    for (const TLettersRow& row : Rows) {
        if (Skipped(row))
            continue;
        // The chapter is opened first so the search runs over this row's module.
        Window->ProcessCommand(row.Place);
        Search(row.Query);
        // The pattern is copied first because QString::replace changes its string in place;
        // without the copy, the second row would find no %s left to replace.
        const QString title = QString(pattern).replace(QStringLiteral("%s"), row.Query);
        const QString page = Fixture.ViewerText();
        // A failure prints only the first 200 characters here, or 2000 on the next line, to keep
        // the output short.
        EXPECT_TRUE(page.startsWith(title)) << row.Name << ": " << page.left(200).toStdString();
        EXPECT_TRUE(page.contains(row.Found)) << row.Name << ": " << page.left(2000).toStdString();
        EXPECT_EQ(CurrentTabText(*Window), title) << row.Name;
        EXPECT_EQ(Window->windowTitle(), QStringLiteral("Versaro — ") + title) << row.Name;
        // value(0) gives an empty string when the list is empty, so a missing history item fails
        // this check instead of crashing.
        EXPECT_TRUE(HistoryItems().value(0).startsWith(title + QStringLiteral(" ("))) << row.Name;
        // Pre-incrementing gives each row its own file, results1.htm, results2.htm and so on, so
        // no earlier page is overwritten.
        const QString elsewhere = SavedAndOpenedElsewhere(QStringLiteral("results%1.htm").arg(++saved));
        EXPECT_TRUE(elsewhere.startsWith(title)) << row.Name;
        EXPECT_TRUE(elsewhere.contains(row.Found)) << row.Name;
    }
}

// Each row's chapter is copied with and without a selection and saved; after a restart, the
// history must name every chapter visited.
TEST_F(LettersTest, ChaptersKeepTheirLettersInCopiesSavedPagesAndTheHistory) {
    int saved = 0;
    for (const TLettersRow& row : Rows) {
        if (Skipped(row))
            continue;
        Window->ProcessCommand(row.Place);
        // With nothing selected, only the start of the copied verses is compared.
        QTest::keyClick(Window, Qt::Key_F5); // nothing selected: the verses shown
        EXPECT_TRUE(Clipboard().startsWith(row.Copied)) << row.Name << ": " << Clipboard().toStdString();

        // A null cursor means the text was not found; the ASSERT then ends the test, since the
        // selection and the saved page below depend on it.
        const QTextCursor found = ViewerOf(*Window)->document()->find(row.Selected);
        ASSERT_FALSE(found.isNull()) << row.Name;
        // Setting the found cursor selects exactly the match, so the next F5 copies only those
        // words.
        ViewerOf(*Window)->setTextCursor(found);
        QTest::keyClick(Window, Qt::Key_F5);
        EXPECT_EQ(Clipboard(), row.Selected) << row.Name;

        const QString elsewhere = SavedAndOpenedElsewhere(QStringLiteral("chapter%1.htm").arg(++saved));
        EXPECT_TRUE(elsewhere.contains(row.Selected)) << row.Name;
    }

    // Closing and opening again makes the history panel show what was kept across the restart.
    Fixture.Close();
    Window = &Fixture.Open();
    const QStringList items = HistoryItems();
    for (const TLettersRow& row : Rows)
        if (!Skipped(row)) {
            EXPECT_TRUE(items.contains(row.Comment))
                << row.Name << ": " << items.join(QStringLiteral(" | ")).toStdString();
        }
}

// A query whose letters the module cannot hold is answered with the SearchLettersMissing message
// and not searched, except in a module that writes references.
TEST_F(LettersTest, AQueryInLettersTheModuleCannotHoldIsToldAndKeptInTheQueryBox) {
    struct {
        const char* Name;
        bool Imported;
        std::string Place;
        QString Query;
        // True when the message is expected and nothing is searched; false when the search runs.
        bool Told; // else searched
    } const rows[] = {
        {"Cyrillic in a Western module that writes no references", false, "go other66 1 1",
         QStringLiteral("Бог"), true},
        {"Greek in a Cyrillic module", false, "go canon66 1 1", QStringLiteral("λόγος"), true},
        {"the King James", true, "go kjv 1 1", QStringLiteral("Бог"), true},
        {"a module that writes references is searched", false, "go greek 1 1", QStringLiteral("Бог"), false},
    };
    const QString pattern = AnsiToQ(Window->Language().GetValue("SearchLettersMissing"));
    for (const auto& row : rows) {
        // The same rule as Skipped, applied to this test's own rows.
        if (row.Imported && Modules.empty())
            continue;
        Window->ProcessCommand(row.Place);
        // Cleared so that only this row's messages are compared.
        Fixture.MessagesSeen.clear();
        // The newest history entry before the search; finding it unchanged afterwards shows no
        // search page was added.
        const std::string before = Window->HistoryEntries().FromNewest(0);
        Search(row.Query);
        if (row.Told) {
            // Exactly one message, the pattern with the query in place of %s.
            EXPECT_EQ(Fixture.MessagesSeen,
                      QStringList{QString(pattern).replace(QStringLiteral("%s"), row.Query)})
                << row.Name;
            EXPECT_EQ(Window->HistoryEntries().FromNewest(0), before) << row.Name << ": nothing searched";
        } else {
            EXPECT_TRUE(Fixture.MessagesSeen.isEmpty()) << row.Name;
            EXPECT_EQ(Window->PageKindShown(), TPageKind::ModuleFile) << row.Name;
        }
        // In both cases the query stays in the box and no search is left running.
        EXPECT_EQ(Fixture.Find<QComboBox>("SearchCB")->currentText(), row.Query) << row.Name;
        EXPECT_FALSE(Window->SearchRunning()) << row.Name;
    }
}

// Over the greek module, each query must give its number of hits and be highlighted in the page's
// HTML, whether the module writes the letters as bytes or as references.
TEST_F(LettersTest, LettersAreFoundHoweverTheModuleWritesThemAndMarked) {
    struct {
        QString Query;
        int Hits;
        // Compared against the raw page bytes, so each letter appears exactly as the module stores
        // it: a byte in the page's code page or a numeric reference.
        std::string Marked; // in the page's own bytes (Windows-1253)
    } const rows[] = {
        {QStringLiteral("ἀγάπη"), 1, "&#7936;\xE3\xDC\xF0\xE7"},
        {QStringLiteral("agápē"), 1, "ag&#225;p&#275;"},
        {QStringLiteral("γάπη"), 1, "\xE3\xDC\xF0\xE7"},
        {QStringLiteral("ἀγαπάω"), 1, "&#7936;\xE3\xE1\xF0\xDC\xF9"},
        {QStringLiteral("lógos"), 1, "l&#243;gos"},
        {QStringLiteral("«soul»"), 1, "\xABsoul\xBB"},
        {QStringLiteral("love"), 2, "love"},
    };
    // One chapter is opened before the loop; each search then replaces the page shown.
    Window->ProcessCommand("go greek 1 1");
    for (const auto& row : rows) {
        Search(row.Query);
        const std::string page = PageHtml(*Window);
        // Each hit is named by a link "Λεξ1:1"; the entries have links of their own.
        std::size_t hits = 0;
        // Searching again from at + 1 counts every occurrence once; for "love", the two hit links
        // make hits equal 2.
        for (std::size_t at = page.find("\">\xCB\xE5\xEE"); at != std::string::npos;
             at = page.find("\">\xCB\xE5\xEE", at + 1))
            ++hits;
        EXPECT_EQ(hits, static_cast<std::size_t>(row.Hits)) << row.Query.toStdString();
        // The highlight is a font tag in the reader's SelTextColor wrapped exactly around Marked.
        // For "γάπη" the mark holds the same bytes as for "ἀγάπη" but without the leading &#7936;
        // reference.
        EXPECT_NE(page.find("<font color=\"" + Window->ReaderSettings().SelTextColor + "\">" + row.Marked +
                            "</font>"),
                  std::string::npos)
            << row.Query.toStdString() << ": " << page;
        // The viewer must still use 161 after every search.
        EXPECT_EQ(ViewerOf(*Window)->CharSet(), 161);
    }
}

// A page written under pages/ and opened with the file command shows its letters in the charset it
// declares, or in the default code page when it declares none.
TEST_F(LettersTest, APlainPageIsReadInTheCodePageItDeclaresElseInTheDefaultOne) {
    struct {
        const char* Name;
        const char* File;
        std::string Bytes;
        QString Shown;
    } const rows[] = {
        {"UTF-8", "utf8.htm",
         "<html><head><meta charset=\"utf-8\"></head><body>\xE1\xBC\x80\xCE\xB3\xCE\xAC\xCF\x80\xCE\xB7 "
         "\xD0\x91\xD0\xBE\xD0\xB3 caf\xC3\xA9",
         QStringLiteral("ἀγάπη Бог café")},
        {"Greek", "greek.htm",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; "
         "charset=windows-1253\"><p>\xEB\xFC\xE3\xEF\xF2 &#7936;",
         QStringLiteral("λόγος ἀ")},
        {"Western", "western.htm", "<meta charset=windows-1252><p>Espa\xF1ol \x93x\x94",
         QStringLiteral("Español “x”")},
        {"none declared: the default code page", "plain.htm", "<p>\xC1\xEE\xE3", QStringLiteral("Бог")},
    };
    for (const auto& row : rows) {
        // The raw bytes are written unchanged, so the declared charset and the bytes really
        // disagree with the other code pages.
        Fixture.WriteProgramFile(std::string("pages/") + row.File, row.Bytes);
        Window->ProcessCommand("file " + Fixture.ProgramFolder() + "pages/" + row.File + " $$$" + row.File);
        EXPECT_TRUE(Fixture.ViewerText().contains(row.Shown))
            << row.Name << ": " << Fixture.ViewerText().toStdString();
    }
    // A link to another page reads that page in its own code page.
    Fixture.WriteProgramFile("pages/links.htm", "<p><a href=\"utf8.htm\">next</a>");
    // The links page declares no charset; the linked utf8.htm must still be read as UTF-8, the
    // charset it declares itself.
    Window->ProcessCommand("file " + Fixture.ProgramFolder() + "pages/links.htm $$$links");
    // The check below needs the navigation to have happened, so a link that cannot be clicked ends
    // the test.
    ASSERT_TRUE(ClickLink(*Window, QStringLiteral("next")));
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("ἀγάπη Бог café")))
        << Fixture.ViewerText().toStdString();
}

} // namespace
} // namespace versaro
