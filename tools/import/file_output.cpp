/*
 * Writes a file whole by filling a temporary file beside it and renaming that over the target. It
 * also creates folders. Every failure becomes a TImportError whose text names the path and the
 * system's reason.
 */
#include "tools/import/file_output.h"

#include "tools/import/import_error.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace versaro {
namespace {

// Reads errno, so it must run right after the failing call, before another call changes it.
std::string Reason() {
    return std::strerror(errno);
}

// The umask can only be read by setting it, so it is set to 0 and then restored.
mode_t CurrentUmask() {
    mode_t mask = umask(0);
    umask(mask);
    return mask;
}

} // namespace

void WriteWholeFile(const std::string& fileName, const std::string& bytes) {
    std::string temporary = fileName + ".XXXXXX";
    int fd = mkstemp(temporary.data());
    if (fd < 0)
        throw TImportError("cannot write " + fileName + ": " + Reason());
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    bool ok = true;
    while (ok && left > 0) {
        ssize_t written = ::write(fd, data, left);
        // An interrupted write is retried; a write of 0 bytes counts as a failure, so the loop
        // cannot spin.
        if (written < 0 && errno == EINTR)
            continue;
        ok = written > 0;
        if (ok) {
            data += written;
            left -= static_cast<std::size_t>(written);
        }
    }
    // The reason is taken now, before fchmod and close can change errno.
    std::string reason = ok ? "" : Reason();
    // mkstemp makes the file private; give it the mode any new file of the user gets.
    if (ok && fchmod(fd, 0666 & ~CurrentUmask()) != 0) {
        ok = false;
        reason = Reason();
    }
    // A close error is reported only when nothing failed before it, so the first reason is kept.
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = Reason();
    }
    if (ok && std::rename(temporary.c_str(), fileName.c_str()) != 0) {
        ok = false;
        reason = Reason();
    }
    if (!ok) {
        // On any failure the temporary file is removed and the target is left untouched.
        std::remove(temporary.c_str());
        throw TImportError("cannot write " + fileName + ": " + reason);
    }
}

void MakeFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw TImportError("cannot create folder " + folder + ": " + error.message());
    // The path is checked apart from the error code, to reject a path that exists but is not a
    // folder.
    if (!std::filesystem::is_directory(folder))
        throw TImportError("not a folder: " + folder);
}

} // namespace versaro
