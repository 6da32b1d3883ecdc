#include "platform/file_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <stdexcept>

namespace versaro {

namespace {

// A read-merge-write takes milliseconds: a lock this old is left by a hung process.
constexpr int StaleLockMilliseconds = 5000;
// Long enough for such a lock to turn stale and be taken over.
constexpr int WaitMilliseconds = 8000;

std::string Reason(QLockFile::LockError error) {
    switch (error) {
    case QLockFile::LockFailedError:
        return "it is held by another running copy of the program";
    case QLockFile::PermissionError:
        return "no permission to create it";
    default:
        return "it cannot be created";
    }
}

} // namespace

TFileLock::TFileLock(const std::string& fileName) {
    const QString lockName = QFile::decodeName(QByteArray::fromStdString(LockFileName(fileName)));
    QDir().mkpath(QFileInfo(lockName).absolutePath());
    Lock = std::make_unique<QLockFile>(lockName);
    Lock->setStaleLockTime(StaleLockMilliseconds);
    if (!Lock->tryLock(WaitMilliseconds))
        throw std::runtime_error("Cannot lock " + LockFileName(fileName) + ": " + Reason(Lock->error()));
}

TFileLock::~TFileLock() = default;

} // namespace versaro
