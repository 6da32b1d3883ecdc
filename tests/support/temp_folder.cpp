/*
 * Gives each test a private folder made by mkdtemp under the system temporary folder, and writes
 * or reads whole files in binary mode. The destructor first gives the owner full access again to
 * the folder and to the subfolders it walks. Only then does it remove the whole tree. Every error
 * along the way goes into one error_code, so cleanup never throws.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace versaro::test {

namespace fs = std::filesystem;

TTempFolder::TTempFolder() {
    // mkdtemp fills in the six X's in place, so the pattern string itself becomes the folder name;
    // data() gives a writable buffer since C++17.
    std::string pattern = (fs::temp_directory_path() / "versaro-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder from " + pattern);
    Folder = pattern + "/";
}

TTempFolder::~TTempFolder() {
    // A test may leave folders it made read-only; a folder left behind must not fail the test.
    std::error_code ignored;
    // The top folder is opened first so the walk below can enter it. Any error, a failed
    // permissions change included, ends the walk, and remove_all still runs.
    fs::permissions(Folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (auto it = fs::recursive_directory_iterator(Folder, ignored);
         !ignored && it != fs::recursive_directory_iterator(); it.increment(ignored))
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(Folder, ignored);
}

std::string TTempFolder::WriteFile(const std::string& relativeName, const std::string& content) const {
    const fs::path full = Folder + relativeName;
    // For a plain name the parent is the folder itself, which already exists. This overload throws
    // on failure, unlike the error_code forms in the destructor.
    fs::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out)
        throw std::runtime_error("cannot write " + full.string());
    return full.string();
}

void WriteBytes(const std::string& fileName, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of this statement; a failed write goes
    // unnoticed.
    std::ofstream(fileName, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadBytes(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    std::ostringstream bytes;
    // A file that cannot be opened gives an empty buffer, so the result is an empty string.
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace versaro::test
