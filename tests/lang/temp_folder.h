/*
 * Gives each test a fresh folder under the system temporary directory, named uniquely by mkdtemp.
 * The destructor removes the folder with everything in it. WriteBytes and ReadBytes move raw bytes
 * to and from files, opened in binary mode so no line ends are translated.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace versaro::test {

// A fresh folder of the test's own, removed with everything in it at the end.
class TTempFolder {
public:
    TTempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "versaro-lang-XXXXXX").string();
        // mkdtemp fills in the trailing XXXXXX in place, which is why the pattern is a mutable
        // string and its own buffer is passed.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        Path = pattern + "/";
    }
    ~TTempFolder() {
        std::error_code ignored;
        // Owner permissions are added back before removal so the folder can still be emptied if
        // its permissions were taken away. Errors go into ignored, so the destructor never throws.
        std::filesystem::permissions(Path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(Path, ignored);
    }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    std::string File(const std::string& name) const { return Path + name; }

    std::string Path;
};

inline void WriteBytes(const std::string& fileName, const std::string& bytes) {
    std::ofstream(fileName, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace versaro::test
