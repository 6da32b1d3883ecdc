// Verse memos: written in the memo panel on the verse under the mouse, shown under their
// verses, kept per module and verse, and on disk as soon as they are confirmed.
#include "study_helpers.h"

#include "platform/text_convert.h"
#include "window/stored_text.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <filesystem>

namespace versaro {
namespace {

// Each test starts with a fresh window; the helpers open the memo panel through the context menu
// on a verse, as a reader does.
class MemosTest : public ::testing::Test {
protected:
    void SetUp() override { Window = &Fixture.Open(); }

    // Opens the memo panel on the verse holding text, as the context menu does.
    void OpenMemoOn(const char* text) {
        // The memo belongs to the verse under this right-click.
        RightClickOn(*Window, QString::fromUtf8(text));
        ChooseFromContextMenu(*Window, "miAddMemo");
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(Child<QFrame>(*Window, "MemoPanel")->isVisible());
    }
    // Opens the panel on the verse, types the memo and confirms it with OK.
    void WriteMemo(const char* verseText, const char* memo) {
        OpenMemoOn(verseText);
        TypeInMemoPanel(*Window, QString::fromUtf8(memo));
        ClickMemoOK(*Window);
    }
    // Raw bytes of the memo list file, compared with lines built by ListFile.
    std::string OnDisk() const { return Fixture.ReadConfigFile(MemosFile); }
    // The text the viewer shows right after the verse that holds verseText, up to the next verse.
    QString ShownUnder(const char* verseText, const char* nextVerseText) const {
        const QString page = Fixture.ViewerText();
        const qsizetype from = page.indexOf(QString::fromUtf8(verseText));
        const qsizetype to = page.indexOf(QString::fromUtf8(nextVerseText), from);
        return page.mid(from, to - from);
    }

    TWindowFixture Fixture;
    TMainForm* Window = nullptr;
};

// Memos are stored, replaced and removed per verse while another verse's memo stays; the file is
// checked after each step.
TEST_F(MemosTest, AMemoIsStoredEditedAndRemovedAndTheOtherVerseKeepsItsOwn) {
    Window->ProcessCommand("go other66 43 3");
    WriteMemo("gate was opened", "first gate");
    // Storing a memo switches the memos on.
    EXPECT_TRUE(Window->ReaderSettings().ShowMemos);
    EXPECT_TRUE(Fixture.Find<QAction>("miMemo")->isChecked());
    EXPECT_TRUE(Fixture.Find<QAction>("miDupMemo")->isChecked());
    WriteMemo("walked together", "tenth road");
    // One line per verse: the module code, the verse, then $$$ before the memo text.
    EXPECT_EQ(OnDisk(), ListFile({"TBO John3:1 $$$first gate", "TBO John3:10 $$$tenth road"}));

    // Editing shows the memo and replaces it: no second entry for the verse.
    OpenMemoOn("gate was opened");
    // Opening the editor again loads the stored text.
    EXPECT_EQ(Child<QPlainTextEdit>(*Window, "Memo1")->toPlainText(), QStringLiteral("first gate"));
    // The panel's label names the verse being edited.
    EXPECT_EQ(Child<QLabel>(*Window, "MemoPanelLabel")->text(),
              QStringLiteral("Написать заметку  \"John 3:1\""));
    // The stored result is "second gate" alone, so TypeInMemoPanel replaces the shown text rather
    // than adding to it.
    TypeInMemoPanel(*Window, QStringLiteral("second gate"));
    ClickMemoOK(*Window);
    EXPECT_EQ(OnDisk(), ListFile({"TBO John3:1 $$$second gate", "TBO John3:10 $$$tenth road"}));
    EXPECT_TRUE(ShownUnder("gate was opened", "small bird").contains(QStringLiteral("second gate")));
    EXPECT_TRUE(ShownUnder("walked together", "children counted").contains(QStringLiteral("tenth road")));

    // An empty memo removes the verse's memo; on a verse without one it stores nothing.
    WriteMemo("gate was opened", "  \n ");
    WriteMemo("good Shepherd", "");
    EXPECT_EQ(OnDisk(), ListFile({"TBO John3:10 $$$tenth road"}));
    EXPECT_FALSE(Fixture.ViewerText().contains(QStringLiteral("second gate")));
}

// "light\n\nday one\nand more" is stored as "light<P>day one and more". The empty line becomes
// <P>, which comes back as a blank line; the single break becomes a space and stays a space.
TEST_F(MemosTest, AnEmptyLineMakesAParagraphAndASingleBreakABlank) {
    Window->ProcessCommand("go other66 43 3");
    WriteMemo("good Shepherd", "light\n\nday one\nand more");
    EXPECT_EQ(OnDisk(), ListFile({"TBO John3:3 $$$light<P>day one and more"}));
    OpenMemoOn("good Shepherd");
    EXPECT_EQ(Child<QPlainTextEdit>(*Window, "Memo1")->toPlainText(),
              QStringLiteral("light\n\nday one and more"));
    // Cancel closes the panel without storing anything.
    Child<QPushButton>(*Window, "MemoCancelButton")->click();
}

// Markup characters are stored as typed; letters outside the file's code page become decimal
// references, é as &#233; for example. The page must show every row exactly as typed.
TEST_F(MemosTest, AMemoShowsEveryCharacterTyped) {
    struct {
        const char* Typed;
        const char* Stored;
    } const rows[] = {
        {"a < b & c > d", "a < b & c > d"},
        {"<b>not bold</b> &amp;", "<b>not bold</b> &amp;"},
        {"ἀγάπη & café", "&#7936;&#947;&#940;&#960;&#951; & caf&#233;"},
    };
    Window->ProcessCommand("go other66 43 3");
    for (const auto& row : rows) {
        // Each row overwrites the same verse's memo, so the file holds a single line each time.
        WriteMemo("good Shepherd", row.Typed);
        EXPECT_EQ(OnDisk(), ListFile({std::string("TBO John3:3 $$$") + row.Stored})) << row.Typed;
        EXPECT_TRUE(ShownUnder("good Shepherd", "bright stars").contains(QString::fromUtf8(row.Typed)))
            << row.Typed << ": " << ShownUnder("good Shepherd", "bright stars").toStdString();
    }
}

// The memo sits between the anchors of verses 3 and 4, in red font tags.
TEST_F(MemosTest, TheMemoIsShownUnderItsVerseInTheFoundTextColour) {
    Window->ProcessCommand("go other66 43 3");
    WriteMemo("good Shepherd", "shepherd note");
    const std::string page = PageHtml(*Window);
    const std::size_t verse = page.find("<a name=\"3\">");
    const std::size_t memo = page.find("<font color=\"#FF0000\">shepherd note</font>");
    ASSERT_NE(memo, std::string::npos);
    EXPECT_LT(verse, memo);
    EXPECT_LT(memo, page.find("<a name=\"4\">"));

    // F7 hides and shows the memos, with the tick in both menus.
    Fixture.Trigger("miMemo");
    EXPECT_FALSE(Window->ReaderSettings().ShowMemos);
    EXPECT_FALSE(Fixture.Find<QAction>("miDupMemo")->isChecked());
    EXPECT_FALSE(Fixture.ViewerText().contains(QStringLiteral("shepherd note")));
    Fixture.Trigger("miDupMemo");
    EXPECT_TRUE(Window->ReaderSettings().ShowMemos);
    EXPECT_TRUE(Fixture.Find<QAction>("miMemo")->isChecked());
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("shepherd note")));
}

// The same verse in two modules holds two separate memos; each module's page shows only its own.
TEST_F(MemosTest, OneVerseInTwoModulesCarriesTwoMemos) {
    Window->ProcessCommand("go other66 1 1");
    // The click lands three characters into the "Genesis 1:1" reference.
    RightClickAt(*Window, PagePosition(*Window, QStringLiteral("Genesis 1:1")) + 3);
    ChooseFromContextMenu(*Window, "miAddMemo");
    TypeInMemoPanel(*Window, QStringLiteral("Latin memo"));
    ClickMemoOK(*Window);
    Window->ProcessCommand("go canon66 1 1");
    WriteMemo("начале этого", "русская заметка");
    // QToAnsi gives the Cyrillic line in the file's single-byte form; each line carries its
    // module's code and book abbreviation.
    EXPECT_EQ(OnDisk(), ListFile({"TBO Gen1:1 $$$Latin memo",
                                  QToAnsi(QStringLiteral("ТБК Быт1:1 $$$русская заметка"))}));
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("русская заметка")));
    EXPECT_FALSE(Fixture.ViewerText().contains(QStringLiteral("Latin memo")));
    Window->ProcessCommand("go other66 1 1");
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("Latin memo")));
}

// A memo mixing code pages survives a restart and shows correctly on a module page in another code
// page.
TEST_F(MemosTest, AGreekWordSurvivesARestartAndShowsInAModuleOfAnotherCodePage) {
    Window->ProcessCommand("go canon66 1 1");
    WriteMemo("начале этого", "слово λόγος");
    // The Cyrillic part is stored as code-page bytes and the Greek word as references.
    EXPECT_EQ(OnDisk(),
              ListFile({QToAnsi(QStringLiteral("ТБК Быт1:1 $$$слово ")) + "&#955;&#972;&#947;&#959;&#962;"}));
    // After the restart the memos are read back from disk.
    Fixture.Close();

    Window = &Fixture.Open();
    Window->ProcessCommand("go canon66 1 1");
    // The memos were on when the window closed: they are on again.
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("слово λόγος")));
    OpenMemoOn("начале этого");
    EXPECT_EQ(Child<QPlainTextEdit>(*Window, "Memo1")->toPlainText(), QStringLiteral("слово λόγος"));
    Child<QPushButton>(*Window, "MemoCancelButton")->click();

    // A Western module's page shows a Cyrillic memo as typed.
    Window->ProcessCommand("go other66 43 3");
    WriteMemo("good Shepherd", "пастырь");
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("пастырь")));
}

// Return adds a line and Escape closes without storing, so the file is never created. Ctrl+Return
// confirms, and "one", a break, "two" is stored as "one two".
TEST_F(MemosTest, TheMemoPanelIsASmallEditor) {
    Window->ProcessCommand("go other66 43 3");
    OpenMemoOn("good Shepherd");
    QTest::keyClicks(Child<QPlainTextEdit>(*Window, "Memo1"), QStringLiteral("one"));
    QTest::keyClick(Child<QPlainTextEdit>(*Window, "Memo1"), Qt::Key_Return); // a new line, not OK
    QTest::keyClicks(Child<QPlainTextEdit>(*Window, "Memo1"), QStringLiteral("two"));
    EXPECT_TRUE(Child<QFrame>(*Window, "MemoPanel")->isVisible());
    QTest::keyClick(Child<QPlainTextEdit>(*Window, "Memo1"), Qt::Key_Escape);
    EXPECT_FALSE(Child<QFrame>(*Window, "MemoPanel")->isVisible());
    EXPECT_FALSE(Fixture.ConfigFileExists(MemosFile));

    OpenMemoOn("good Shepherd");
    // Nothing typed before Escape was kept.
    EXPECT_EQ(Child<QPlainTextEdit>(*Window, "Memo1")->toPlainText(), QString());
    QTest::keyClicks(Child<QPlainTextEdit>(*Window, "Memo1"), QStringLiteral("one"));
    QTest::keyClick(Child<QPlainTextEdit>(*Window, "Memo1"), Qt::Key_Return);
    QTest::keyClicks(Child<QPlainTextEdit>(*Window, "Memo1"), QStringLiteral("two"));
    QTest::keyClick(Child<QPlainTextEdit>(*Window, "Memo1"), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(Child<QFrame>(*Window, "MemoPanel")->isVisible());
    EXPECT_EQ(OnDisk(), ListFile({"TBO John3:3 $$$one two"}));
}

// On a file page miMemo leaves ShowMemos off and the action unticked.
TEST_F(MemosTest, TheToggleDoesNothingOnAFilePage) {
    Fixture.WriteProgramFile("pages/notes.htm", "<title>Notes</title><p>words");
    Window->ProcessCommand("file " + Fixture.ProgramFolder() + "pages/notes.htm $$$Notes");
    Fixture.Trigger("miMemo");
    EXPECT_FALSE(Window->ReaderSettings().ShowMemos);
    EXPECT_FALSE(Fixture.Find<QAction>("miMemo")->isChecked());
}

// StoredText and ShownText must reverse each other for every case.
TEST(StoredTextTest, CharactersOutsideTheCodePageTravelAsReferences) {
    struct Case {
        QString Typed;
        std::string Stored;
    };
    const Case cases[] = {
        {QStringLiteral("plain"), "plain"},
        {QStringLiteral("свет"), "\xF1\xE2\xE5\xF2"}, // fits the code page: byte for byte
        {QStringLiteral("αω"), "&#945;&#969;"},       // Greek
        {QStringLiteral("שָׁלוֹם"), "&#1513;&#1464;&#1473;&#1500;&#1493;&#1465;&#1501;"}, // Hebrew with points
        {QString::fromUcs4(U"\U0001D11E", 1), "&#119070;"}, // beyond the first plane
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StoredText(c.Typed), c.Stored) << c.Typed.toStdString();
        EXPECT_EQ(ShownText(c.Stored), c.Typed) << c.Stored;
    }
    // Hexadecimal references are read too; what is no reference stays as written.
    EXPECT_EQ(ShownText("&#x3B1;&#X3c9;"), QStringLiteral("αω"));
    // Each of these is left exactly as written.
    for (const char* text : {"A &amp; B", "&#;", "&#xZZ;", "&#55296;", "&#0;", "&#99999999999;", "&#945"})
        EXPECT_EQ(ShownText(text), QString::fromLatin1(text)) << text;
    // A typed reference is kept as typed, not read back as its character.
    EXPECT_EQ(StoredText(QStringLiteral("&#945; & &amp;")), "&#38;#945; & &amp;");
    EXPECT_EQ(ShownText("&#38;#945; & &amp;"), QStringLiteral("&#945; & &amp;"));
    // StoredAsciiText also turns every non-ASCII character into a reference, é as &#233; and « as
    // &#171;, and stores the typed reference's & as &#38;.
    EXPECT_EQ(StoredAsciiText(QStringLiteral("G\u00E9nesis \u00AB1\u00BB &#1;")),
              "G&#233;nesis &#171;1&#187; &#38;#1;");
}

// MemoPageHtml turns a stored memo into HTML for a page in the given charset. Markup is escaped
// and <P> kept; characters the page's code page holds are written as bytes and the rest as
// references, so the same memo gives different bytes per charset.
TEST(StoredTextTest, AMemoOnThePageShowsEveryCharacterTyped) {
    struct {
        const char* Name;
        std::string Stored;
        int Charset;
        std::string Html;
    } const rows[] = {
        {"markup characters are text", "a < b & c > d", 204, "a &lt; b &amp; c &gt; d"},
        {"paragraphs stay paragraphs", "one<P>two <i>", 204, "one<P>two &lt;i&gt;"},
        {"a page in another code page gets the same characters", "\xF1\xE2\xE5\xF2 &#945;", 0,
         "&#1089;&#1074;&#1077;&#1090; &#945;"},
        {"a Greek page holds the Greek letters", "&#945;&#969; \xF1", 161, "\xE1\xF9 &#1089;"},
        {"a typed reference shows as typed", "&#38;#945;", 204, "&amp;#945;"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(MemoPageHtml(row.Stored, row.Charset), row.Html) << row.Name;
}

// The bytes of a literal, NULs included.
template <std::size_t N> std::string Bytes(const char (&text)[N]) {
    // N - 1 drops the literal's closing NUL but keeps embedded ones, which std::string(const
    // char*) would cut at; "a\0b" gives 3 bytes.
    return std::string(text, N - 1);
}

// A list file that is no list is put aside, said once, and never overwritten.
TEST(BadListFilesTest, AnUnreadableListIsKeptAsideAndTheReaderIsTold) {
    struct Case {
        const char* File;
        std::string Bytes;
    };
    // The bookmarks case follows a valid line with 2 << 20, that is 2,097,152, 'x' bytes.
    const Case cases[] = {
        {"versaro_memos_tester.ini", Bytes("TBO John3:3 $$$ok\r\n\x01\x02\x00\xff garbage")},
        {"versaro_bookmarks_tester.ini",
         "TBO Ps23 x $$$ go other66 19 23 1 0\r\n" + std::string(2 << 20, 'x')},
        {"versaro_history_tester.ini", Bytes("go other66 1 1\r\n\x7f\x1b[0m")},
    };
    for (const Case& c : cases) {
        TWindowFixture fixture;
        fixture.WriteConfigFile(c.File, c.Bytes);
        TMainForm& window = fixture.Open();
        // Exactly one message, and it names the file.
        ASSERT_EQ(fixture.MessagesSeen.size(), 1) << c.File;
        EXPECT_TRUE(fixture.MessagesSeen[0].contains(QString::fromLatin1(c.File))) << c.File;
        // The .bad copy keeps the original bytes.
        EXPECT_EQ(fixture.ReadConfigFile(std::string(c.File) + ".bad"), c.Bytes) << c.File;
        window.ProcessCommand("go other66 43 3");
        fixture.Close();
        // After use and shut-down the .bad copy is unchanged, and a new list file exists.
        EXPECT_EQ(fixture.ReadConfigFile(std::string(c.File) + ".bad"), c.Bytes) << c.File;
        EXPECT_TRUE(fixture.ConfigFileExists(c.File)) << c.File;
        // The new file holds no \x01 byte.
        EXPECT_EQ(fixture.ReadConfigFile(c.File).find('\x01'), std::string::npos) << c.File;
        // Told once: the next start finds a good file.
        fixture.MessagesSeen.clear();
        // The next start reads the rewritten file and reports nothing.
        fixture.Open();
        EXPECT_TRUE(fixture.MessagesSeen.isEmpty()) << c.File;
    }
}

// A failed write to the memo list is reported at once; the memo stays in memory and is written at
// shut-down.
TEST(BadListFilesTest, AFailedWriteIsShownAndTheListIsWrittenAtShutDown) {
    TWindowFixture fixture;
    TMainForm& window = fixture.Open();
    // A folder where the file belongs: the file cannot be written.
    std::filesystem::create_directories(fixture.ConfigFolder() + MemosFile);
    window.ProcessCommand("go other66 43 3");
    RightClickOn(window, QStringLiteral("good Shepherd"));
    ChooseFromContextMenu(window, "miAddMemo");
    TypeInMemoPanel(window, QStringLiteral("held"));
    ClickMemoOK(window);
    // One message naming the file, while the memo still counts in memory.
    ASSERT_EQ(fixture.MessagesSeen.size(), 1);
    EXPECT_TRUE(fixture.MessagesSeen[0].contains(QString::fromStdString(MemosFile)));
    EXPECT_EQ(window.Memos().Count(), 1);

    // The way is free again: the shut-down writes what was confirmed.
    std::filesystem::remove(fixture.ConfigFolder() + MemosFile);
    fixture.Close();
    EXPECT_EQ(fixture.ReadConfigFile(MemosFile), ListFile({"TBO John3:3 $$$held"}));
}

} // namespace
} // namespace versaro
