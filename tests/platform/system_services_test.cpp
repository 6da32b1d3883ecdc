/*
 * Tests the platform calls for a private temporary folder, its removal, the program's folder,
 * opening targets in the shell and the clipboard. Each folder test works inside its own
 * QTemporaryDir, which removes itself at the end of the test, and builds every path with a
 * trailing slash, the form MakePrivateTempFolder both takes and returns. The removal tests place
 * symbolic links and sub-folders inside the folder to pin down what RemoveFolderFiles deletes and
 * what it leaves alone.
 */
#include "platform/system_services.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace versaro {
namespace {

// Gives the temporary directory's path in the file system's byte encoding, with the trailing slash
// the folder calls expect.
std::string Base(const QTemporaryDir& dir) {
    return QFile::encodeName(dir.path()).toStdString() + "/";
}

// lstat does not follow a symbolic link, so a link counts as existing in its own right and its
// target is not looked at.
bool Exists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

TEST(PrivateTempFolder, IsFreshAndReadableByTheUserAlone) {
    QTemporaryDir dir;
    const std::string first = MakePrivateTempFolder(Base(dir));
    const std::string second = MakePrivateTempFolder(Base(dir));
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second);
    // Two calls in the same parent must give distinct folders, each named as the parent plus
    // "Versaro-" and ending in '/'.
    EXPECT_EQ(first.rfind(Base(dir) + "Versaro-", 0), 0u);
    EXPECT_EQ(first.back(), '/');
    struct stat info {};
    ASSERT_EQ(stat(first.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // Only the owner's bits may be set: 0700 gives the owner read, write and search and gives
    // group and others nothing.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, geteuid());
}

TEST(PrivateTempFolder, CannotBeMadeWhereNoFolderExists) {
    // A parent that does not exist yields an empty string, which callers must treat as failure.
    EXPECT_EQ(MakePrivateTempFolder("/nonexistent/folder/"), "");
}

TEST(PrivateTempFolder, RemovalDeletesFilesButNeverFollowsLinks) {
    QTemporaryDir dir;
    const std::string outsideFile = Base(dir) + "keep.txt";
    const std::string outsideFolder = Base(dir) + "keep/";
    std::ofstream(outsideFile) << "keep";
    QDir().mkpath(QString::fromStdString(outsideFolder));
    std::ofstream(outsideFolder + "inner.txt") << "keep";

    const std::string folder = MakePrivateTempFolder(Base(dir));
    std::ofstream(folder + "10_00_00.htm") << "results";
    ASSERT_EQ(symlink(outsideFile.c_str(), (folder + "file-link").c_str()), 0);
    ASSERT_EQ(symlink(outsideFolder.c_str(), (folder + "folder-link").c_str()), 0);

    // The results file and both links are deleted and then the folder itself, while the file and
    // folder the links point at keep their contents.
    EXPECT_TRUE(RemoveFolderFiles(folder));
    EXPECT_FALSE(Exists(folder));
    EXPECT_TRUE(Exists(outsideFile));
    EXPECT_TRUE(Exists(outsideFolder + "inner.txt"));
}

TEST(PrivateTempFolder, FolderThatIsALinkIsNotEmptied) {
    QTemporaryDir dir;
    const std::string real = MakePrivateTempFolder(Base(dir));
    std::ofstream(real + "page.htm") << "page";
    const std::string link = Base(dir) + "Versaro-link";
    ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);
    // Called through a link, with a trailing slash, RemoveFolderFiles must refuse and return
    // false, leaving the real folder's file in place.
    EXPECT_FALSE(RemoveFolderFiles(link + "/"));
    EXPECT_TRUE(Exists(real + "page.htm"));
}

TEST(PrivateTempFolder, SubFoldersAreNotEntered) {
    QTemporaryDir dir;
    const std::string folder = MakePrivateTempFolder(Base(dir));
    QDir().mkpath(QString::fromStdString(folder + "sub"));
    std::ofstream(folder + "sub/inner.htm") << "x";
    std::ofstream(folder + "top.htm") << "x";
    // With a sub-folder present, the call returns false: the top-level file is still deleted, but
    // the sub-folder and its contents are kept.
    EXPECT_FALSE(RemoveFolderFiles(folder));
    EXPECT_FALSE(Exists(folder + "top.htm"));
    EXPECT_TRUE(Exists(folder + "sub/inner.htm"));
}

TEST(SystemServices, ExecutablePathIsTheProgramFolder) {
    const std::string path = ExecutablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), '/');
    // The canonical path has symbolic links resolved, so ExecutablePath must also return the
    // resolved folder, with a trailing slash.
    const QString expected = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath() + "/";
    EXPECT_EQ(QFile::decodeName(path.c_str()), expected);
}

TEST(SystemServices, OnlyWebMailAndFileTargetsAreOpened) {
    // A javascript: URL, an smb: share and a path to a file that does not exist must all be
    // refused.
    EXPECT_FALSE(OpenInShell("javascript:alert(1)"));
    EXPECT_FALSE(OpenInShell("smb://server/share"));
    EXPECT_FALSE(OpenInShell("/nonexistent/sound.mp3"));
}

TEST(SystemServices, ClipboardReceivesPlainText) {
    SetClipboardText(QString::fromUtf8("В начале\nIn the beginning"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("В начале\nIn the beginning"));
}

} // namespace
} // namespace versaro
