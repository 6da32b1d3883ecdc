// The other books that scripts/make-modules makes from the Debian packages (commentaries,
// Strong's dictionaries, Nave's index), read in the window. Skipped when they are not made.
#include "kjv_folder.h"
#include "reading_helpers.h"
#include "window_fixture.h"

#include "platform/html_viewer.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace versaro {
namespace {

// The five captions the tests expect under Other books, never among the Bibles, and in the first
// favourite picker.
const QStringList MadeBooks = {QStringLiteral("C. H. Spurgeon's Treasury of David"),
                               QStringLiteral("Nave's Topical Bible"),
                               QStringLiteral("Scofield Reference Notes, 1917 Edition"),
                               QStringLiteral("Strong's Greek Dictionary of Bible Words"),
                               QStringLiteral("Strongs Real Hebrew Bible Dictionary")};

// Each test gets a fresh window whose configuration points SecondPath at the folder of made
// modules, so their books appear beside the program's own modules.
class OtherBooksTest : public ::testing::Test {
protected:
    // When a skip fires, SetUp returns before the window is opened, so Window stays null and the
    // test body does not run.
    void SetUp() override {
        Modules = KjvModulesFolder();
        // The path is joined by plain string concatenation, so Modules must end with a path
        // separator; any one of the five folders lacking its versaro.ini skips the whole test.
        for (const char* folder : {"scofield", "tdavid", "strongsgreek", "strongshebrew", "nave"})
            if (Modules.empty() || !std::filesystem::exists(Modules + folder + "/versaro.ini"))
                GTEST_SKIP() << "the other books are not made; run scripts/make-modules";
        // Written before the window opens, so the opened window starts with the made modules
        // already on its second path.
        Fixture.WriteConfigFile("versaro.ini", "tester.SecondPath = " + Modules + "\r\n");
        // Window points into Fixture, a member of the same object, so it stays valid for the whole
        // test.
        Window = &Fixture.Open();
    }

    // Chooses a module from the Bible or Other books menu.
    void Choose(const QString& caption) const {
        // The Bible menu is searched before the Other books menu, and the first item whose caption
        // matches exactly is triggered; triggering returns void, so returning it ends the search.
        for (const char* menu : {"miBibleModules", "miTextModules"})
            for (QAction* item : Fixture.Find<QMenu>(menu)->actions())
                if (item->text() == caption)
                    return item->trigger();
        // A non-fatal failure, so the calling test goes on and its later checks report what the
        // window shows instead.
        ADD_FAILURE() << "no menu item " << caption.toStdString();
    }

    // Opens the address panel, types a reference and presses Enter.
    void TypeReference(const char* text) const {
        // The address panel must be open before GoEdit takes the typed reference.
        QTest::keyClick(Window, Qt::Key_F2);
        auto* edit = Fixture.Find<QLineEdit>("GoEdit");
        // Cleared so that a reference left from an earlier call is not prefixed to the new one.
        edit->clear();
        // The text is read as Latin-1, so only such characters can be typed this way.
        QTest::keyClicks(edit, QString::fromLatin1(text));
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Folder of the made modules, empty when none is known, which makes SetUp skip.
    std::string Modules;
    TWindowFixture Fixture;
    // Null until SetUp opens the window; it stays null in a skipped test.
    TMainForm* Window = nullptr;
};

// The first favourite picker is the only one checked; findText gives -1 for a caption it lacks, so
// a result of 0 or more means the book is offered.
TEST_F(OtherBooksTest, OtherBooksMenuAndFavouritePickersListThem) {
    QMenu* books = Fixture.Find<QMenu>("miTextModules");
    ASSERT_NE(books, nullptr);
    EXPECT_TRUE(books->isEnabled());
    QStringList captions;
    for (const QAction* item : books->actions())
        captions << item->text();
    for (const QString& name : MadeBooks)
        EXPECT_TRUE(captions.contains(name)) << name.toStdString();
    QStringList bibles;
    for (const QAction* item : Fixture.Find<QMenu>("miBibleModules")->actions())
        bibles << item->text();
    for (const QString& name : MadeBooks)
        EXPECT_FALSE(bibles.contains(name)) << name.toStdString();
    // Every favourite picker offers them after the Bibles.
    QComboBox* picker = Child<QComboBox>(*Window, SlotName("HotCB", 0));
    ASSERT_NE(picker, nullptr);
    for (const QString& name : MadeBooks)
        EXPECT_GE(picker->findText(name), 0) << name.toStdString();
}

TEST_F(OtherBooksTest, SwitchingToAnOtherBookAndBackOpensTheFirstChapter) {
    // Starting from John 3:16 in the KJV shows that a position is not carried over: choosing the
    // dictionary gives book 1, chapter 1, verse 1, not entry 43.
    Window->ProcessCommand("go kjv 43 3 16");
    Choose(QStringLiteral("Strong's Greek Dictionary of Bible Words"));
    EXPECT_TRUE(StartsWith(Window->ReaderSettings().LastAddress, "go strongsgreek 1 1 1 0 $$$"))
        << Window->ReaderSettings().LastAddress;
    EXPECT_FALSE(Window->OpenModule().Bible);
    // Moving to entry 26 first shows the same for the way back: choosing the KJV opens Genesis 1:1
    // rather than book 1, chapter 26.
    Window->ProcessCommand("go strongsgreek 1 26");
    Choose(QStringLiteral("King James Version"));
    EXPECT_TRUE(StartsWith(Window->ReaderSettings().LastAddress, "go kjv 1 1 1 0 $$$"))
        << Window->ReaderSettings().LastAddress;
}

// Each expected address ends with a blank, so "1 26 " matches entry 26 but not 260, and "1 430 "
// matches 430 but not 4300.
TEST_F(OtherBooksTest, TypedEntryNumberOpensTheStrongsEntryWithItsGreek) {
    Window->ProcessCommand("go strongsgreek 1 1");
    TypeReference("Gr 26");
    EXPECT_TRUE(StartsWith(Window->ReaderSettings().LastAddress, "go strongsgreek 1 26 "))
        << Window->ReaderSettings().LastAddress;
    const QString text = Fixture.ViewerText();
    EXPECT_TRUE(text.contains(QString::fromUtf8("ἀγάπη"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("love"))) << text.toStdString();

    Window->ProcessCommand("go strongshebrew 1 1");
    TypeReference("Heb 430");
    EXPECT_TRUE(StartsWith(Window->ReaderSettings().LastAddress, "go strongshebrew 1 430 "))
        << Window->ReaderSettings().LastAddress;
    EXPECT_TRUE(Fixture.ViewerText().contains(QString::fromUtf8("אלהים")));
}

TEST_F(OtherBooksTest, AStrongsEntryTypedTheShortWayOpens) {
    // Each row gives the module to start in, what is typed into the address panel, the expected
    // start of LastAddress and a word the page must show.
    const struct {
        const char* Start;
        const char* Typed;
        const char* Address;
        const char* Shown;
    } rows[] = {
        {"go strongsgreek 1 1", "G26", "go strongsgreek 1 26 ", "ἀγάπη"},
        {"go strongsgreek 1 1", "26", "go strongsgreek 1 26 ", "ἀγάπη"},
        {"go strongshebrew 1 1", "H430", "go strongshebrew 1 430 ", "אלהים"},
    };
    // Every row starts from its own first entry, so a row cannot pass on where the row before it
    // left the window.
    for (const auto& row : rows) {
        Window->ProcessCommand(row.Start);
        TypeReference(row.Typed);
        EXPECT_TRUE(StartsWith(Window->ReaderSettings().LastAddress, row.Address))
            << row.Typed << ": " << Window->ReaderSettings().LastAddress;
        EXPECT_TRUE(Fixture.ViewerText().contains(QString::fromUtf8(row.Shown))) << row.Typed;
    }
}

// The link caption is checked in English or in Russian, so the test passes in either interface
// language.
TEST_F(OtherBooksTest, AnEntryEndsWithALinkThatFindsItsNumberInTheKjv) {
    Window->ProcessCommand("go strongsgreek 1 26");
    const QString shown = Fixture.ViewerText();
    EXPECT_TRUE(shown.contains(QStringLiteral("Every verse of the KJV with G26")) ||
                shown.contains(QString::fromUtf8("Все стихи KJV с номером G26")))
        << shown.toStdString();
    // Clicking the link runs the search in the KJV, and its results come back as a module page
    // with the KJV open.
    ASSERT_TRUE(ClickLinkTo(*Window, QStringLiteral("search kjv G26")));
    EXPECT_EQ(Window->PageKindShown(), TPageKind::ModuleFile);
    EXPECT_EQ(Window->OpenModule().ShortPath, "kjv");
    // The first hits of the whole Bible, all in the New Testament: John 13:35 among them.
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("John13:35")))
        << Fixture.ViewerText().toStdString();
}

TEST_F(OtherBooksTest, ANaveTopicTypedByItsNameOpens) {
    // All three spellings, differing in case and in surrounding blanks, must reach the same topic,
    // book 6, chapter 5.
    for (const char* typed : {"Faith", "faith", "  FAITH "}) {
        Window->ProcessCommand("go nave 1 1");
        TypeReference(typed);
        EXPECT_TRUE(StartsWith(Window->ReaderSettings().LastAddress, "go nave 6 5 "))
            << typed << ": " << Window->ReaderSettings().LastAddress;
        EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("General scriptures concerning"))) << typed;
    }
    // A topic of another letter, of two words.
    TypeReference("fair havens");
    EXPECT_TRUE(StartsWith(Window->ReaderSettings().LastAddress, "go nave 6 4 "))
        << Window->ReaderSettings().LastAddress;
}

TEST_F(OtherBooksTest, ASearchOfNaveListsOnlyParagraphsWithAPlaceToGo) {
    Window->ProcessCommand("go nave 6 5");
    // F3 brings up the search panel whose limit and query boxes are used below.
    QTest::keyClick(Window, Qt::Key_F3);
    auto* limits = Fixture.Find<QComboBox>("MaxCB");
    limits->setCurrentIndex(limits->count() - 1); // no limit
    auto* query = Fixture.Find<QComboBox>("SearchCB");
    // Selecting first makes the typed word replace any query already in the box.
    query->lineEdit()->selectAll();
    QTest::keyClicks(query->lineEdit(), QStringLiteral("faith"));
    QTest::keyClick(query->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(Window->PageKindShown(), TPageKind::ModuleFile);
    const std::string page = ViewerOf(*Window)->PageText();
    // Each hit's line: the link to the paragraph, then its text, which links to a verse or topic.
    int lines = 0;
    // The page is split at each CRLF; text after the last CRLF is never looked at, so the count is
    // taken only over lines that end with one.
    for (std::size_t at = 0, end = 0; (end = page.find("\r\n", at)) != std::string::npos; at = end + 2) {
        const std::string line = page.substr(at, end - at);
        // Only lines that begin with a link into Nave are hit lines; headings and the count line
        // are passed over.
        if (!line.starts_with("<a href=\"go nave "))
            continue;
        ++lines;
        // Searching from position 1 skips the line's own opening link, so this finds a second
        // link, the one in the paragraph's text.
        EXPECT_NE(line.find("<a href=\"go ", 1), std::string::npos) << line;
    }
    EXPECT_GT(lines, 10);
    // The count is that of the lines listed.
    EXPECT_NE(page.find(" " + std::to_string(lines) + "<br><br>\r\n"), std::string::npos) << lines;
}

TEST_F(OtherBooksTest, ScofieldNoteOnGenesis1v1LinksToTheKjvVerse) {
    Window->ProcessCommand("go scofield 1 1");
    bool linked = false;
    // PageText is scanned line by line for the exact anchor, caption included, before the link is
    // clicked.
    for (const std::string& line : Window->PageText())
        linked |= line.find("<a href=\"go kjv 1 1 1\">Genesis 1:1</a>") != std::string::npos;
    EXPECT_TRUE(linked);
    ASSERT_TRUE(ClickLinkTo(*Window, QStringLiteral("go kjv 1 1 1")));
    EXPECT_EQ(Window->OpenModule().ShortPath, "kjv");
    EXPECT_TRUE(StartsWith(Window->ReaderSettings().LastAddress, "go kjv 1 1 1 0 $$$"))
        << Window->ReaderSettings().LastAddress;
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("In the beginning God created")));
}

TEST_F(OtherBooksTest, NextChapterWalksTheTopicsOfNave) {
    Window->ProcessCommand("go nave 1 1");
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("AARON")));
    const QString first = Fixture.ViewerText();
    // ChapterQty is indexed here by book number, so ChapterQty[1] is the count for book 1; with N
    // chapters this opens "go nave 1 N", its last topic.
    Window->ProcessCommand("go nave 1 " + std::to_string(Window->OpenModule().ChapterQty[1]));
    // From the last chapter of book 1 the next chapter must cross into book 2, chapter 1.
    Fixture.Trigger("miNextChapter");
    EXPECT_EQ(Window->OpenModule().CurrentBook, 2);
    EXPECT_EQ(Window->OpenModule().CurrentChapter, 1);
    EXPECT_NE(Fixture.ViewerText(), first);
}

} // namespace
} // namespace versaro
