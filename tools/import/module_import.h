#pragma once

#include "tools/import/module_listing.h"
#include "tools/import/module_writer.h"
#include "tools/import/study_reader.h"

#include <map>
#include <string>
#include <vector>

namespace sword {
class SWModule;
}

namespace versaro {

class TProgress;
class TSwordLibrary;

// Throws the TImportError that says why the module cannot be imported: locked, a general
// book, or files missing or unreadable. Returns when it can be.
void CheckImportable(const sword::SWModule& module);

struct TImportOptions {
    TStudyLinks Links;         // Links.Own is set to the folder's name
    bool SynodalOrder = false; // a Bible's New Testament in the Russian order
};

// What one import wrote.
struct TImportResult {
    TModuleSummary Summary;
    bool Bible = false; // the summary counts verses, else lines
};

// Imports a Bible, commentary or dictionary into folder, choosing the kind from the
// module's configuration. The folder is written whole or not at all: a failure, or a stop
// asked for through progress, leaves it as it was. Throws TImportError.
TImportResult ImportModule(sword::SWModule& module, const std::string& folder, TImportOptions options,
                           TProgress& progress, std::vector<std::string>& warnings);

// Every module of the library as the list shows it. imported: the lower-case names of the
// modules Versaro has already (ImportedModules).
std::vector<TListedModule> ListModules(const TSwordLibrary& library,
                                       const std::map<std::string, std::string>& imported);

} // namespace versaro
