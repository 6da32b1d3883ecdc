// Files that went bad in ordinary life (a hand-edited setting, a module copied half-way,
// a folder that cannot be written) cost the reader nothing and are named to him.
#include "reading_helpers.h"
#include "window_fixture.h"

#include "tests/support/temp_folder.h"

#include "platform/html_viewer.h"
#include "platform/text_convert.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace versaro {
namespace {

// Expected contents of the list files. After closing, bookmarks and memos must match byte for
// byte; history only has to still contain its first entry.
const std::string Bookmarks = "John 3:16 $$$ go canon66 43 3 16 16\r\nPsalm 23 $$$ go canon66 19 23 1 0\r\n";
const std::string Memos = "T Gen1:1 $$$light\r\n";
const std::string History = "go canon66 1 1 1 0 $$$T, Genesis 1\r\ngo canon66 19 23 1 0 $$$T, Psalms 23\r\n";

// Writes the bookmarks, memos and history files of user tester with the contents above.
void WriteLists(const TWindowFixture& fixture) {
    fixture.WriteConfigFile("versaro_bookmarks_tester.ini", Bookmarks);
    fixture.WriteConfigFile("versaro_memos_tester.ini", Memos);
    fixture.WriteConfigFile("versaro_history_tester.ini", History);
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(BadFilesTest, BadSettingValueFallsBackAndLosesNothing) {
    struct TCase {
        const char* Key;
        const char* Value;
    };
    // Each value breaks its key in a different way: a unit suffix, a word, an empty value,
    // trailing letters, and a number too big for 32 bits.
    const TCase cases[] = {{".DefFontSize", "12pt"},
                           {".MainFormWidth", "wide"},
                           {".MainFormFontSize", ""},
                           {".Charset", "1251x"},
                           {".MainFormFontCharset", "99999999999999"}};
    for (const TCase& test : cases) {
        TWindowFixture fixture;
        WriteLists(fixture);
        // The key starts with a dot, so the line reads tester.DefFontSize = 12pt. LastAddress and
        // HotAddress1 follow so the test can see that good lines survive the bad one.
        fixture.WriteConfigFile("versaro.ini",
                                std::string("tester") + test.Key + " = " + test.Value +
                                    "\r\ntester.LastAddress = go canon66 19 23 1 0 $$$T, Psalms 23"
                                    "\r\ntester.HotAddress1 = Test Bible\r\n");
        TMainForm& window = fixture.Open();
        // There is exactly one message, naming the bad key, and start-up neither stops nor repeats
        // it.
        ASSERT_EQ(fixture.MessagesSeen.size(), 1) << test.Key;
        EXPECT_TRUE(fixture.MessagesSeen[0].contains(QString::fromLatin1(test.Key))) << test.Key;
        // The rest of the start-up ran: a language, the modules and the last place.
        EXPECT_FALSE(window.findChild<QMenu*>(QStringLiteral("miBibleModules"))->actions().isEmpty())
            << test.Key;
        EXPECT_TRUE(Contains(window.ReaderSettings().LastAddress, "go canon66 19 23")) << test.Key;
        // Closing writes the files back, so the checks below see what shutdown left behind.
        fixture.Close();

        EXPECT_EQ(fixture.ReadConfigFile("versaro_bookmarks_tester.ini"), Bookmarks) << test.Key;
        EXPECT_EQ(fixture.ReadConfigFile("versaro_memos_tester.ini"), Memos) << test.Key;
        EXPECT_TRUE(Contains(fixture.ReadConfigFile("versaro_history_tester.ini"), "go canon66 1 1 1 0"))
            << test.Key;
        // Settings that were read despite the bad line are written back with their values.
        EXPECT_TRUE(Contains(fixture.SettingsValue(".LastAddress"), "go canon66 19 23")) << test.Key;
        EXPECT_EQ(fixture.SettingsValue(".HotAddress1"), "Test Bible") << test.Key;
    }
}

TEST(BadFilesTest, FilesThatCannotBeReadAreNamedAndNotWrittenOver) {
    for (const char* unreadable : {"versaro.ini", "versaro_bookmarks_tester.ini", "versaro_memos_tester.ini",
                                   "versaro_history_tester.ini"}) {
        TWindowFixture fixture;
        WriteLists(fixture);
        fixture.WriteConfigFile("versaro.ini", "tester.HotAddress1 = Test Bible\r\n");
        // A folder in the file's place cannot be read as a file.
        const fs::path blocked = fs::path(fixture.ConfigFolder()) / unreadable;
        fs::remove(blocked);
        fs::create_directories(blocked / "inside");
        fixture.Open();
        ASSERT_EQ(fixture.MessagesSeen.size(), 1) << unreadable;
        EXPECT_TRUE(fixture.MessagesSeen[0].contains(QString::fromLatin1(unreadable))) << unreadable;
        fixture.Close();

        EXPECT_EQ(fixture.MessagesSeen.size(), 1) << unreadable << ": nothing more to ask at shut-down";
        // The settings file is left in its place; a list is set aside beside it.
        const bool settings = std::string(unreadable) == "versaro.ini";
        EXPECT_TRUE(
            fs::is_directory(settings ? blocked / "inside" : fs::path(blocked.string() + ".bad") / "inside"))
            << unreadable;
        // Bookmarks and memos, unless one of them was the blocked file, keep their exact contents.
        for (const auto& [name, bytes] : {std::pair{"versaro_bookmarks_tester.ini", Bookmarks},
                                          std::pair{"versaro_memos_tester.ini", Memos}})
            if (std::string(name) != unreadable) {
                EXPECT_EQ(fixture.ReadConfigFile(name), bytes) << unreadable;
            }
    }
}

// People keep their settings in a folder of dotfiles and link them into the configuration
// folder: the files are read and written there, wherever the links lead, and the links stay.
TEST(BadFilesTest, FilesKeptElsewhereThroughLinksAreReadRepairedAndWrittenThere) {
    TWindowFixture fixture;
    test::TTempFolder dotfiles;
    const std::string settings = dotfiles.WriteFile("versaro.ini", "tester.HotAddress1 = Test Bible\r\n");
    // The length 12 is passed because the literal holds NUL bytes, which would otherwise end the
    // string early.
    const std::string damagedBookmarks = Bookmarks + std::string("\0\0\0 damaged\r\n", 12);
    const std::string bookmarks = dotfiles.WriteFile("bookmarks.ini", damagedBookmarks);
    fs::create_directories(fixture.ConfigFolder());
    // The configuration folder holds only links into the dotfiles folder.
    fs::create_symlink(settings, fixture.ConfigFolder() + "versaro.ini");
    fs::create_symlink(bookmarks, fixture.ConfigFolder() + "versaro_bookmarks_tester.ini");

    TMainForm& window = fixture.Open();
    // Only the two valid bookmark lines are kept from the damaged file.
    EXPECT_EQ(window.Bookmarks().Count(), 2);
    ASSERT_EQ(fixture.MessagesSeen.size(), 1);
    // The file named is the one that was damaged, with the count of the lines kept.
    QString told = AnsiToQ(window.Language().GetValue("ListFileRepaired"));
    // The message names the link's target path, not the link in the configuration folder, and
    // gives 2 for the lines kept.
    told.replace(QStringLiteral("%s"), QString::fromStdString(bookmarks)).replace(QStringLiteral("%d"), "2");
    EXPECT_EQ(fixture.MessagesSeen[0], told);
    // The damaged file is kept whole as .bad beside the target, and the target is rewritten with
    // only the good lines.
    EXPECT_EQ(test::ReadBytes(bookmarks + ".bad"), damagedBookmarks) << "kept whole beside the list";
    EXPECT_EQ(test::ReadBytes(bookmarks), Bookmarks);
    // The navigation gives shutdown a new LastAddress to write through the link.
    window.ProcessCommand("go canon66 19 23");
    fixture.Close();

    for (const char* name : {"versaro.ini", "versaro_bookmarks_tester.ini"})
        EXPECT_TRUE(fs::is_symlink(fixture.ConfigFolder() + name)) << name;
    EXPECT_TRUE(Contains(test::ReadBytes(settings), "tester.HotAddress1 = Test Bible\r\n"));
    EXPECT_TRUE(Contains(test::ReadBytes(settings), "tester.LastAddress = go canon66 19 23"));
    EXPECT_EQ(test::ReadBytes(bookmarks), Bookmarks);
}

TEST(BadFilesTest, ReadOnlyConfigurationIsOneQuestionForEveryFile) {
    TWindowFixture fixture;
    fixture.WriteConfigFile("versaro_bookmarks_tester.ini", "Psalm 23 $$$ go canon66 19 23 1 0\r\n");
    fixture.WriteConfigFile("versaro_memos_tester.ini", "T Gen1:1 $$$light\r\n");
    fixture.Open();
    // The two lists are replaced by folders after opening, so only their saving fails at close;
    // history can still be written.
    std::vector<fs::path> blocked;
    for (const char* name : {"versaro_bookmarks_tester.ini", "versaro_memos_tester.ini"}) {
        blocked.push_back(fs::path(fixture.ConfigFolder()) / name);
        fs::remove(blocked.back());
        fs::create_directories(blocked.back());
    }
    int asked = 0;
    // The first answer asks to try again, which fails and asks a second time; the second answer
    // gives up.
    fixture.Answer = [&](const QString&) {
        if (++asked == 2)
            return false; // close without saving them
        return true;      // try again: they still fail
    };
    fixture.Close();

    // There are two questions, one per attempt. Each names both failing files together and never
    // the history file, which was saved.
    ASSERT_EQ(fixture.MessagesSeen.size(), 2);
    for (const QString& message : fixture.MessagesSeen) {
        EXPECT_TRUE(message.contains(QStringLiteral("versaro_bookmarks_tester.ini")));
        EXPECT_TRUE(message.contains(QStringLiteral("versaro_memos_tester.ini")));
        EXPECT_FALSE(message.contains(QStringLiteral("versaro_history_tester.ini")));
    }
    EXPECT_TRUE(fixture.ConfigFileExists("versaro_history_tester.ini"));
}

TEST(BadFilesTest, SavedBoundsAndFontSizesOutOfAllReasonAreBrought) {
    TWindowFixture fixture;
    // The values are extreme: the int maximum for width, height and top, its negation for left, a
    // font size of 10000 and a window font size of 0.
    fixture.WriteConfigFile("versaro.ini", "tester.MainFormWidth = 2147483647\r\n"
                                           "tester.MainFormHeight = 2147483647\r\n"
                                           "tester.MainFormLeft = -2147483647\r\n"
                                           "tester.MainFormTop = 2147483647\r\n"
                                           "tester.MainFormMaximized = 0\r\n"
                                           "tester.DefFontSize = 10000\r\n"
                                           "tester.MainFormFontSize = 0\r\n");
    TMainForm& window = fixture.Open();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(window.width(), screen.width());
    EXPECT_LE(window.height(), screen.height());
    // The window is fitted to the available area of the primary screen, with its top-left corner
    // placed inside it.
    EXPECT_TRUE(screen.contains(window.pos())) << window.x() << "," << window.y();
    // Font sizes are clamped to the bounds in TReaderSettings: the too-large one down to
    // MaxFontSize, the zero up to MinFontSize.
    EXPECT_EQ(ViewerOf(window)->DefFontSize, TReaderSettings::MaxFontSize);
    EXPECT_EQ(window.font().pointSize(), TReaderSettings::MinFontSize);
}

// A module whose book files are missing is not offered; one whose first book cannot be
// read is refused with a message, and the reader stays where he was.
TEST(BadFilesTest, BrokenModulesAreLeftOutOrRefusedAndTheReaderStaysWhereHeWas) {
    TWindowFixture fixture;
    const std::string descriptor = "BibleName=%s\r\nBibleShortName=B\r\nBible=n\r\nChapterSign=<h4>\r\n"
                                   "VerseSign=<p>\r\nBookQty=1\r\nPathName=one.htm\r\nFullName=One\r\n"
                                   "ShortName=One\r\nChapterQty=1\r\n";
    // Returns the descriptor with its first %s replaced by the given module name.
    auto named = [&](const char* name) {
        std::string text = descriptor;
        return text.replace(text.find("%s"), 2, name);
    };
    // halfcopied has a descriptor but no one.htm; garbled has a one.htm with no <h4> chapter sign
    // in it.
    fixture.WriteProgramFile("halfcopied/versaro.ini", named("Half Copied"));
    fixture.WriteProgramFile("garbled/versaro.ini", named("Garbled Book"));
    fixture.WriteProgramFile("garbled/one.htm", "no chapter sign anywhere");
    TMainForm& window = fixture.Open();
    window.ProcessCommand("go canon66 19 23");
    // The page shown before the refused module is kept so the test can prove afterwards that it
    // was left untouched.
    const std::string page = ViewerOf(window)->toHtml().toStdString();

    QStringList offered;
    for (const char* menu : {"miBibleModules", "miTextModules"})
        for (const QAction* item : window.findChild<QMenu*>(QString::fromLatin1(menu))->actions())
            offered << item->text();
    EXPECT_FALSE(offered.contains(QStringLiteral("Half Copied")));
    ASSERT_TRUE(offered.contains(QStringLiteral("Garbled Book")));

    fixture.MessagesSeen.clear();
    window.ProcessCommand("go garbled 1 1");
    ASSERT_EQ(fixture.MessagesSeen.size(), 1);
    EXPECT_TRUE(fixture.MessagesSeen[0].contains(QStringLiteral("garbled")));
    // The open module and the rendered page both stay as they were before the refused go.
    EXPECT_EQ(window.OpenModule().ShortPath, "canon66");
    EXPECT_EQ(ViewerOf(window)->toHtml().toStdString(), page);
    // Still fully working: a typed reference goes where it says.
    window.ProcessCommand("go canon66 43 3 16");
    EXPECT_TRUE(Contains(window.ReaderSettings().LastAddress, "go canon66 43 3 16 0"));
}

} // namespace
} // namespace versaro

namespace versaro {
namespace {

// A descriptor that promises far more books than it describes: every action that walks the
// books sees the one book there is.
TEST(BadFilesTest, BookCountAboveTheBooksDescribedIsNeverWalked) {
    // Each count is above the single book that one.htm describes, from one too many up to
    // thousands.
    for (const int bookQty : {2, 257, 1000, 5000}) {
        TWindowFixture fixture;
        fixture.WriteProgramFile(
            "bloated/versaro.ini",
            "BibleName=Bloated\r\nBibleShortName=Bl\r\nBible=n\r\nChapterSign=<h4>\r\n"
            "VerseSign=<p>\r\nBookQty=" +
                std::to_string(bookQty) +
                "\r\nPathName=one.htm\r\nFullName=Only\r\nShortName=On\r\nChapterQty=2\r\n");
        fixture.WriteProgramFile("bloated/one.htm",
                                 "<h4>1\r\n<p>1 first light\r\n<h4>2\r\n<p>1 second light\r\n");
        TMainForm& window = fixture.Open();
        window.ProcessCommand("go bloated 1 2");
        ASSERT_EQ(window.OpenModule().ShortPath, "bloated") << bookQty;

        // The Go button opens the address panel, whose book picker must hold just the one
        // described book; Escape closes it again.
        ClickButton(window, "GoButton");
        EXPECT_EQ(fixture.Find<QComboBox>("BookComboBox")->count(), 1) << bookQty;
        PressEscape(window);
        // At chapter 2 of the only book there is no next chapter, so the button is disabled and
        // clicking it leaves the chapter at 2.
        EXPECT_FALSE(Child<QToolButton>(window, "NextChapterButton")->isEnabled()) << bookQty;
        ClickButton(window, "NextChapterButton");
        EXPECT_EQ(window.OpenModule().CurrentChapter, 2) << bookQty;
        // Twenty presses of Ctrl+R, each one checked, never leave book 1.
        for (int draw = 0; draw < 20; ++draw) {
            QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
            EXPECT_EQ(window.OpenModule().CurrentBook, 1) << bookQty;
        }
        EXPECT_LE(fixture.Find<QComboBox>("CBList")->count(), 2) << bookQty;
        // A search for light finds the second chapter's verse without going past the one book and
        // without raising a message.
        fixture.Find<QComboBox>("SearchCB")->setEditText(QStringLiteral("light"));
        ClickButton(window, "SearchButton");
        ClickButton(window, "FindButton");
        EXPECT_NE(ViewerOf(window)->toPlainText().indexOf(QStringLiteral("second")), -1) << bookQty;
        EXPECT_TRUE(fixture.MessagesSeen.isEmpty())
            << bookQty << fixture.MessagesSeen.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(BadFilesTest, APageTooLargeToLayOutIsRefusedWithItsSize) {
    TWindowFixture fixture;
    TMainForm& window = fixture.Open();
    std::string page = "<title>Huge</title><div>";
    // The loop stops at the first size above 9 << 20, which is 9437184 bytes, adding 28 bytes each
    // time.
    while (page.size() <= (std::size_t{9} << 20))
        page += "a paragraph that never ends ";
    fixture.WriteProgramFile("pages/huge.htm", page);
    window.ProcessCommand("file " + fixture.ProgramFolder() + "pages/huge.htm $$$Huge");
    ASSERT_EQ(fixture.MessagesSeen.size(), 1);
    EXPECT_TRUE(fixture.MessagesSeen[0].contains(QStringLiteral("(10 ")))
        << fixture.MessagesSeen[0].toStdString(); // its size, in whole megabytes
    // A refused page leaves the viewer empty, and the next go fills it again.
    EXPECT_TRUE(fixture.ViewerText().isEmpty());
    window.ProcessCommand("go canon66 43 3"); // and the reader goes on
    EXPECT_FALSE(fixture.ViewerText().isEmpty());
}

} // namespace
} // namespace versaro
