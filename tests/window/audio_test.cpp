// The chapter's recording: the names looked for, in which folders and in which order, and
// what the reader is told when there is none. The desktop's opener is replaced by a recorder.
#include "output_helpers.h"
#include "reading_helpers.h"
#include "window_fixture.h"

#include "platform/html_viewer.h"
#include "platform/text_convert.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace versaro {
namespace {

// Takes the files the desktop would play.
class TOpenedFiles : public QObject {
    Q_OBJECT
public:
    // Holds the local path of every URL handed to the handler, in call order; tests clear it
    // before each trigger.
    QStringList Opened;
public slots:
    // setUrlHandler calls this by name, which is why it must be a slot and the file needs moc.
    void Open(const QUrl& url) { Opened << url.toLocalFile(); }
};

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every file URL the window opens reaches Player instead of the desktop. TearDown undoes
        // this so that no later test calls into a destroyed object.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &Player, "Open");
        ASSERT_TRUE(Second.isValid());
    }
    void TearDown() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    void Open() {
        // SecondPath is written before Open so the window starts with it. The trailing slash lets
        // names be appended directly.
        Fixture.WriteConfigFile("versaro.ini",
                                "tester.SecondPath = " + Second.path().toStdString() + "/\r\n");
        Window = &Fixture.Open();
    }
    void Show(const std::string& command) { Window->ProcessCommand(command); }
    // A recording in the program folder ("P:...") or the second folder ("S:...").
    std::string Record(const std::string& where) const {
        // P: selects the program folder and anything else selects the second folder; the
        // two-character prefix is cut off before joining.
        const std::string root =
            where.compare(0, 2, "P:") == 0 ? Fixture.ProgramFolder() : Second.path().toStdString() + "/";
        const std::filesystem::path file = root + where.substr(2);
        std::filesystem::create_directories(file.parent_path());
        // The content is a stub; four bytes are enough for the file to exist and be found.
        std::ofstream(file) << "RIFF";
        return file.string();
    }
    QString NotFoundMessage(const QString& title) const {
        // Returns the SoundNotFound text of the current language, with the page title in place of
        // %s.
        return AnsiToQ(Window->Language().GetValue("SoundNotFound")).replace(QStringLiteral("%s"), title);
    }

    TWindowFixture Fixture;
    QTemporaryDir Second;
    TOpenedFiles Player;
    TMainForm* Window = nullptr;
};

TEST_F(AudioTest, FourNamesAreTriedInOrderInTheProgramFolderBeforeTheSecond) {
    Open();
    Show("go other66 1 1");
    // Each file added is found before all the earlier ones.
    const char* const added[] = {"S:Sounds/01/01.mp3",  "P:Sounds/01/01.mp3",  "S:Sounds/01/01.wav",
                                 "P:Sounds/01/01.wav",  "S:Sounds/01/001.mp3", "P:Sounds/01/001.mp3",
                                 "S:Sounds/01/001.wav", "P:Sounds/01/001.WAV"};
    // Read in reverse, the list gives the search order: 001.wav, 001.mp3, 01.wav, 01.mp3, each in
    // the program folder before the second. The file spelled .WAV is still found.
    for (const char* file : added) {
        const std::string path = Record(file);
        Player.Opened.clear();
        Fixture.Trigger("miSound");
        // Exactly one file is opened, the one just added, because it ranks above every file
        // already present.
        EXPECT_EQ(Player.Opened, QStringList{QString::fromStdString(path)}) << file;
    }
    EXPECT_TRUE(Fixture.MessagesSeen.isEmpty());
}

TEST_F(AudioTest, BookAndChapterAreCountedInTheCanonicalNumbering) {
    WritePsalter(Fixture);
    Open();
    struct TCase {
        const char* Command;
        const char* Recording;
    };
    const TCase cases[] = {
        {"go psalter 19 119", "P:Sounds/19/119.mp3"}, // three digits: both forms are "119"
        {"go psalter 19 5", "P:Sounds/19/05.wav"},
        {"go psalter 19 7", "S:Sounds/19/007.wav"},
        {"go other66 45 1", "P:Sounds/52/001.wav"}, // Romans: after Acts here, 52nd in the canonical order
    };
    // Recordings pile up across cases, but each sits under a different chapter, so each case finds
    // only its own file.
    for (const TCase& test : cases) {
        const std::string path = Record(test.Recording);
        Show(test.Command);
        Player.Opened.clear();
        // The toolbar button is exercised here; the miSound action is used in the other tests.
        Child<QToolButton>(*Window, "SoundButton")->click();
        EXPECT_EQ(Player.Opened, QStringList{QString::fromStdString(path)}) << test.Command;
    }
    EXPECT_TRUE(Fixture.MessagesSeen.isEmpty());
}

TEST_F(AudioTest, ModuleWithItsOwnSoundFolderIsLookedUpOnlyThere) {
    // Once a SoundDirectory is set, the default Sounds folder is ignored: the recording in
    // P:Sounds goes unplayed and a message appears.
    WritePsalter(Fixture, "SoundDirectory=Audio\\Psalter\r\n");
    Open();
    Record("P:Sounds/19/023.wav");
    Show("go psalter 19 23");
    Fixture.Trigger("miSound");
    EXPECT_TRUE(Player.Opened.isEmpty());
    ASSERT_EQ(Fixture.MessagesSeen.size(), 1);

    // The named folder, written with backslashes and in different letter case, is found in the
    // second folder as audio/psalter.
    const std::string path = Record("S:audio/psalter/19/023.mp3");
    // No new Show is needed, because the lookup runs again on each trigger.
    Fixture.Trigger("miSound");
    EXPECT_EQ(Player.Opened, QStringList{QString::fromStdString(path)});
}

TEST_F(AudioTest, SoundFolderLeadingOutOfTheModuleFoldersIsNotFollowed) {
    // The .. step is refused even though the recording really exists there, and the message names
    // the page title.
    WritePsalter(Fixture, "SoundDirectory=..\\outside\r\n");
    Open();
    Record("P:../outside/19/001.wav");
    Show("go psalter 19 1");
    Fixture.Trigger("miSound");

    EXPECT_TRUE(Player.Opened.isEmpty());
    EXPECT_EQ(Fixture.MessagesSeen, QStringList{NotFoundMessage(QStringLiteral("Psalms 1"))});
}

// A module shared as an archive may carry links that lead anywhere: a recording reached through
// one that leaves the folders of modules is treated as missing, as a ".." step is.
TEST(AudioLinksTest, RecordingReachedThroughALinkOutOfTheModuleFoldersIsRefused) {
    namespace fs = std::filesystem;
    TOpenedFiles player;
    // This test has no fixture class, so it installs and removes the handler itself.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &player, "Open");
    QTemporaryDir outsideDir;
    ASSERT_TRUE(outsideDir.isValid());
    const std::string outside = outsideDir.path().toStdString() + "/";
    struct TCase {
        const char* Name;
        const char* Descriptor;         // extra descriptor lines
        std::vector<const char*> Links; // link in the program folder, its target ("O:" outside)
        const char* Recording;          // where the file really is ("P:" or "O:")
        const char* Played;             // the path played, under the program folder; null: none
    };
    const TCase cases[] = {
        {"named folder a link out",
         "SoundDirectory=Audio\r\n",
         {"Audio", "O:audio"},
         "O:audio/19/001.wav",
         nullptr},
        {"named folder's file a link out",
         "SoundDirectory=Audio\r\n",
         {"Audio/19/001.wav", "O:x.wav"},
         "O:x.wav",
         nullptr},
        {"named folder's book folder a link inside",
         "SoundDirectory=Audio\r\n",
         {"Audio/19", "P:Shared/19"},
         "P:Shared/19/001.wav",
         "Audio/19/001.wav"},
        {"named folder inside a module folder that is a link",
         "SoundDirectory=psalter\\Audio\r\n",
         {"psalter", "O:psalter"},
         "O:psalter/Audio/19/001.wav",
         "psalter/Audio/19/001.wav"},
        {"Sounds a link the reader made",
         "",
         {"Sounds", "O:sounds"},
         "O:sounds/19/001.wav",
         "Sounds/19/001.wav"},
        {"file in Sounds a link out", "", {"Sounds/19/001.wav", "O:x.wav"}, "O:x.wav", nullptr},
    };
    for (const TCase& c : cases) {
        TWindowFixture fixture;
        WritePsalter(fixture, c.Descriptor);
        const std::string program = fixture.ProgramFolder();
        // O: maps into the temporary outside folder; anything else maps into this case's program
        // folder.
        const auto place = [&](const std::string& where) {
            return (where.compare(0, 2, "O:") == 0 ? outside : program) + where.substr(2);
        };
        // The outside folder is emptied between cases so that one case's files cannot satisfy the
        // next.
        fs::remove_all(outside);
        fs::create_directories(outside);
        const fs::path recording = place(c.Recording);
        fs::create_directories(recording.parent_path());
        std::ofstream(recording) << "RIFF";
        const fs::path link = program + c.Links[0];
        const fs::path target = place(c.Links[1]);
        // Only the case whose link replaces the psalter module folder meets an existing path. Its
        // contents are copied out to the target before the link takes its place.
        if (fs::exists(link)) { // a module folder moved out, and linked back
            fs::copy(link, target, fs::copy_options::recursive);
            fs::remove_all(link);
        }
        fs::create_directories(link.parent_path());
        // create_symlink fails when the link path already exists, so it runs only after that path
        // was cleared.
        fs::create_symlink(target, link);

        TMainForm& window = fixture.Open();
        player.Opened.clear();
        window.ProcessCommand("go psalter 19 1");
        fixture.Trigger("miSound");
        // Allowed cases play the path under the program folder through the link, not the link's
        // target. Refused cases give exactly the not-found message for Psalms 1.
        if (c.Played != nullptr) {
            EXPECT_EQ(player.Opened, QStringList{QString::fromStdString(program + c.Played)}) << c.Name;
            EXPECT_TRUE(fixture.MessagesSeen.isEmpty()) << c.Name;
        } else {
            EXPECT_TRUE(player.Opened.isEmpty()) << c.Name;
            const QString missing = AnsiToQ(window.Language().GetValue("SoundNotFound"));
            EXPECT_EQ(fixture.MessagesSeen,
                      QStringList{QString(missing).replace(QStringLiteral("%s"), QStringLiteral("Psalms 1"))})
                << c.Name;
        }
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

TEST_F(AudioTest, BookThatIsNoBibleGivesNeitherSoundNorMessage) {
    Open();
    Record("P:Sounds/01/001.wav");
    // book is no Bible: even with a recording for book 1 chapter 1 present, nothing plays and
    // nothing is said.
    Show("go book 1 1");
    Fixture.Trigger("miSound");

    EXPECT_TRUE(Player.Opened.isEmpty());
    EXPECT_TRUE(Fixture.MessagesSeen.isEmpty());
}

TEST_F(AudioTest, MissingRecordingIsReportedWithThePageTitleInBothLanguages) {
    Open();
    Show("go other66 43 3 16");
    // NotFoundMessage reads the language chosen in this round, so each language is compared with
    // its own text. The title is the chapter, John 3, not the verse.
    for (const char* language : {"Russian.lng", "English.lng"}) {
        Fixture.MessagesSeen.clear();
        ChooseLanguage(*Window, language);
        Fixture.Trigger("miSound");
        EXPECT_EQ(Fixture.MessagesSeen, QStringList{NotFoundMessage(QStringLiteral("John 3"))}) << language;
    }
    EXPECT_TRUE(Player.Opened.isEmpty());
}

} // namespace
} // namespace versaro

#include "audio_test.moc"
