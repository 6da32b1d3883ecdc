/*
 * Gives fuzz targets a private temporary folder and a cursor over one input. WorkFolder creates
 * its TWorkFolder on the first call, and the static's destructor removes the whole tree at normal
 * exit. TInput keeps one Position that Part and Number both advance, so the order of their calls
 * decides which bytes each gets.
 */
#include "tests/fuzz/fuzz_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace versaro::fuzz {
namespace {

class TWorkFolder {
public:
    TWorkFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "versaro-fuzz-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, which is why the string's own buffer is passed.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        Path = pattern + "/";
    }
    ~TWorkFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    std::string Path;
};

} // namespace

const std::string& WorkFolder() {
    static TWorkFolder folder;
    return folder.Path;
}

std::string WriteWorkFile(const std::string& name, const std::string& bytes) {
    const std::string path = WorkFolder() + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return path;
}

std::string TInput::Part() {
    static const std::string separator = "\n--\n";
    if (Position >= Data.size())
        return std::string();
    std::size_t end = Data.find(separator, Position);
    if (end == std::string::npos)
        end = Data.size();
    std::string part = Data.substr(Position, end - Position);
    // Without a separator the position jumps to the end, so every later Part returns empty;
    // otherwise it skips the four separator bytes. Input a\n--\nb gives a (position 5), then b
    // (position 6).
    Position = end == Data.size() ? end : end + separator.size();
    return part;
}

int TInput::Number(int limit) {
    if (limit <= 1 || Position >= Data.size())
        return 0;
    // Exactly one byte is used, taken modulo limit: byte 200 with limit 3 gives 2, and no result
    // exceeds 255 whatever the limit.
    const unsigned value = static_cast<unsigned char>(Data[Position++]);
    return static_cast<int>(value % static_cast<unsigned>(limit));
}

} // namespace versaro::fuzz
