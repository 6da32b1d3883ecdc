#include "engine/file_names.h"

#include "engine/ansi_case.h"
#include "engine/line_split.h"
#include "engine/string_procs.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

// A file opened for reading, closed with this object.
struct TOpenFile {
    TOpenFile() = default;
    TOpenFile(const TOpenFile&) = delete;
    TOpenFile& operator=(const TOpenFile&) = delete;
    ~TOpenFile() {
        if (Fd >= 0)
            ::close(Fd);
    }

    int Fd = -1;
    struct stat Info {};
};

[[noreturn]] void Refuse(const std::string& fileName, TReadRefusal refusal, const std::string& reason) {
    throw TFileReadError("Cannot open file \"" + fileName + "\". " + reason, refusal, reason);
}

// Opens fileName (found without regard to case) when it is a regular file of at most
// MaxFileSize bytes; anything else is refused at once: a FIFO, a device or a file that
// keeps growing would never end.
void OpenRegularFile(const std::string& fileName, TOpenFile& file) {
    // Opening a FIFO for reading waits for a writer unless told not to.
    file.Fd = ::open(ResolvePathNoCase(fileName).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file.Fd < 0)
        Refuse(fileName, TReadRefusal::Unreadable, std::strerror(errno));
    if (::fstat(file.Fd, &file.Info) != 0)
        Refuse(fileName, TReadRefusal::Unreadable, std::strerror(errno));
    if (S_ISDIR(file.Info.st_mode))
        Refuse(fileName, TReadRefusal::NotRegular, std::strerror(EISDIR));
    if (!S_ISREG(file.Info.st_mode))
        Refuse(fileName, TReadRefusal::NotRegular, "Not a regular file");
    if (static_cast<std::uintmax_t>(file.Info.st_size) > MaxFileSize)
        Refuse(fileName, TReadRefusal::TooLarge, std::strerror(EFBIG));
}

TFileStamp StampOf(const struct stat& info) {
    return {static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
            static_cast<unsigned long long>(info.st_size), info.st_mtim, info.st_ctim};
}

// Reads the open file to its end into buffer, which only ever grows (so refilling it costs
// no zeroing); gives the number of bytes read.
std::size_t ReadToEnd(const std::string& fileName, const TOpenFile& file, std::vector<char>& buffer) {
    // One byte more than the file's size, so a file that grew meanwhile is noticed and read on.
    const std::size_t expected = file.Info.st_size > 0 ? static_cast<std::size_t>(file.Info.st_size) : 0;
    if (buffer.size() < expected + 1)
        buffer.resize(expected + 1);
    std::size_t size = 0;
    for (;;) {
        if (size > MaxFileSize)
            Refuse(fileName, TReadRefusal::TooLarge, std::strerror(EFBIG));
        if (size == buffer.size())
            buffer.resize(std::min(buffer.size() * 2, MaxFileSize + 1));
        const ssize_t n = ::read(file.Fd, buffer.data() + size, buffer.size() - size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Refuse(fileName, TReadRefusal::Unreadable, std::strerror(errno));
        if (n == 0)
            return size;
        size += static_cast<std::size_t>(n);
    }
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

bool TFileStamp::operator==(const TFileStamp& other) const {
    return Device == other.Device && Inode == other.Inode && Size == other.Size &&
           Modified.tv_sec == other.Modified.tv_sec && Modified.tv_nsec == other.Modified.tv_nsec &&
           Changed.tv_sec == other.Changed.tv_sec && Changed.tv_nsec == other.Changed.tv_nsec;
}

std::string_view ReadWholeFile(const std::string& fileName, std::vector<char>& buffer, TFileStamp* stamp) {
    TOpenFile file;
    OpenRegularFile(fileName, file);
    const std::size_t size = ReadToEnd(fileName, file, buffer);
    if (stamp)
        *stamp = StampOf(file.Info);
    return std::string_view(buffer.data(), size);
}

void ReadWholeFile(const std::string& fileName, std::string& content) {
    std::vector<char> buffer;
    content.assign(ReadWholeFile(fileName, buffer));
}

bool ReadFilePart(const std::string& fileName, const TFileStamp& stamp, std::size_t from, std::size_t to,
                  std::string& bytes) {
    TOpenFile file;
    OpenRegularFile(fileName, file);
    if (!(StampOf(file.Info) == stamp) || from > to || to > stamp.Size)
        return false;
    bytes.resize(to - from);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pread(file.Fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(from + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Refuse(fileName, TReadRefusal::Unreadable, std::strerror(errno));
        if (n == 0)
            return false; // shorter than its stamp says: it is being written
        done += static_cast<std::size_t>(n);
    }
    return true;
}

TFileReader::TFileReader(const std::string& fileName) : FileName(fileName) {
    TOpenFile file;
    OpenRegularFile(fileName, file);
    std::swap(Handle, file.Fd);
}

TFileReader::~TFileReader() {
    ::close(Handle);
}

std::size_t TFileReader::Read(char* into, std::size_t room) {
    ssize_t n = ::read(Handle, into, room);
    while (n < 0 && errno == EINTR)
        n = ::read(Handle, into, room);
    if (n < 0)
        Refuse(FileName, TReadRefusal::Unreadable, std::strerror(errno));
    Total += static_cast<std::size_t>(n);
    if (Total > MaxFileSize)
        Refuse(FileName, TReadRefusal::TooLarge, std::strerror(EFBIG));
    return static_cast<std::size_t>(n);
}

std::vector<std::string> ReadFileLines(const std::string& fileName) {
    std::string content;
    ReadWholeFile(fileName, content);
    return SplitLines(content);
}

std::string ReadTextFile(const std::string& fileName) {
    std::vector<char> buffer;
    std::string_view content;
    try {
        content = ReadWholeFile(fileName, buffer);
    } catch (const TFileReadError&) {
        return std::string(); // failure reads as an empty text, by design
    }
    std::string result;
    result.reserve(content.size() + content.size() / 16 + 2);
    ForEachLine(content, [&](std::string_view line) {
        result += line;
        result += "\r\n";
    });
    return result;
}

bool ResolvesInside(const std::string& path, const std::string& folder) {
    std::error_code error;
    const std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
    if (error)
        return false;
    const std::filesystem::path realFolder =
        std::filesystem::weakly_canonical(folder.empty() ? "." : folder, error);
    if (error)
        return false;
    // Whole components: "/m/kjv2" is not inside "/m/kjv". A trailing "/" gives an empty last one.
    auto inPath = real.begin();
    for (auto inFolder = realFolder.begin(); inFolder != realFolder.end() && !inFolder->empty();
         ++inFolder, ++inPath)
        if (inPath == real.end() || *inPath != *inFolder)
            return false;
    return true;
}

} // namespace versaro
