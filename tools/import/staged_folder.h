#pragma once

#include <string>

namespace versaro {

// A module folder written whole or not at all. The files go to a hidden folder beside the
// target ("." + name + ".partial-" + six characters), which takes the target's place on
// Commit. Until then the target stays as it was; an import that fails or is stopped
// leaves nothing behind, because the destructor removes the hidden folder.
class TStagedFolder {
public:
    // Makes the hidden folder (and the target's parents). Throws TImportError (Folder)
    // naming the target when that fails, or when the target is a file, or a folder that
    // holds other files but no module: those would be lost.
    explicit TStagedFolder(const std::string& target);
    ~TStagedFolder();
    TStagedFolder(const TStagedFolder&) = delete;
    TStagedFolder& operator=(const TStagedFolder&) = delete;

    // The hidden folder, ending in "/": write the module's files here.
    const std::string& Path() const { return Staging; }
    // Puts the hidden folder in the target's place; a module there before is removed.
    // Throws TImportError (Folder) when the target cannot be replaced; it is then as it was.
    void Commit();

private:
    std::string Target;  // without a trailing "/"
    std::string Staging; // ends in "/"
    bool Committed = false;
};

// The start of the names of the hidden folders of a module folder being written.
std::string StagingPrefix(const std::string& folderName);

} // namespace versaro
