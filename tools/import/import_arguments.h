#pragma once

#include "tools/import/import_error.h"
#include "tools/import/study_reader.h"

#include <string>
#include <vector>

namespace versaro {

// The command line of versaro-import.
struct TArguments {
    std::string SwordPath;                  // the one SWORD library to read; empty: libsword's own places
    std::string Into;                       // the folder module folders go into; empty: the reader's own
    std::vector<std::string> ModuleFolders; // list: more folders of modules imported already
    bool SynodalOrder = false;
    bool All = false;      // import every module that can be imported and is not yet
    bool Progress = false; // progress lines for a program that shows them
    TStudyLinks Links;
    bool LinksGiven = false;
    std::vector<std::string> Words; // the command and its operands, or the modules to import

    // The command word ("bible", "book", "xrefs", "list"), or "import" for module names.
    std::string Command() const;
};

// A command line that makes no sense; the usage lines follow its message.
class TUsageError : public TImportError {
public:
    using TImportError::TImportError;
};

// Reads the command line; throws TUsageError.
TArguments ParseArguments(const std::vector<std::string>& args);

extern const char* const UsageText;

} // namespace versaro
