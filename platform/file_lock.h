#pragma once

#include <memory>
#include <string>

class QLockFile;

namespace versaro {

// A lock file beside a file ("<file>.lock"), held while the file is read and replaced, so
// that two running copies of the program take turns. A lock left by a process that is
// gone is taken over at once, one older than a few seconds (its holder hangs) as well.
class TFileLock {
public:
    // Waits for the lock; throws std::runtime_error when it is not got in time or the
    // lock file cannot be made. Missing parent folders are created.
    explicit TFileLock(const std::string& fileName);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    static std::string LockFileName(const std::string& fileName) { return fileName + ".lock"; }

private:
    std::unique_ptr<QLockFile> Lock;
};

} // namespace versaro
