// Shut-down: the user's three list files, the private temporary folder, and files that
// cannot be written.
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace versaro {
namespace {

class ShutDownTest : public ::testing::Test {
protected:
    TWindowFixture Fixture;
};

// Each of the three list files is read at start and written back at close, under the file-safe
// form of the login name.
TEST_F(ShutDownTest, ListsAreReadAtStartAndWrittenBackAtShutDown) {
    // "a:b" gives the file-safe name "a b".
    Fixture.LoginName = "a:b";
    Fixture.WriteConfigFile("versaro_history_a b.ini", "go canon66 1 1 1 0 $$$T, Genesis 1\r\n"
                                                       "file /tmp/x/10_00_00.htm ***canon66 $$$Found (3)\r\n"
                                                       "file /tmp/page.htm $$$/tmp/page.htm\r\n");
    Fixture.WriteConfigFile("versaro_bookmarks_a b.ini", "b second\r\nA first\r\na FIRST\r\n");
    Fixture.WriteConfigFile("versaro_memos_a b.ini", "T Gen1:1 $$$light");
    TMainForm& window = Fixture.Open();
    // Bookmarks come back sorted without regard to case. "a FIRST" differs from "A first" only in
    // case and is dropped, keeping the spelling that came first.
    EXPECT_EQ(window.Bookmarks().Lines(), (std::vector<std::string>{"A first", "b second"}));
    // The memo file has no final CR LF and still gives its one line.
    EXPECT_EQ(window.Memos().Lines(), std::vector<std::string>{"T Gen1:1 $$$light"});
    Fixture.Close();

    // Search-result pages are dropped from the history (the pages shown at start follow);
    // every file is written, CR LF.
    const std::string history = Fixture.ReadConfigFile("versaro_history_a b.ini");
    EXPECT_TRUE(
        history.starts_with("go canon66 1 1 1 0 $$$T, Genesis 1\r\nfile /tmp/page.htm $$$/tmp/page.htm\r\n"))
        << history;
    EXPECT_EQ(history.find("Found (3)"), std::string::npos);
    EXPECT_EQ(Fixture.ReadConfigFile("versaro_bookmarks_a b.ini"), "A first\r\nb second\r\n");
    EXPECT_EQ(Fixture.ReadConfigFile("versaro_memos_a b.ini"), "T Gen1:1 $$$light\r\n");
    // Keys in versaro.ini use the login name unchanged, colon included, unlike the list file
    // names.
    EXPECT_NE(Fixture.ReadConfigFile("versaro.ini").find("a:b.DefFontSize = "), std::string::npos);
}

TEST_F(ShutDownTest, EmptyListsAreWrittenAsEmptyFiles) {
    // A start at a page that is gone shows nothing and records nothing.
    Fixture.WriteConfigFile("versaro.ini", "tester.LastAddress = file /gone/page.htm $$$Gone\r\n");
    Fixture.Open();
    // ASSERT stops the test if the missing page was recorded, since the empty-file checks below
    // rely on an empty history.
    ASSERT_TRUE(Fixture.Window().HistoryEntries().Empty());
    Fixture.Close();

    for (const char* name :
         {"versaro_history_tester.ini", "versaro_bookmarks_tester.ini", "versaro_memos_tester.ini"}) {
        // All three files are created even though every list is empty, and each holds no bytes.
        EXPECT_TRUE(Fixture.ConfigFileExists(name)) << name;
        EXPECT_EQ(Fixture.ReadConfigFile(name), "") << name;
    }
}

TEST_F(ShutDownTest, TemporaryFolderIsPrivateAndRemovedAtShutDown) {
    TMainForm& window = Fixture.Open();
    const std::string folder = window.PagesFolder();
    // rfind at 0 checks that the folder's path starts with the temporary folder followed by
    // "Versaro-".
    ASSERT_EQ(folder.rfind(Fixture.TempFolder() + "Versaro-", 0), 0u) << folder;
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    // Only the owner may read, write or enter the folder, mode 0700.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // A page is left inside so that the check after close shows the folder is removed together
    // with its contents.
    std::ofstream(folder + "12_00_00.htm") << "a results page";
    Fixture.Close();

    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(ShutDownTest, UnwritableListIsReportedAndWrittenOnRetry) {
    Fixture.WriteConfigFile("versaro_memos_tester.ini", "T Gen1:1 $$$light\r\n");
    Fixture.Open();
    // A folder in the file's place makes the write fail.
    const fs::path memos = fs::path(Fixture.ConfigFolder()) / "versaro_memos_tester.ini";
    fs::remove(memos);
    fs::create_directories(memos);
    // Answer gives the reply to the failure message. Here it removes the folder in the way and
    // returns true, so the second attempt writes the memos.
    Fixture.Answer = [&](const QString&) {
        fs::remove_all(memos);
        return true; // try again
    };
    Fixture.Close();

    // One message only, because the retry succeeded without a second failure.
    ASSERT_EQ(Fixture.MessagesSeen.size(), 1);
    EXPECT_TRUE(Fixture.MessagesSeen[0].contains(QString::fromStdString(memos.string())));
    EXPECT_EQ(Fixture.ReadConfigFile("versaro_memos_tester.ini"), "T Gen1:1 $$$light\r\n");
}

TEST_F(ShutDownTest, UnwritableListCanBeLeftWhileTheOthersAreWritten) {
    Fixture.Open();
    const fs::path memos = fs::path(Fixture.ConfigFolder()) / "versaro_memos_tester.ini";
    fs::create_directories(memos);
    Fixture.Answer = [](const QString&) { return false; }; // close without saving it
    Fixture.Close();

    ASSERT_EQ(Fixture.MessagesSeen.size(), 1);
    EXPECT_TRUE(Fixture.MessagesSeen[0].contains(QStringLiteral("versaro_memos_tester.ini")));
    // Declining leaves the folder in place, while the settings and bookmark files are still
    // written.
    EXPECT_TRUE(fs::is_directory(memos));
    EXPECT_TRUE(Fixture.ConfigFileExists("versaro.ini"));
    EXPECT_TRUE(Fixture.ConfigFileExists("versaro_bookmarks_tester.ini"));
}

} // namespace
} // namespace versaro
