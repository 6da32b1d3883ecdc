/*
 * Scans the subfolders of each given folder for a versaro.ini descriptor and maps the SWORD module
 * each one was made from, in lower case, to that subfolder's path. The descriptor's
 * SourceModuleKey line names the source; without one, the subfolder's own name is used. A root
 * that cannot be listed, or an error partway through listing it, ends that root's scan quietly and
 * keeps what was found so far.
 */
#include "tools/import/imported_modules.h"

#include "engine/string_procs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace versaro {
namespace {

// The source module named by a descriptor; empty when it names none.
std::string SourceModule(const fs::path& descriptor) {
    // A descriptor that cannot be opened reads as empty text, so it names no source and the folder
    // name is used.
    std::ifstream in(descriptor, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const std::string& line : SplitLines(text))
        if (KeyPart(line) == SourceModuleKey)
            return ValuePart(line);
    return {};
}

} // namespace

std::map<std::string, std::string> ImportedModules(const std::vector<std::string>& folders) {
    std::map<std::string, std::string> imported;
    for (const std::string& root : folders) {
        std::error_code error;
        // The error_code overloads keep a missing or unreadable root from throwing; the loop stops
        // at the first error.
        for (fs::directory_iterator entry(root, error); !error && entry != fs::directory_iterator();
             entry.increment(error)) {
            const fs::path descriptor = entry->path() / "versaro.ini";
            std::error_code ignored; // a folder that cannot be examined holds no module
            const std::string name = entry->path().filename().string();
            if (name.empty() || name[0] == '.' || !entry->is_directory(ignored) ||
                !fs::is_regular_file(descriptor, ignored))
                continue; // hidden folders are modules still being written
            std::string source = SourceModule(descriptor);
            if (source.empty())
                source = name;
            // emplace keeps the first folder found for a name, so an earlier root wins over a
            // later one when both hold the same source module.
            imported.emplace(AsciiLowerCase(source), entry->path().string());
        }
    }
    return imported;
}

} // namespace versaro
