// The chapter's recording: the names looked for, in which folders and in which order, and
// what the reader is told when there is none. The desktop's opener is replaced by a recorder.
#include "output_helpers.h"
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

namespace versaro {
namespace {

// Takes the files the desktop would play.
class TOpenedFiles : public QObject {
    Q_OBJECT
public:
    QStringList Opened;
public slots:
    void Open(const QUrl& url) { Opened << url.toLocalFile(); }
};

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &Player, "Open");
        ASSERT_TRUE(Second.isValid());
    }
    void TearDown() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    void Open() {
        Window = &Fixture.Open();
        Window->SecondPath = Second.path().toStdString() + "/";
    }
    void Show(const std::string& command) { Window->ProcessCommand(command); }
    // A recording in the program folder ("P:...") or the second folder ("S:...").
    std::string Record(const std::string& where) const {
        const std::string root =
            where.compare(0, 2, "P:") == 0 ? Fixture.ProgramFolder() : Second.path().toStdString() + "/";
        const std::filesystem::path file = root + where.substr(2);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "RIFF";
        return file.string();
    }
    QString NotFoundMessage(const QString& title) const {
        return AnsiToQ(Window->Lang.GetValue("SoundNotFound")).replace(QStringLiteral("%s"), title);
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
    for (const char* file : added) {
        const std::string path = Record(file);
        Player.Opened.clear();
        Fixture.Trigger("miSound");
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
    for (const TCase& test : cases) {
        const std::string path = Record(test.Recording);
        Show(test.Command);
        Player.Opened.clear();
        Window->SoundButton->click();
        EXPECT_EQ(Player.Opened, QStringList{QString::fromStdString(path)}) << test.Command;
    }
    EXPECT_TRUE(Fixture.MessagesSeen.isEmpty());
}

TEST_F(AudioTest, ModuleWithItsOwnSoundFolderIsLookedUpOnlyThere) {
    WritePsalter(Fixture, "SoundDirectory=Audio\\Psalter\r\n");
    Open();
    Record("P:Sounds/19/023.wav");
    Show("go psalter 19 23");
    Fixture.Trigger("miSound");
    EXPECT_TRUE(Player.Opened.isEmpty());
    ASSERT_EQ(Fixture.MessagesSeen.size(), 1);

    const std::string path = Record("S:audio/psalter/19/023.mp3");
    Fixture.Trigger("miSound");
    EXPECT_EQ(Player.Opened, QStringList{QString::fromStdString(path)});
}

TEST_F(AudioTest, SoundFolderLeadingOutOfTheModuleFoldersIsNotFollowed) {
    WritePsalter(Fixture, "SoundDirectory=..\\outside\r\n");
    Open();
    Record("P:../outside/19/001.wav");
    Show("go psalter 19 1");
    Fixture.Trigger("miSound");

    EXPECT_TRUE(Player.Opened.isEmpty());
    EXPECT_EQ(Fixture.MessagesSeen, QStringList{NotFoundMessage(QStringLiteral("Psalms 1"))});
}

TEST_F(AudioTest, BookThatIsNoBibleGivesNeitherSoundNorMessage) {
    Open();
    Record("P:Sounds/01/001.wav");
    Show("go book 1 1");
    Fixture.Trigger("miSound");

    EXPECT_TRUE(Player.Opened.isEmpty());
    EXPECT_TRUE(Fixture.MessagesSeen.isEmpty());
}

TEST_F(AudioTest, MissingRecordingIsReportedWithThePageTitleInBothLanguages) {
    Open();
    Show("go other66 43 3 16");
    for (const char* language : {"Russian.lng", "English.lng"}) {
        Fixture.MessagesSeen.clear();
        Window->ApplyLanguage(language);
        Fixture.Trigger("miSound");
        EXPECT_EQ(Fixture.MessagesSeen, QStringList{NotFoundMessage(QStringLiteral("John 3"))}) << language;
    }
    EXPECT_TRUE(Player.Opened.isEmpty());
}

} // namespace
} // namespace versaro

#include "audio_test.moc"
