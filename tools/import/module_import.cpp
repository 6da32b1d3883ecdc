/*
 * Checks whether a SWORD module can be imported, reads it as a Bible or as a study module, writes
 * it into a staged folder, and commits that folder only at the end. It also lists the library's
 * modules with the state of each. ImportModule runs CheckImportable first, then opens the staged
 * folder, reads with the caller's TProgress, and checks once more for a stop before Commit, so a
 * cancelled or failed import never commits a folder.
 */
#include "tools/import/module_import.h"

#include "engine/string_procs.h"
#include "tools/import/bible_reader.h"
#include "tools/import/import_error.h"
#include "tools/import/import_progress.h"
#include "tools/import/staged_folder.h"
#include "tools/import/study_entries.h"
#include "tools/import/sword_library.h"

#include <swmodule.h>

#include <algorithm>
#include <cctype>

namespace versaro {
namespace {

// Drops trailing slashes, then lower-cases the last component: "/x/KJV/" gives "kjv". A path
// without a slash is taken whole, because npos plus one is 0.
std::string FolderName(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return AsciiLowerCase(folder.substr(folder.find_last_of('/') + 1));
}

// Russian Bibles of the Synodal numbering put the general epistles after Acts.
bool SynodalVersification(const sword::SWModule& module) {
    // rfind at position 0 is a prefix test, so any Versification value that begins with "synodal",
    // in any case, counts.
    return AsciiLowerCase(ConfigEntry(module, "Versification")).rfind("synodal", 0) == 0;
}

} // namespace

// The order of the checks decides which failure is reported when several apply: locked, then
// unsupported, then unreadable. Only the readability result is used here; the size is ignored.
void CheckImportable(const sword::SWModule& module) {
    const std::string name = module.getName();
    if (IsLocked(module))
        throw TImportError(name + " is locked with a cipher key that its configuration does not give",
                           TFailure::Locked);
    if (KindOf(module) == TModuleKind::Book)
        throw TImportError(name + " is a " + (module.getType() ? module.getType() : "book") +
                               " module, which Versaro cannot show as chapters",
                           TFailure::Unsupported);
    std::uintmax_t size = 0;
    if (!DataReadable(module, size))
        throw TImportError(name + " is unreadable: its files at " + ConfigEntry(module, "AbsoluteDataPath") +
                               " are missing or cannot be read",
                           TFailure::Unreadable);
}

TImportResult ImportModule(sword::SWModule& module, const std::string& folder, TImportOptions options,
                           TProgress& progress, std::vector<std::string>& warnings) {
    CheckImportable(module);
    // An unusable folder is reported before the long read.
    TStagedFolder staged(folder);
    TImportResult result;
    if (KindOf(module) == TModuleKind::Bible) {
        TBibleText bible = ReadSwordBible(module, warnings, progress);
        result.Summary =
            WriteVersaroModule(bible, staged.Path(), options.SynodalOrder || SynodalVersification(module));
        result.Bible = true;
    } else {
        // options is a copy, so setting Own leaves the caller's links unchanged. Study links to
        // the module itself then lead to its own folder's name.
        options.Links.Own = FolderName(folder);
        TStudyModule book = ReadSwordStudyModule(module, options.Links, warnings, progress);
        result.Summary = WriteStudyModule(book, staged.Path());
    }
    // A last stop check after writing, so a stop that comes while the files are written still
    // prevents Commit.
    progress.CheckStop();
    staged.Commit();
    return result;
}

std::vector<TListedModule> ListModules(const TSwordLibrary& library,
                                       const std::map<std::string, std::string>& imported) {
    std::vector<TListedModule> listed;
    for (sword::SWModule* module : library.Modules()) {
        TListedModule entry;
        entry.Name = module->getName();
        entry.Kind = KindOf(*module);
        entry.Language = ModuleLanguage(*module);
        entry.Description = ConfigText(*module, "Description", "");
        // Readability is probed for every module, even one whose state is settled earlier, because
        // the same call fills entry.Size.
        const bool readable = DataReadable(*module, entry.Size);
        // The first matching state wins, so an imported module is listed as imported even if it is
        // locked or unreadable. A module that matches none keeps TListedModule's default State.
        if (imported.count(AsciiLowerCase(entry.Name)))
            entry.State = TModuleState::Imported;
        else if (IsLocked(*module))
            entry.State = TModuleState::Locked;
        else if (entry.Kind == TModuleKind::Book)
            entry.State = TModuleState::Unsupported;
        else if (!readable)
            entry.State = TModuleState::Unreadable;
        listed.push_back(entry);
    }
    return listed;
}

} // namespace versaro
