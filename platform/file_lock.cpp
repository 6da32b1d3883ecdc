#include "platform/file_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <sys/stat.h>
#include <sys/statvfs.h>

namespace versaro {

namespace {

// A read-merge-write takes milliseconds: a lock this old is left by a hung process.
constexpr int StaleLockMilliseconds = 5000;
// Long enough for such a lock to turn stale and be taken over.
constexpr int WaitMilliseconds = 8000;

// Qt tells a full disk from other failures no better than "unknown".
bool DiskFull(const QString& folder) {
    struct statvfs space {};
    return statvfs(QFile::encodeName(folder).constData(), &space) == 0 &&
           (space.f_bavail == 0 || space.f_favail == 0);
}

std::string Reason(QLockFile::LockError error, const QString& folder) {
    switch (error) {
    case QLockFile::LockFailedError:
        return "it is held by another running copy of the program";
    case QLockFile::PermissionError:
        return "no permission to create it";
    default:
        return DiskFull(folder) ? std::strerror(ENOSPC) : "it cannot be created";
    }
}

} // namespace

TFileLock::TFileLock(const std::string& fileName) {
    // Qt reads a lock file it finds; one that is no regular file (a FIFO) would never end.
    struct stat found {};
    if (lstat(LockFileName(fileName).c_str(), &found) == 0 && !S_ISREG(found.st_mode))
        throw std::runtime_error("Cannot lock " + LockFileName(fileName) + ": it is not a regular file");
    const QString lockName = QFile::decodeName(QByteArray::fromStdString(LockFileName(fileName)));
    QDir().mkpath(QFileInfo(lockName).absolutePath());
    Lock = std::make_unique<QLockFile>(lockName);
    Lock->setStaleLockTime(StaleLockMilliseconds);
    if (!Lock->tryLock(WaitMilliseconds))
        throw std::runtime_error("Cannot lock " + LockFileName(fileName) + ": " +
                                 Reason(Lock->error(), QFileInfo(lockName).absolutePath()));
}

TFileLock::~TFileLock() = default;

} // namespace versaro
