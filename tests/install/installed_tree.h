#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// Test helpers: the project installed once per test process into a temporary folder, as
// the package installs it (prefix /usr below DESTDIR), and runs of outside programs.
namespace versaro {

struct TProgramRun {
    int ExitCode = -1;
    std::string Out; // standard output; standard error goes with it
};

// Runs a command line through the shell, capturing its output.
TProgramRun RunCommand(const std::string& commandLine);
// A text quoted for the shell.
std::string ShellQuoted(const std::string& text);

// The installed tree: Root() is DESTDIR; Usr() the prefix inside it.
class TInstalledTree {
public:
    static const TInstalledTree& Get();
    const std::filesystem::path& Root() const { return RootFolder; }
    std::filesystem::path Usr() const { return RootFolder / "usr"; }
    std::filesystem::path ProgramFolder() const { return Usr() / VERSARO_INSTALL_DIR; }
    const TProgramRun& Install() const { return InstallRun; }
    // Every file and link below Root(), as "./usr/..." paths.
    std::set<std::string> Files() const;

    ~TInstalledTree();

private:
    TInstalledTree();
    std::filesystem::path RootFolder;
    TProgramRun InstallRun;
};

// The names of the module folders of a program folder: sub-folders holding a versaro.ini.
std::vector<std::string> ModuleFolders(const std::filesystem::path& programFolder);
// The relative paths of the files below a folder, sorted.
std::vector<std::string> FilesBelow(const std::filesystem::path& folder);
// The file's bytes; empty when it cannot be read.
std::string FileBytes(const std::filesystem::path& file);

} // namespace versaro
