#pragma once

#include <string>
#include <vector>

namespace versaro {

// What versaro-import says a SWORD module is to Versaro.
enum class TLibraryState { Importable, Imported, Locked, Unsupported, Unreadable };

// One installed SWORD module as the importer lists it (UTF-8 texts).
struct TLibraryModule {
    std::string Name;
    std::string Kind;     // "Bible", "commentary", "dictionary", "book"
    std::string Language; // "-" when the module names none
    std::string Size;     // "4.6 MB"
    TLibraryState State = TLibraryState::Importable;
    std::string Description;
};

// The modules of the importer's list: a line each, six fields between tabs. Lines of
// another shape, and states it does not know, are left out.
std::vector<TLibraryModule> ParseLibraryList(const std::string& output);

// The import of some modules, followed through the importer's progress lines
// ("progress NAME PERCENT", "done NAME FOLDER", "failed NAME REASON").
class TImportRun {
public:
    struct TFailure {
        std::string Module;
        std::string Reason; // "locked", "empty", "cancelled"...
    };

    explicit TImportRun(std::vector<std::string> modules) : Modules(std::move(modules)) {}

    // Takes one line of the importer's output; false when it is no progress line.
    bool Apply(const std::string& line);

    // The module being imported, or empty before the first and after the last.
    const std::string& Current() const { return CurrentModule; }
    int ModulePercent() const { return Percent; }
    // Of all the modules: those behind count whole, the current one by its percent.
    int OverallPercent() const;
    const std::vector<std::string>& Imported() const { return Done; }
    const std::vector<TFailure>& Failures() const { return Failed; }

private:
    void Finish(const std::string& module);

    std::vector<std::string> Modules;
    std::string CurrentModule;
    int Percent = 0;
    std::vector<std::string> Done;
    std::vector<TFailure> Failed;
};

} // namespace versaro
