/*
 * Replaces a file by writing a temporary file beside it and renaming that over it. The temporary,
 * made by mkostemp, gets the old file's permission bits, all the bytes, an optional fsync, and a
 * close before the rename. TTempFile closes and removes the temporary whenever a step throws
 * before the rename. TargetOf resolves symbolic links, so the link's target is replaced, and the
 * temporary lies in that target's folder. LeftoverTempFiles finds names of the same pattern in
 * that folder.
 */
#include "lang/atomic_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace versaro {
namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
    throw std::runtime_error("Cannot write file " + path + ": " + reason);
}

[[noreturn]] void FailErrno(const std::string& path, int error) {
    Fail(path, std::strerror(error));
}

// Writing through a symbolic link replaces its target, not the link; a link whose file is
// missing (moved aside, or not written yet) still leads where the file is to be made.
std::string TargetOf(const std::string& path) {
    std::error_code error;
    std::filesystem::path target = path;
    // At most 40 hops, so a loop of links ends. A relative link is resolved against the folder of
    // the link. For example, /a/link pointing to ../b/f gives /a/../b/f, which weakly_canonical
    // turns into /b/f.
    for (int hop = 0; hop < 40 && std::filesystem::is_symlink(target, error); ++hop) {
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error)
            return path;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    // A path that is not a link is returned as given, not made canonical.
    if (target == std::filesystem::path(path))
        return path;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(target, error);
    return error ? path : resolved.string();
}

// For example, "f" gives ".", "/f" gives "/", and "a/b/f" gives "a/b".
std::string FolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// ".name." and six letters or digits, as mkostemp makes them.
std::string TempPrefix(const std::string& target) {
    return "." + std::filesystem::path(target).filename().string() + ".";
}
constexpr std::size_t TempSuffixLength = 6;

bool IsTempName(const std::string& name, const std::string& prefix) {
    // The name must be exactly the prefix plus six letters or digits. For example,
    // ".notes.txt.a1B2c3" matches the target notes.txt.
    return name.size() == prefix.size() + TempSuffixLength && name.compare(0, prefix.size(), prefix) == 0 &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

mode_t ModeFor(const std::string& path) {
    struct stat info {};
    // All permission bits, set-id bits included, are kept. A target that cannot be stat'ed, such
    // as one not yet made, gets 0644.
    return stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0644;
}

// The temporary file: closed and removed unless it has been renamed into place.
class TTempFile {
public:
    TTempFile(int fd, std::string name) : Fd(fd), Name(std::move(name)) {}
    TTempFile(const TTempFile&) = delete;
    TTempFile& operator=(const TTempFile&) = delete;
    // Every failure after the temporary is made ends here, so the temporary is removed unless Keep
    // has run.
    ~TTempFile() {
        if (Fd >= 0)
            close(Fd);
        if (!Name.empty())
            unlink(Name.c_str());
    }
    int Close() {
        int result = close(Fd);
        Fd = -1;
        return result;
    }
    void Keep() { Name.clear(); }

    int Fd;
    std::string Name;
};

int WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes, so the loop resumes after what was written. An
        // interrupted call is retried, and any other error is returned as its errno.
        ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        done += static_cast<std::size_t>(written);
    }
    return 0;
}

// Makes the rename itself durable; the new file is already complete, so a failure
// here is no reason to report the write as failed.
void SyncFolder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

} // namespace

void WriteFileAtomically(const std::string& path, const std::string& bytes, TDurability durability) {
    if (path.empty())
        Fail(path, "no file name given");
    const std::string target = TargetOf(path);
    const std::string folder = FolderOf(target);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        Fail(path, error.message());

    std::string tempName = folder + "/" + TempPrefix(target) + std::string(TempSuffixLength, 'X');
    // mkostemp replaces the six X in tempName's own buffer, so tempName then holds the real name
    // used by rename and by the destructor.
    int fd = mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0)
        FailErrno(path, errno);
    TTempFile temp(fd, tempName);
    if (fchmod(fd, ModeFor(target)) != 0)
        FailErrno(path, errno);
    if (int writeError = WriteAll(fd, bytes))
        FailErrno(path, writeError);
    if (durability == TDurability::Disk && fsync(fd) != 0)
        FailErrno(path, errno);
    // A failing close is reported like a failing write, before the old file is touched.
    if (temp.Close() != 0)
        FailErrno(path, errno);
    if (rename(tempName.c_str(), target.c_str()) != 0)
        FailErrno(path, errno);
    // After the rename the name is the target's, so it must no longer be unlinked.
    temp.Keep();
    if (durability == TDurability::Disk)
        SyncFolder(folder);
}

std::vector<std::string> LeftoverTempFiles(const std::string& path) {
    const std::string target = TargetOf(path);
    const std::string prefix = TempPrefix(target);
    std::vector<std::string> found;
    std::error_code error;
    // The non-throwing increment is used, and the listing stops at the first error, giving what
    // was found so far.
    for (std::filesystem::directory_iterator it(FolderOf(target), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code ignored; // an entry gone meanwhile is no leftover
        // symlink_status does not follow links, so only regular files themselves are listed.
        if (IsTempName(name, prefix) &&
            it->symlink_status(ignored).type() == std::filesystem::file_type::regular)
            found.push_back(it->path().string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace versaro
