/*
 * Runs shell commands and installs the build once per process under a temporary DESTDIR, then
 * lists what that tree and the build folder hold. TInstalledTree::Get creates the only instance on
 * its first call. Its constructor runs cmake --install and keeps the result for Install(), and its
 * destructor removes the folder at exit. ModuleFolders and FilesBelow return sorted names, so
 * tests can compare whole lists.
 */
#include "installed_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace versaro {

TProgramRun RunCommand(const std::string& commandLine) {
    TProgramRun run;
    // Standard error is redirected into the same pipe. If popen fails, the run keeps ExitCode -1
    // and empty output.
    FILE* pipe = popen((commandLine + " 2>&1").c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buffer;
    std::size_t got;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.Out.append(buffer.data(), got);
    const int status = pclose(pipe);
    // A command ended by a signal instead of an exit also reports -1.
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Inside single quotes nothing is special, so each quote becomes '\'' (close, escaped quote,
// reopen): it's becomes 'it'\''s'.
std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

const TInstalledTree& TInstalledTree::Get() {
    static TInstalledTree tree;
    return tree;
}

TInstalledTree::TInstalledTree() {
    std::string pattern = (fs::temp_directory_path() / "versaro-install-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    RootFolder = pattern;
    // DESTDIR is set in the environment of cmake alone, so files land under RootFolder/usr while
    // the recorded prefix stays /usr.
    InstallRun = RunCommand("DESTDIR=" + ShellQuoted(RootFolder.string()) + " " + ShellQuoted(VERSARO_CMAKE) +
                            " --install " + ShellQuoted(VERSARO_BUILD_DIR) + " --prefix /usr");
}

TInstalledTree::~TInstalledTree() {
    std::error_code ignored;
    fs::remove_all(RootFolder, ignored);
}

std::set<std::string> TInstalledTree::Files() const {
    std::set<std::string> files;
    for (const std::string& file : FilesBelow(RootFolder))
        files.insert("./" + file);
    return files;
}

std::vector<std::string> ModuleFolders(const fs::path& programFolder) {
    std::vector<std::string> names;
    std::error_code error;
    // The error_code overload yields no entries for a missing folder instead of throwing; the
    // inner iterator takes none and can throw.
    for (const fs::directory_entry& entry : fs::directory_iterator(programFolder, error)) {
        if (!entry.is_directory())
            continue;
        for (const fs::directory_entry& file : fs::directory_iterator(entry.path())) {
            std::string name = file.path().filename().string();
            // Lowercased, so any capitalisation of versaro.ini marks a module.
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (name == "versaro.ini" && file.is_regular_file())
                names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> FilesBelow(const fs::path& folder) {
    std::vector<std::string> files;
    // Without an error_code this throws when the folder is missing. By default the iterator does
    // not descend through links to folders.
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator();
         ++entry)
        if (!entry->is_directory() || entry->is_symlink())
            files.push_back(entry->path().lexically_relative(folder).string()); // links stay links
    std::sort(files.begin(), files.end());
    return files;
}

std::string FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace versaro
