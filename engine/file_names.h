#pragma once

#include "engine/engine_error.h"

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace versaro {

// The largest file read: settings, lists, descriptors and book files are far smaller.
constexpr std::size_t MaxFileSize = std::size_t{256} << 20;

// Why a file was not read.
enum class TReadRefusal {
    Unreadable, // the system's reason: missing, no permission, an input error...
    NotRegular, // a folder, a FIFO, a device: nothing that ends as a file does
    TooLarge,   // more than MaxFileSize bytes
};

// The error of the file reader; the message names the file, Reason says why in the system's words.
class TFileReadError : public TEngineError {
public:
    TFileReadError(const std::string& message, TReadRefusal refusal, std::string reason)
        : TEngineError(message), Refusal(refusal), Reason(std::move(reason)) {}
    TReadRefusal Refusal;
    std::string Reason;
};

// What tells one version of a file from another: a file replaced or written since has another stamp.
struct TFileStamp {
    unsigned long long Device = 0;
    unsigned long long Inode = 0;
    unsigned long long Size = 0;
    std::timespec Modified{};
    std::timespec Changed{}; // of the file's data or its facts; no one can set it back
    bool operator==(const TFileStamp& other) const;
};

// Finds an existing file or folder whose path matches path without regard to letter
// case, component by component; a backslash counts as a folder separator. Returns
// the path as found on disk, or path with backslashes turned to "/" when nothing matches.
std::string ResolvePathNoCase(const std::string& path);
// The file's lines, each followed by CR LF; empty on any failure (a file that is not
// regular or too large included). The file is found as ResolvePathNoCase finds it.
std::string ReadTextFile(const std::string& fileName);
// Reads a file's lines (found as ResolvePathNoCase finds it); throws TFileReadError naming
// the file when it cannot be read.
std::vector<std::string> ReadFileLines(const std::string& fileName);
// Reads the whole file at fileName (found without regard to letter case) into content;
// throws TFileReadError naming the file when it cannot be read or is no regular file of at
// most MaxFileSize bytes. Never waits: a FIFO or a device is refused at once.
void ReadWholeFile(const std::string& fileName, std::string& content);
// The same into buffer, which only grows and so can be reused without cost; the view
// covers the file's bytes at the start of buffer. stamp, when given, receives the stamp
// of the file read.
std::string_view ReadWholeFile(const std::string& fileName, std::vector<char>& buffer,
                               TFileStamp* stamp = nullptr);
// Reads the bytes from..to of the file, when it still has stamp (the same file, unchanged
// since it was read whole); false when it has changed. Throws as ReadWholeFile does.
bool ReadFilePart(const std::string& fileName, const TFileStamp& stamp, std::size_t from, std::size_t to,
                  std::string& bytes);

// Whether path, all links followed, lies inside folder (also with its links followed). A
// path that does not exist is judged by what exists of it: a link that leads out does.
bool ResolvesInside(const std::string& path, const std::string& folder);

// A file read a piece at a time, with the checks of ReadWholeFile: a small buffer that stays
// in the processor's cache is filled and used again, where a whole large file would not fit.
class TFileReader {
public:
    // Opens the file (found without regard to letter case); throws TFileReadError as ReadWholeFile does.
    explicit TFileReader(const std::string& fileName);
    ~TFileReader();
    TFileReader(const TFileReader&) = delete;
    TFileReader& operator=(const TFileReader&) = delete;

    // Reads at most room bytes into into; 0 at the end of the file. Throws TFileReadError naming
    // the file when reading fails or the file grows past MaxFileSize.
    std::size_t Read(char* into, std::size_t room);

private:
    std::string FileName;
    int Handle = -1;
    std::size_t Total = 0;
};

} // namespace versaro
