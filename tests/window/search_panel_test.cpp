// The search panel driven as a reader does: ranges, options, the hit limit, marking,
// stopping, the results page in the viewer, in its file, in the history and in a tab,
// and what the window does while the engine reads.
#include "reading_helpers.h"
#include "window_fixture.h"

#include "engine/file_names.h"
#include "engine/nav_command.h"
#include "engine/string_procs.h"
#include "platform/html_viewer.h"
#include "platform/text_convert.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace versaro {
namespace {

namespace fs = std::filesystem;

// A module of two books in Latin letters: "grace" in each of 300 verses of the first
// book, a few verses for the options and the marking in the second.
std::string ManyIni(bool bible) {
    // Builds the module's settings text with CRLF lines. BookQty=2 matches the two book entries
    // that follow. The flag only switches Bible=y/n, and the tests here use false. With false, the
    // range list holds one group item ("SearchAllBooks") and then the two books, as
    // RangeListFollowsTheModule checks.
    return std::string("BibleName=Many Verses\r\nBibleShortName=Many\r\n") +
           (bible ? "Bible=y\r\n" : "Bible=n\r\n") +
           "ChapterSign=<h4>\r\nVerseSign=<p>\r\nDesiredFontCharset=0\r\nBookQty=2\r\n\r\n"
           "PathName=first.htm\r\nFullName=First\r\nShortName=Fir First\r\nChapterQty=3\r\n\r\n"
           "PathName=second.htm\r\nFullName=Second\r\nShortName=Sec Second\r\nChapterQty=1\r\n";
}

// Three chapters of 100 verses each, every verse holding "grace" once. A whole-module "grace"
// search can therefore give at most 300 hits, which is more than the limits of 100 and 200 that
// the limit tests expect it to stop at.
std::string FirstBook() {
    std::string text = "<html><body>\r\n";
    for (int chapter = 1; chapter <= 3; ++chapter) {
        text += "<h4>Chapter " + std::to_string(chapter) + "\r\n";
        for (int verse = 1; verse <= 100; ++verse)
            text += "<p>" + std::to_string(verse) + " the grace of the verse\r\n";
    }
    return text + "</body></html>\r\n";
}

// Verse 1 holds four letter-case forms of "love" and "lovely" inside a font tag. Verses 2 and 3
// hold "mercy" and "truth" in both orders, verse 4 holds "Mercy" and verse 5 holds "merciful".
// Each row of the option table counts hits from these verses, e.g. "merc" as part of a word hits
// verses 2 to 5, so 4.
const char* const SecondBook = "<h4>Chapter 1\r\n"
                               "<p>1 Love love LOVE loVe and <font color=\"#008000\">lovely</font> things\r\n"
                               "<p>2 mercy then truth\r\n"
                               "<p>3 truth then mercy\r\n"
                               "<p>4 Mercy alone\r\n"
                               "<p>5 merciful people\r\n";

// Each test writes the module, opens a fresh window through the fixture and looks up the panel's
// widgets by object name. SearchFailuresTest reuses this SetUp after writing its own language
// file.
class SearchPanelTest : public ::testing::Test {
protected:
    // The module files are written before Open so that the window finds "many" when it starts; the
    // widgets can be looked up only after the window exists.
    void SetUp() override {
        Fixture.WriteProgramFile("many/versaro.ini", ManyIni(false));
        Fixture.WriteProgramFile("many/first.htm", FirstBook());
        Fixture.WriteProgramFile("many/second.htm", SecondBook);
        Window = &Fixture.Open();
        Panel = Fixture.Find<QFrame>("SearchPanel");
        Query = Fixture.Find<QComboBox>("SearchCB");
        Ranges = Fixture.Find<QComboBox>("CBList");
        Limits = Fixture.Find<QComboBox>("MaxCB");
        Label = Fixture.Find<QLabel>("SearchLabel");
    }

    // Opens the panel with F3 unless it is open, types the query and presses Enter; during
    // runs at the first moment the search lets input through.
    void Search(const QString& text, int range = 0, const std::function<void()>& during = {}) {
        // A message box of the last search has just taken the window's activation away.
        Window->activateWindow();
        // Waiting for activation makes the key clicks below reach the window and not the message
        // box that was just closed.
        EXPECT_TRUE(QTest::qWaitForWindowActive(Window));
        // F3 toggles the panel, so it is pressed only when the panel is hidden; pressing it on an
        // open panel would close it.
        if (Panel->isHidden())
            QTest::keyClick(Window, Qt::Key_F3);
        // ASSERT ends only this helper, so a closed panel stops the typing but not the calling
        // test.
        ASSERT_TRUE(Panel->isVisible());
        // The range is an index into the list. For "many", 0 is the whole module, 1 the first book
        // and 2 the second, so Search(q, 2) searches only SecondBook.
        Ranges->setCurrentIndex(range);
        // Selecting the previous query lets the first typed key replace it.
        Query->lineEdit()->selectAll();
        for (const QChar c : text) {
            // ASCII letters can be sent as key clicks. Others, such as the Cyrillic query, have no
            // key code and go as a key event that carries only the text.
            if (c.unicode() < 128)
                QTest::keyClick(Query->lineEdit(), c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, Query->lineEdit(), Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
        // The zero-delay timer is queued before Enter, so it fires once the search processes
        // events, while the engine is still reading.
        if (during)
            QTimer::singleShot(0, Window, during);
        // The tests check the page right after this call, so they rely on the Enter handling
        // finishing the search before keyClick returns.
        QTest::keyClick(Query->lineEdit(), Qt::Key_Return);
    }
    // Checking a box only changes its state; the option takes effect at the next Search.
    void Check(const char* box, bool checked = true) const {
        Fixture.Find<QCheckBox>(box)->setChecked(checked);
    }
    // The last limit entry is taken as "no limit"; index 0 gives 100 hits and index 1 gives 200,
    // as the limit test shows.
    void NoLimit() const { Limits->setCurrentIndex(Limits->count() - 1); }

    // A language text as the interface shows it, and as a results page of the module
    // (Windows-1252) writes it: the Russian letters as references.
    QString Text(const char* key) const { return AnsiToQ(Window->Language().GetValue(key)); }
    // Converts an interface text into the page's encoding with code page 0, so it can be found in
    // the bytes of a results file.
    std::string PageText(const char* key) const { return QToPageText(Text(key), 0); }
    // The newest history entry is the results page's command, and its parsed path is the file that
    // was written.
    std::string PageFile() const { return TFileCommand::Parse(Window->HistoryEntries().FromNewest(0)).Path; }
    std::string PageFileText() const { return ReadTextFile(PageFile()); }
    // Searching again from at + 1 counts overlapping matches, e.g. "aa" in "aaa" counts 2.
    static int Count(const std::string& text, const std::string& part) {
        int count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }
    // The count line of the results page as the viewer shows it.
    QString CountLine(int found) const {
        // The count line is formatted like the page's own, and its "<br>" is removed because the
        // viewer's plain text shows a line break there.
        std::string text = FormatLanguageText(PageText("SearchResults"), {found});
        ReplaceText(text, "<br>", "", true);
        return PageTextToQ(text, 0);
    }
    // Each found verse is one link whose target starts with "go ", so this counts hits on the page
    // now shown.
    int Links() const { return Count(PageHtml(*Window), "<a href=\"go "); }

    // The fixture owns the window and its program folder. The pointers below stay null until SetUp
    // has run.
    TWindowFixture Fixture;
    TMainForm* Window = nullptr;
    QFrame* Panel = nullptr;
    QComboBox* Query = nullptr;
    QComboBox* Ranges = nullptr;
    QComboBox* Limits = nullptr;
    QLabel* Label = nullptr;
};

TEST_F(SearchPanelTest, F3CtrlFAndTheToolbarButtonOpenThePanelAndCloseItAgain) {
    const auto* button = Fixture.Find<QToolButton>("SearchButton");
    // The same opener is called twice in a row, so each one has to both open and close the panel.
    const std::function<void()> openers[] = {[&] { QTest::keyClick(Window, Qt::Key_F3); },
                                             [&] { QTest::keyClick(Window, Qt::Key_F, Qt::ControlModifier); },
                                             [&] { Fixture.Find<QToolButton>("SearchButton")->click(); }};
    for (const auto& open : openers) {
        open();
        ASSERT_TRUE(Panel->isVisible());
        // The panel sits 5 pixels in from the button's left edge and 4 pixels below its bottom, in
        // window coordinates.
        EXPECT_EQ(Panel->pos(), button->mapTo(Window, QPoint(5, button->height() + 4)));
        // Focus may land on the combo box or on its line edit, depending on which one takes it.
        EXPECT_TRUE(Query->hasFocus() || Query->lineEdit()->hasFocus());
        open();
        EXPECT_TRUE(Panel->isHidden());
    }
}

TEST_F(SearchPanelTest, ResultsPageShowsLinksWithTheFoundWordsMarkedAndIsRecorded) {
    Window->ProcessCommand("go many 1 1");
    // Range 2 searches only the second book, where verse 1 holds the word.
    Search(QStringLiteral("love"), 2);

    // The title as the results file writes it, in the page's encoding.
    const std::string title = FormatLanguageText(PageText("SearchTitle"), {std::string("love")});
    const std::string command = Window->HistoryEntries().FromNewest(0);
    const TFileCommand file = TFileCommand::Parse(command);
    ASSERT_TRUE(file.HasModule) << command;
    EXPECT_EQ(file.Module, "many");
    // The history keeps the title in its own code page, as the interface writes it.
    EXPECT_EQ(file.Title,
              FormatLanguageText(Window->Language().GetValue("SearchTitle"), {std::string("love")}) + " (1)");
    // PagesFolder ends with a slash, so the file lies directly in that folder.
    EXPECT_EQ(fs::path(file.Path).parent_path().string() + "/", Window->PagesFolder());
    // Three two-digit groups with an optional numbered suffix; the suffix keeps names apart when
    // pages are made within one second (see the three-file check in the limit test).
    EXPECT_TRUE(QFileInfo(QString::fromStdString(file.Path))
                    .fileName()
                    .contains(QRegularExpression(QStringLiteral("^\\d\\d_\\d\\d_\\d\\d(_\\d+)?\\.htm$"))));
    // The current tab records the same command as the history, so switching tabs can reload the
    // results page.
    EXPECT_EQ(Window->ReadingTabs()[Child<QTabBar>(*Window, "MainTabs")->currentIndex()].Command, command);
    EXPECT_EQ(CurrentTabText(*Window), PageTextToQ(title, 0));
    EXPECT_EQ(Window->PageKindShown(), TPageKind::ModuleFile);
    // A finished search closes the panel and hands focus to the viewer, so reading keys act on the
    // results.
    EXPECT_TRUE(Panel->isHidden());
    EXPECT_TRUE(ViewerOf(*Window)->hasFocus());

    // The file keeps the marks; the page shown has them in the found-text colour.
    const std::string bytes = PageFileText();
    // rfind(x, 0) == 0 tests that the file starts with x: the title tag followed by the heading.
    EXPECT_EQ(bytes.rfind("<title>" + title + "<h1>" + title + "</h1>\r\n", 0), 0u) << bytes;
    // The module's filter drops the font tag of the verse; what is left is marked.
    EXPECT_NE(bytes.find("<a href=\"go many 2 1 1\">Sec1:1</a> <*>Love</*> <*>love</*> <*>LOVE</*> loVe and "
                         "<*>love</*>ly things<BR>"),
              std::string::npos)
        << bytes;
    // The shown page turns the file's marks into font tags in the reader's selected-text colour.
    EXPECT_NE(
        PageHtml(*Window).find("<font color=\"" + Window->ReaderSettings().SelTextColor + "\">LOVE</font>"),
        std::string::npos);
    EXPECT_TRUE(
        Fixture.ViewerText().contains(QStringLiteral("Sec1:1 Love love LOVE loVe and lovely things")));
    // One verse was found, so the count line carries 1.
    EXPECT_TRUE(Fixture.ViewerText().contains(CountLine(1)));
}

TEST_F(SearchPanelTest, WithMatchCaseOnlyTheTypedFormIsMarked) {
    Window->ProcessCommand("go many 1 1");
    Check("CBCase");
    Search(QStringLiteral("love"), 2);
    const std::string bytes = PageFileText();
    // Only the lower-case "love" matches the typed form; the other forms stay unmarked.
    EXPECT_NE(bytes.find("</a> Love <*>love</*> LOVE loVe"), std::string::npos) << bytes;
}

TEST_F(SearchPanelTest, EachOptionBoxChangesWhatIsFoundAndIsNamedInTheHeader) {
    Window->ProcessCommand("go many 1 1");
    struct {
        const char* Name;
        const char* Box; // nullptr: no box checked
        QString Query;
        int Hits;
    } const rows[] = {
        {"all words in any order", nullptr, QStringLiteral("mercy truth"), 2},
        {"any word", "CBAll", QStringLiteral("mercy truth"), 3},
        {"words in order", "CBPhrase", QStringLiteral("mercy truth"), 1},
        {"parts of words", nullptr, QStringLiteral("merc"), 4},
        {"whole words", "CBParts", QStringLiteral("merc"), 0},
        {"any letter case", nullptr, QStringLiteral("Mercy"), 3},
        {"match case", "CBCase", QStringLiteral("Mercy"), 1},
    };
    const char* const options[] = {"CBAll", "CBPhrase", "CBParts", "CBCase"};
    for (const auto& row : rows) {
        // Every row clears all four boxes except its own, so no row inherits an option from the
        // row before.
        for (const char* box : options)
            Check(box, row.Box != nullptr && std::string(row.Box) == box);
        // Range 2, so only SecondBook's verses count, e.g. "mercy truth" with all words hits
        // verses 2 and 3, giving 2.
        Search(row.Query, 2);
        EXPECT_EQ(Links(), row.Hits) << row.Name;
        const std::string bytes = PageFileText();
        for (const char* box : options) {
            const bool checked = row.Box != nullptr && std::string(row.Box) == box;
            // A checked box is named by its caption, an unchecked one by the language's text.
            const QString said = checked
                                     ? Fixture.Find<QCheckBox>(box)->text()
                                     : AnsiToQ(Window->Language().GetValue(std::string(box) + "NotCaption"));
            // Each option line of the header starts with "<br>- " followed by the caption or the
            // "NotCaption" text.
            EXPECT_NE(bytes.find("<br>- " + QToPageText(said, 0)), std::string::npos)
                << row.Name << " " << box;
        }
        // A search that ran to its end must not be called interrupted.
        EXPECT_EQ(bytes.find(PageText("SearchInterrupted")), std::string::npos) << row.Name;
    }
    // With this box cleared, the header block naming the options is left out entirely.
    Check("CBDisplayOptions", false);
    Search(QStringLiteral("mercy"), 2);
    EXPECT_EQ(PageFileText().find(PageText("SearchOptions")), std::string::npos) << "no header block";
}

TEST_F(SearchPanelTest, HitLimitStopsAtExactlyAHundredAndTheLastItemHasNone) {
    Window->ProcessCommand("go many 1 1");
    // Default limit (index 0) and range 0, the whole module: the 300 grace verses stop at 100.
    Search(QStringLiteral("grace"));
    EXPECT_EQ(Links(), 100);
    // The header tells that the limit was reached, not that the search failed.
    EXPECT_NE(PageFileText().find(FormatLanguageText(PageText("SearchLimitReached"), {100})),
              std::string::npos);
    EXPECT_EQ(PageFileText().find(PageText("SearchInterrupted")), std::string::npos);
    // The last five characters of the history title hold the count in brackets.
    EXPECT_EQ(TFileCommand::Parse(Window->HistoryEntries().FromNewest(0))
                  .Title.substr(TFileCommand::Parse(Window->HistoryEntries().FromNewest(0)).Title.size() - 5),
              "(100)");

    Limits->setCurrentIndex(1);
    Search(QStringLiteral("grace"));
    EXPECT_EQ(Links(), 200);
    EXPECT_NE(PageFileText().find(FormatLanguageText(PageText("SearchLimitReached"), {200})),
              std::string::npos);

    // Without a limit the search ends by itself after all 300 verses, so it reports neither an
    // interruption nor a reached limit.
    NoLimit();
    Search(QStringLiteral("grace"));
    EXPECT_EQ(Links(), 300);
    EXPECT_EQ(PageFileText().find(PageText("SearchInterrupted")), std::string::npos);
    EXPECT_EQ(PageFileText().find(FormatLanguageText(PageText("SearchLimitReached"), {300})),
              std::string::npos);
    // Each search has a page of its own, also within one second.
    EXPECT_EQ(QDir(QString::fromStdString(Window->PagesFolder())).entryList(QDir::Files).size(), 3);
}

TEST_F(SearchPanelTest, TheLimitIsToldInEitherLanguageAndAStopByTheReaderStaysAnInterruption) {
    Window->ProcessCommand("go many 1 1");
    // ChooseLanguage switches the interface, so PageText below reads the chosen language's texts.
    for (const char* language : {"English.lng", "Russian.lng"}) {
        ChooseLanguage(*Window, language);
        const std::string limit = FormatLanguageText(PageText("SearchLimitReached"), {100});
        // A missing key would leave the key name in the text; this proves each language has its
        // own limit text, with the number filled in.
        EXPECT_EQ(limit.find("SearchLimitReached"), std::string::npos) << language;
        EXPECT_NE(limit.find("100"), std::string::npos) << language;
        // Reset to 100, since the limit combo keeps its index across searches.
        Limits->setCurrentIndex(0);
        Search(QStringLiteral("grace"));
        EXPECT_NE(PageFileText().find(limit), std::string::npos) << language;

        // Stopped by the reader before the limit: interrupted.
        Search(QStringLiteral("grace"), 0, [this] { QTest::keyClick(ViewerOf(*Window), Qt::Key_Escape); });
        EXPECT_LT(Links(), 100) << language;
        EXPECT_NE(PageFileText().find(PageText("SearchInterrupted")), std::string::npos) << language;
        // A stop by the reader must not be reported as a reached limit, even with a limit set.
        EXPECT_EQ(PageFileText().find(limit), std::string::npos) << language;
    }
}

TEST_F(SearchPanelTest, WithWholeWordsOnlyTheWordsTheSearchMatchedAreMarked) {
    Window->ProcessCommand("go many 1 1");
    // Whole words stays on for all rows; only the any-word box changes per row.
    Check("CBParts");
    const struct {
        const char* Name;
        const char* Any; // CBAll checked
        QString Query;
        std::string Line;
    } rows[] = {
        {"a word, not its longer forms", nullptr, QStringLiteral("love"),
         "<a href=\"go many 2 1 1\">Sec1:1</a> <*>Love</*> <*>love</*> <*>LOVE</*> loVe and lovely "
         "things<BR>"},
        {"not inside another word of the query's", "CBAll", QStringLiteral("mercy the"),
         "<a href=\"go many 2 1 2\">Sec1:2</a> <*>mercy</*> then truth<BR>"},
        {"a word at the verse's end", nullptr, QStringLiteral("things"),
         "<a href=\"go many 2 1 1\">Sec1:1</a> Love love LOVE loVe and lovely <*>things</*><BR>"},
    };
    for (const auto& row : rows) {
        Check("CBAll", row.Any != nullptr);
        Search(row.Query, 2);
        EXPECT_NE(PageFileText().find(row.Line), std::string::npos) << row.Name << "\n" << PageFileText();
    }
}

TEST_F(SearchPanelTest, ADoubleEnterInTheQueryRunsOneSearchToItsEnd) {
    Window->ProcessCommand("go many 1 1");
    // No limit, so a lone search would run to 300; the test checks that the second Enter neither
    // stops nor repeats it.
    NoLimit();
    QTest::keyClick(Window, Qt::Key_F3);
    QTest::keyClicks(Query->lineEdit(), QStringLiteral("grace"));
    // The second Enter arrives while the first one's search reads.
    for (int time = 0; time < 2; ++time)
        QCoreApplication::postEvent(Query->lineEdit(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Return,
                                                                     Qt::NoModifier, QStringLiteral("\r")));
    // The presses are only posted, so the test waits until the results page is shown.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Window->PageKindShown() == TPageKind::ModuleFile; }));
    EXPECT_EQ(Links(), 300);
    EXPECT_EQ(PageFileText().find(PageText("SearchInterrupted")), std::string::npos);
    // One file in the pages folder means exactly one search ran.
    EXPECT_EQ(QDir(QString::fromStdString(Window->PagesFolder())).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(Query->count(), 1) << "one search, one query in the list";
}

TEST_F(SearchPanelTest, RangeListFollowsTheModule) {
    // A Bible with the Apocrypha: the canonical fixture with one more book.
    std::string ini = ReadTextFile(Fixture.ProgramFolder() + "canon66/versaro.ini");
    ReplaceText(ini, "Apocrypha=n", "Apocrypha=y", false);
    ReplaceText(ini, "BookQty=66", "BookQty=67", false);
    ini += "\r\nPathName=01.htm\r\nFullName=Tobit\r\nShortName=Tob\r\nChapterQty=3\r\n";
    Fixture.WriteProgramFile("apocr/versaro.ini", ini);
    // The book files are copied so the new module has the same texts as canon66.
    for (const auto& entry : fs::directory_iterator(Fixture.ProgramFolder() + "canon66"))
        if (entry.path().extension() == ".htm")
            fs::copy_file(entry.path(),
                          Fixture.ProgramFolder() + "apocr/" + entry.path().filename().string());

    struct {
        const char* Command;
        std::vector<const char*> Groups;
        int Books;
    } const rows[] = {
        {"go canon66 1 1",
         {"SearchWholeBible", "SearchOT", "SearchNT", "SearchPT", "SearchHP", "SearchPR", "SearchGA",
          "SearchER"},
         66},
        {"go apocr 1 1",
         {"SearchWholeBible", "SearchOT", "SearchNT", "SearchPT", "SearchHP", "SearchPR", "SearchGA",
          "SearchER", "SearchAP"},
         67},
        {"go many 1 1", {"SearchAllBooks"}, 2},
    };
    for (const auto& row : rows) {
        Window->ProcessCommand(row.Command);
        const int groups = static_cast<int>(row.Groups.size());
        // Group items come first, then one item per book, e.g. canon66 gives 8 + 66 = 74 items,
        // apocr 9 + 67 = 76, and many 1 + 2 = 3.
        ASSERT_EQ(Ranges->count(), groups + row.Books) << row.Command;
        for (int i = 0; i < groups; ++i)
            EXPECT_EQ(Ranges->itemText(i), Text(row.Groups[i])) << row.Command;
        // The first item after the groups is book 1, named by its full name in the module's text.
        EXPECT_EQ(Ranges->itemText(groups), Window->ModuleText(Window->OpenModule().FullName[1]))
            << row.Command;
        // Opening another module resets the range to its first group.
        EXPECT_EQ(Ranges->currentIndex(), 0);
    }
    // The first single book is book 1, after the Apocrypha item where there is one; the
    // word is in many books.
    for (const char* module : {"canon66", "apocr"}) {
        Window->ProcessCommand(std::string("go ") + module + " 1 1");
        const bool apocrypha = Window->OpenModule().Apocrypha;
        // Index 8 (or 9 with the Apocrypha item) is the first single book, so only book 1 is
        // searched.
        Search(QStringLiteral("\u043B\u043E\u0434\u043A\u0438"), apocrypha ? 9 : 8); // "лодки"
        EXPECT_EQ(Links(), 1) << module;
        // The one link must point into book 1, proving the index chose that book.
        EXPECT_EQ(Count(PageHtml(*Window), std::string("<a href=\"go ") + module + " 1 "), 1) << module;
        Search(QStringLiteral("\u043B\u043E\u0434\u043A\u0438"), 0);
        // Range 0 searches the whole Bible, where the word occurs in many places.
        EXPECT_GT(Links(), 40) << module;
    }
}

TEST_F(SearchPanelTest, EmptyQueryDoesNothingAndTheNextFindSearchesAtOnce) {
    Window->ProcessCommand("go many 1 1");
    // The newest history entry before the empty Find; it must stay the newest.
    const std::string before = Window->HistoryEntries().FromNewest(0);
    QTest::keyClick(Window, Qt::Key_F3);
    Query->clearEditText();
    // With an empty query the Find button starts nothing, leaves the panel open and adds no
    // history entry.
    Fixture.Find<QPushButton>("FindButton")->click();
    EXPECT_EQ(Window->HistoryEntries().FromNewest(0), before);
    EXPECT_FALSE(Window->SearchRunning());
    EXPECT_TRUE(Panel->isVisible());
    Search(QStringLiteral("mercy"), 2);
    // "mercy" in any letter case hits verses 2, 3 and 4 of the second book.
    EXPECT_EQ(Links(), 3);
}

TEST_F(SearchPanelTest, OneLetterWordsAreDroppedWithAMessage) {
    Window->ProcessCommand("go many 1 1");
    // "a" is one letter, so it is dropped with one message and the search runs on "mercy" alone.
    Search(QStringLiteral("a mercy"), 2);
    ASSERT_EQ(Fixture.MessagesSeen.size(), 1);
    EXPECT_EQ(Fixture.MessagesSeen[0], Text("OneLetterWordsDeleted"));
    // The dropped word is also removed from the query box and from the list's newest entry.
    EXPECT_EQ(Query->currentText(), QStringLiteral("mercy"));
    EXPECT_EQ(Query->itemText(0), QStringLiteral("mercy"));
    EXPECT_EQ(Links(), 3);

    // Only one-letter words: nothing is searched and an empty page is shown.
    Search(QStringLiteral("a b"), 2);
    EXPECT_EQ(Fixture.MessagesSeen.size(), 2);
    EXPECT_EQ(Links(), 0);
    EXPECT_TRUE(Fixture.ViewerText().contains(CountLine(0)));
    // The queries of the run, newest first.
    EXPECT_EQ(Query->itemText(0), QString());
    EXPECT_EQ(Query->itemText(1), QStringLiteral("mercy"));
}

TEST_F(SearchPanelTest, EscStopsTheSearchAndShowsTheHitsSoFarAsInterrupted) {
    Window->ProcessCommand("go many 1 1");
    NoLimit();
    // No limit and Esc at the first moment, so fewer than all 300 verses are read.
    Search(QStringLiteral("grace"), 0, [this] { QTest::keyClick(ViewerOf(*Window), Qt::Key_Escape); });
    EXPECT_FALSE(Window->SearchRunning());
    EXPECT_LT(Links(), 300);
    EXPECT_NE(PageFileText().find(PageText("SearchInterrupted")), std::string::npos);
    EXPECT_TRUE(Panel->isHidden());
    // The stop is not kept: the next search, still without a limit, reaches all 300.
    Search(QStringLiteral("grace"));
    EXPECT_EQ(Links(), 300) << "the next search runs to its end";
}

TEST_F(SearchPanelTest, WhileTheEngineReadsOtherPlacesAndModulesWaitAndFindStops) {
    Window->ProcessCommand("go many 1 1");
    NoLimit();
    bool refused = false;
    QString label;
    // The checks inside run during the search, while the engine reads.
    Search(QStringLiteral("grace"), 0, [&] {
        // ProcessCommand returns false for a command refused during the search.
        refused = !Window->ProcessCommand("go canon66 1 1");
        label = Label->text();
        EXPECT_FALSE(Child<QTabBar>(*Window, "MainTabs")->isEnabled());
        EXPECT_FALSE(Fixture.Find<QAction>("miNewWindow")->isEnabled());
        // The first click stops the search; the second comes while the stopped search is still
        // winding down and must not start another.
        ClickButton(*Window, "FindButton"); // stops
        ClickButton(*Window, "FindButton"); // the stopped search still reads: no second search
    });
    EXPECT_TRUE(refused);
    EXPECT_TRUE(label.contains(Text("SearchBusy"))) << label.toStdString();
    // The refused command left the module and page unchanged; the interrupted results are shown
    // instead.
    EXPECT_EQ(Window->OpenModule().ShortPath, "many");
    EXPECT_EQ(Window->PageKindShown(), TPageKind::ModuleFile);
    EXPECT_NE(PageFileText().find(PageText("SearchInterrupted")), std::string::npos);
    EXPECT_TRUE(Child<QTabBar>(*Window, "MainTabs")->isEnabled());
    EXPECT_TRUE(Fixture.Find<QAction>("miNewWindow")->isEnabled());
    // A refusal during the search only shows in the label and brings up no message box.
    EXPECT_TRUE(Fixture.MessagesSeen.isEmpty());
    // The same command that was refused succeeds once the search is over.
    EXPECT_TRUE(Window->ProcessCommand("go canon66 1 1")) << "after the search every command runs again";
}

TEST_F(SearchPanelTest, ClosingDuringASearchWritesTheSettingsAndListsAndShowsNothing) {
    // Chapter 2, so the saved address can be told apart from the module's first page.
    Window->ProcessCommand("go many 1 2");
    NoLimit();
    const std::string folder = Window->PagesFolder();
    // The window is closed at the first moment the search lets input through.
    Search(QStringLiteral("grace"), 0, [this] { Window->close(); });
    EXPECT_FALSE(Window->SearchRunning());
    // The pages folder is removed at close, and no page written afterwards brings it back.
    EXPECT_FALSE(fs::exists(folder)) << "the folder of pages is removed and no page is written after";
    // The saved last address is the chapter open before the search, not the results page.
    EXPECT_EQ(Fixture.SettingsValue(".LastAddress").rfind("go many 1 2 ", 0), 0u);
    const std::string history = Fixture.ReadConfigFile("versaro_history_tester.ini");
    EXPECT_NE(history.find("go many 1 2 "), std::string::npos);
    // The history written at close must not contain "***".
    EXPECT_EQ(history.find("***"), std::string::npos);
    EXPECT_TRUE(Fixture.MessagesSeen.isEmpty());
}

TEST_F(SearchPanelTest, LinkOnTheResultsPageOpensItsVerse) {
    Window->ProcessCommand("go many 1 1");
    Search(QStringLiteral("truth"), 2);
    // ClickLink reports whether a link with this text was found and followed.
    ASSERT_TRUE(ClickLink(*Window, QStringLiteral("Sec1:3")));
    EXPECT_EQ(Window->PageKindShown(), TPageKind::Chapter);
    // The link opens verse 3 of book 2, chapter 1, as a chapter page recorded in the history.
    EXPECT_EQ(Window->HistoryEntries().FromNewest(0).rfind("go many 2 1 3 0 ", 0), 0u)
        << Window->HistoryEntries().FromNewest(0);
}

TEST_F(SearchPanelTest, ResultsPageSurvivesATabSwitchAndComesBackFromTheHistory) {
    Window->ProcessCommand("go many 1 1");
    Search(QStringLiteral("mercy"), 2);
    const std::string results = Window->HistoryEntries().FromNewest(0);
    const QString page = Fixture.ViewerText();

    // F4 opens a new tab, so the next command does not replace the results page.
    QTest::keyClick(Window, Qt::Key_F4); // a new tab
    Window->ProcessCommand("go many 1 2");
    // Tab 0 is the results tab; coming back reloads the page from its file.
    ClickTab(*Window, 0);
    EXPECT_EQ(Fixture.ViewerText(), page);
    EXPECT_EQ(Window->PageKindShown(), TPageKind::ModuleFile);

    Window->ProcessCommand("go many 1 3");
    // Going back from chapter 3 lands on the results entry and shows the same text again.
    Fixture.Trigger("miGoBack");
    EXPECT_EQ(Window->HistoryEntries().FromNewest(0), results);
    EXPECT_EQ(Fixture.ViewerText(), page);
}

TEST_F(SearchPanelTest, ShutDownDropsTheResultsPageFromTheHistoryAndRemovesItsFile) {
    Window->ProcessCommand("go many 1 1");
    Search(QStringLiteral("mercy"), 2);
    const std::string file = PageFile();
    ASSERT_TRUE(fs::exists(file));
    // Closing the fixture shuts the window down, which removes the results file.
    Fixture.Close();
    EXPECT_FALSE(fs::exists(file));
    const std::string history = Fixture.ReadConfigFile("versaro_history_tester.ini");
    // The chapter entry stays in the saved history; only the results page's entry is dropped.
    EXPECT_NE(history.find("go many 1 1 "), std::string::npos);
    EXPECT_EQ(history.find("***"), std::string::npos) << history;
}

// A language whose results text has a placeholder that does not fit, to be chosen.
class SearchFailuresTest : public SearchPanelTest {
protected:
    // Writes a language whose count text expects a string where a number is given, then runs the
    // base SetUp so the window can list it.
    void SetUp() override {
        std::string english = ReadTextFile(Fixture.ProgramFolder() + "English.lng");
        // The replacement has to succeed, or the language would not be broken and the test would
        // prove nothing.
        ASSERT_TRUE(ReplaceText(english, "SearchResults = Verses found: %d",
                                "SearchResults = Verses found: %s", false));
        Fixture.WriteProgramFile("Broken.lng", english);
        SearchPanelTest::SetUp();
    }
};

TEST_F(SearchFailuresTest, AreReportedOnceShowNothingAndTheNextFindWorks) {
    Window->ProcessCommand("go many 1 1");
    std::string shown;
    // Each failure must bring up exactly one message, leave the page as it was and end the search.
    // A search right after must then work, and the chapter is reopened so the next case starts
    // from the same page.
    const auto expectOneFailure = [&](const char* name) {
        EXPECT_EQ(Fixture.MessagesSeen.size(), 1) << name;
        EXPECT_EQ(PageHtml(*Window), shown) << name;
        EXPECT_FALSE(Window->SearchRunning()) << name;
        Fixture.MessagesSeen.clear();
        Search(QStringLiteral("mercy"), 2);
        EXPECT_EQ(Links(), 3) << name << ": the next Find works";
        Window->ProcessCommand("go many 1 1");
    };

    // A book file that cannot be read.
    Fixture.RemoveProgramFile("many/first.htm");
    shown = PageHtml(*Window);
    Search(QStringLiteral("grace"), 1);
    ASSERT_FALSE(Fixture.MessagesSeen.isEmpty());
    EXPECT_TRUE(Fixture.MessagesSeen[0].contains(QStringLiteral("first.htm"))) << "the file is named";
    expectOneFailure("unreadable book");

    // A language text whose placeholder does not fit.
    ChooseLanguage(*Window, "Broken.lng");
    shown = PageHtml(*Window);
    Search(QStringLiteral("mercy"), 2);
    // English is restored before the checks, so the next search in expectOneFailure formats its
    // count line correctly.
    ChooseLanguage(*Window, "English.lng");
    ASSERT_FALSE(Fixture.MessagesSeen.isEmpty());
    EXPECT_TRUE(Fixture.MessagesSeen[0].contains(QStringLiteral("Verses found: %s")))
        << "the text that does not fit";
    expectOneFailure("language text");

    // A folder of pages that cannot be written.
    // A file in the folder's place.
    const std::filesystem::path folder = std::filesystem::path(Window->PagesFolder()).parent_path();
    std::filesystem::path away = folder;
    away += ".away";
    std::filesystem::rename(folder, away);
    std::ofstream(folder) << "not a folder";
    shown = PageHtml(*Window);
    Search(QStringLiteral("mercy"), 2);
    // The folder is restored before expectOneFailure, whose own search has to write its page.
    std::filesystem::remove(folder);
    std::filesystem::rename(away, folder);
    expectOneFailure("results file");
}

} // namespace
} // namespace versaro
