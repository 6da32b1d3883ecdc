#include "engine/file_names.h"

#include "engine/ansi_case.h"
#include "engine/engine_error.h"
#include "engine/line_split.h"
#include "engine/string_procs.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace versaro {
namespace {

bool Exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// The entry of folder whose name equals name without regard to case; empty when none.
// The smallest such name wins, so the choice does not depend on the folder's order.
std::string FindEntryNoCase(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return std::string();
    const std::string wanted = AnsiLowerCase(name);
    std::string best;
    while (const dirent* entry = ::readdir(dir)) {
        std::string candidate = entry->d_name;
        if (AnsiLowerCase(candidate) == wanted && (best.empty() || candidate < best))
            best = candidate;
    }
    ::closedir(dir);
    return best;
}

// Opens a regular file of at most MaxFileSize bytes for reading; -1 with the reason in reason
// otherwise: a FIFO, a device or a file that keeps growing would never end.
int OpenRegularFile(const std::string& path, std::size_t& size, std::string& reason) {
    // Opening a FIFO for reading waits for a writer unless told not to.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        reason = std::strerror(errno);
        return -1;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0)
        reason = std::strerror(errno);
    else if (S_ISDIR(info.st_mode))
        reason = std::strerror(EISDIR);
    else if (!S_ISREG(info.st_mode))
        reason = "Not a regular file";
    else if (static_cast<std::uintmax_t>(info.st_size) > MaxFileSize)
        reason = std::strerror(EFBIG);
    if (!reason.empty()) {
        ::close(fd);
        return -1;
    }
    size = info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
    return fd;
}

// Reads the whole file into buffer, which only ever grows (so refilling it costs no zeroing);
// gives the file's size, or false with the reason in reason.
bool TryReadWholeFile(const std::string& path, std::vector<char>& buffer, std::size_t& size,
                      std::string& reason) {
    std::size_t expected = 0;
    const int fd = OpenRegularFile(path, expected, reason);
    if (fd < 0)
        return false;
    // One byte more than the file's size, so a file that grew meanwhile is noticed and read on.
    if (buffer.size() < expected + 1)
        buffer.resize(expected + 1);
    size = 0;
    for (;;) {
        if (size > MaxFileSize) {
            reason = std::strerror(EFBIG);
            ::close(fd);
            return false;
        }
        if (size == buffer.size())
            buffer.resize(std::min(buffer.size() * 2, MaxFileSize + 1));
        ssize_t n = ::read(fd, buffer.data() + size, buffer.size() - size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            reason = std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        size += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return true;
}

[[noreturn]] void ThrowCannotOpen(const std::string& fileName, const std::string& reason) {
    throw TEngineError("Cannot open file \"" + fileName + "\". " + reason);
}

} // namespace

std::string ResolvePathNoCase(const std::string& path) {
    std::string slashed = path;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    if (slashed.empty() || Exists(slashed))
        return slashed;

    std::string resolved = slashed.front() == '/' ? "/" : "";
    std::size_t start = 0;
    while (start < slashed.size()) {
        std::size_t slash = slashed.find('/', start);
        std::size_t end = slash == std::string::npos ? slashed.size() : slash;
        std::string component = slashed.substr(start, end - start);
        start = end + 1;
        if (component.empty())
            continue;
        if (component != "." && component != ".." && !Exists(resolved + component)) {
            std::string found = FindEntryNoCase(resolved, component);
            if (found.empty())
                return slashed;
            component = found;
        }
        resolved += component;
        if (slash != std::string::npos)
            resolved += '/';
    }
    return resolved;
}

std::string_view ReadWholeFile(const std::string& fileName, std::vector<char>& buffer) {
    std::size_t size = 0;
    std::string reason;
    if (!TryReadWholeFile(ResolvePathNoCase(fileName), buffer, size, reason))
        ThrowCannotOpen(fileName, reason);
    return std::string_view(buffer.data(), size);
}

void ReadWholeFile(const std::string& fileName, std::string& content) {
    std::vector<char> buffer;
    content.assign(ReadWholeFile(fileName, buffer));
}

std::vector<std::string> ReadFileLines(const std::string& fileName) {
    std::string content;
    ReadWholeFile(fileName, content);
    return SplitLines(content);
}

TFileReader::TFileReader(const std::string& fileName) : FileName(fileName) {
    std::size_t size = 0;
    std::string reason;
    Handle = OpenRegularFile(ResolvePathNoCase(fileName), size, reason);
    if (Handle < 0)
        ThrowCannotOpen(fileName, reason);
}

TFileReader::~TFileReader() {
    ::close(Handle);
}

std::size_t TFileReader::Read(char* into, std::size_t room) {
    ssize_t n = ::read(Handle, into, room);
    while (n < 0 && errno == EINTR)
        n = ::read(Handle, into, room);
    if (n < 0)
        ThrowCannotOpen(FileName, std::strerror(errno));
    Total += static_cast<std::size_t>(n);
    if (Total > MaxFileSize)
        ThrowCannotOpen(FileName, std::strerror(EFBIG));
    return static_cast<std::size_t>(n);
}

std::string ReadTextFile(const std::string& fileName) {
    std::vector<char> buffer;
    std::size_t size = 0;
    std::string reason;
    if (!TryReadWholeFile(ResolvePathNoCase(fileName), buffer, size, reason))
        return std::string(); // failure reads as an empty text, by design
    std::string result;
    result.reserve(size + size / 16 + 2);
    ForEachLine(std::string_view(buffer.data(), size), [&](std::string_view line) {
        result += line;
        result += "\r\n";
    });
    return result;
}

} // namespace versaro
