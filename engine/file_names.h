#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace versaro {

// The largest file read: settings, lists, descriptors and book files are far smaller.
constexpr std::size_t MaxFileSize = std::size_t{256} << 20;

// Finds an existing file or folder whose path matches path without regard to letter
// case, component by component; a backslash counts as a folder separator. Returns
// the path as found on disk, or path with backslashes turned to "/" when nothing matches.
std::string ResolvePathNoCase(const std::string& path);
// The file's lines, each followed by CR LF; empty on any failure (a file that is not
// regular or too large included). The file is found as ResolvePathNoCase finds it.
std::string ReadTextFile(const std::string& fileName);
// Reads a file's lines (found as ResolvePathNoCase finds it); throws TEngineError naming
// the file when it cannot be read.
std::vector<std::string> ReadFileLines(const std::string& fileName);
// Reads the whole file at fileName (found without regard to letter case) into content;
// throws TEngineError naming the file when it cannot be read or is no regular file of at
// most MaxFileSize bytes. Never waits: a FIFO or a device is refused at once.
void ReadWholeFile(const std::string& fileName, std::string& content);
// The same into buffer, which only grows and so can be reused without cost; the view
// covers the file's bytes at the start of buffer.
std::string_view ReadWholeFile(const std::string& fileName, std::vector<char>& buffer);

// A file read a piece at a time, with the checks of ReadWholeFile: a small buffer that stays
// in the processor's cache is filled and used again, where a whole large file would not fit.
class TFileReader {
public:
    // Opens the file (found without regard to letter case); throws TEngineError as ReadWholeFile does.
    explicit TFileReader(const std::string& fileName);
    ~TFileReader();
    TFileReader(const TFileReader&) = delete;
    TFileReader& operator=(const TFileReader&) = delete;

    // Reads at most room bytes into into; 0 at the end of the file. Throws TEngineError naming
    // the file when reading fails or the file grows past MaxFileSize.
    std::size_t Read(char* into, std::size_t room);

private:
    std::string FileName;
    int Handle = -1;
    std::size_t Total = 0;
};

} // namespace versaro
