#include "tools/import/staged_folder.h"

#include "tools/import/import_error.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace fs = std::filesystem;

namespace versaro {
namespace {

std::string WithoutTrailingSlashes(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

std::string ParentOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

// A new empty folder beside the target, named after it; mkdtemp makes it private.
std::string MakeHiddenFolder(const std::string& target, const char* kind) {
    std::string name = ParentOf(target) + "/" + "." + NameOf(target) + kind + "XXXXXX";
    if (!mkdtemp(name.data()))
        throw TImportError("cannot create folder " + target + ": " + std::strerror(errno), TFailure::Folder);
    return name;
}

// Files and folders the user makes get the modes the umask allows.
void GiveUsualMode(const std::string& folder) {
    mode_t mask = umask(0);
    umask(mask);
    chmod(folder.c_str(), 0777 & ~mask);
}

bool HoldsOtherFiles(const std::string& folder) {
    std::error_code error;
    if (fs::exists(folder + "/versaro.ini", error))
        return false; // a module: the new one replaces it
    return !fs::is_empty(folder, error) && !error;
}

} // namespace

std::string StagingPrefix(const std::string& folderName) {
    return "." + folderName + ".partial-";
}

TStagedFolder::TStagedFolder(const std::string& target) : Target(WithoutTrailingSlashes(target)) {
    std::error_code error;
    fs::create_directories(ParentOf(Target), error);
    if (error)
        throw TImportError("cannot create folder " + target + ": " + error.message(), TFailure::Folder);
    if (fs::exists(Target, error) && !fs::is_directory(Target, error))
        throw TImportError("not a folder: " + target, TFailure::Folder);
    if (fs::is_directory(Target, error) && HoldsOtherFiles(Target))
        throw TImportError(target + " holds other files and no Versaro module; it is left as it is",
                           TFailure::Folder);
    Staging = MakeHiddenFolder(Target, ".partial-") + "/";
    GiveUsualMode(Staging);
}

TStagedFolder::~TStagedFolder() {
    if (Committed)
        return;
    std::error_code ignored; // nothing more can be done about a folder that will not go
    fs::remove_all(Staging, ignored);
}

void TStagedFolder::Commit() {
    const std::string staging = WithoutTrailingSlashes(Staging);
    std::error_code error;
    if (!fs::exists(Target, error)) {
        if (std::rename(staging.c_str(), Target.c_str()) != 0)
            throw TImportError("cannot write " + Target + ": " + std::strerror(errno), TFailure::Folder);
        Committed = true;
        return;
    }
    // The old module moves aside first, so that the target is never half one and half the other.
    const std::string old = MakeHiddenFolder(Target, ".replaced-");
    if (std::rename(Target.c_str(), old.c_str()) != 0) {
        std::string reason = std::strerror(errno);
        fs::remove(old, error);
        throw TImportError("cannot replace " + Target + ": " + reason, TFailure::Folder);
    }
    if (std::rename(staging.c_str(), Target.c_str()) != 0) {
        std::string reason = std::strerror(errno);
        std::rename(old.c_str(), Target.c_str());
        throw TImportError("cannot replace " + Target + ": " + reason, TFailure::Folder);
    }
    Committed = true;
    fs::remove_all(old, error); // the new module is in place; a leftover is only hidden clutter
}

} // namespace versaro
