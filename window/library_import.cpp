/*
 * Reads what the importer prints. ParseLibraryList turns its tab-separated list into
 * TLibraryModule records. TImportRun follows an import one output line per Apply, keeping the
 * current module and its percent and adding finished modules to the done or failed list, which
 * OverallPercent measures against the names given at construction.
 */
#include "window/library_import.h"

#include <algorithm>
#include <sstream>

namespace versaro {
namespace {

bool StateOf(const std::string& word, TLibraryState& state) {
    static const std::pair<const char*, TLibraryState> States[] = {
        {"importable", TLibraryState::Importable}, {"imported", TLibraryState::Imported},
        {"locked", TLibraryState::Locked},         {"unsupported", TLibraryState::Unsupported},
        {"unreadable", TLibraryState::Unreadable},
    };
    for (const auto& [name, value] : States)
        if (word == name) {
            state = value;
            return true;
        }
    return false;
}

// Each tab splits, empty fields kept: n tabs give n+1 fields, so a line of a, tab, tab, b gives a,
// an empty field, b.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (std::size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
        fields.push_back(line.substr(at, tab - at));
    fields.push_back(line.substr(at));
    return fields;
}

} // namespace

std::vector<TLibraryModule> ParseLibraryList(const std::string& output) {
    std::vector<TLibraryModule> modules;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> f = Fields(line);
        TLibraryModule module;
        // Only lines of exactly six fields, a non-empty name and a known state are kept; the other
        // fields may be empty.
        if (f.size() != 6 || f[0].empty() || !StateOf(f[4], module.State))
            continue;
        module.Name = f[0];
        module.Kind = f[1];
        module.Language = f[2];
        module.Size = f[3];
        module.Description = f[5];
        modules.push_back(module);
    }
    return modules;
}

bool TImportRun::Apply(const std::string& line) {
    std::istringstream words(line);
    std::string kind, module, value;
    if (!(words >> kind >> module))
        return false;
    // The rest of the line with leading blanks skipped, so a failure reason may hold spaces.
    std::getline(words >> std::ws, value);
    if (kind == "progress") {
        if (module != CurrentModule) {
            CurrentModule = module;
            Percent = 0;
        }
        // A non-number reads as 0, and values are clamped: 150 gives 100, -5 gives 0.
        Percent = std::clamp(std::atoi(value.c_str()), 0, 100);
        return true;
    }
    if (kind == "done") {
        Done.push_back(module);
        Finish(module);
        return true;
    }
    if (kind == "failed") {
        Failed.push_back({module, value});
        Finish(module);
        return true;
    }
    return false;
}

void TImportRun::Finish(const std::string& module) {
    // A done or failed line for a module other than the current one leaves the current progress in
    // place.
    if (module == CurrentModule || CurrentModule.empty()) {
        CurrentModule.clear();
        Percent = 0;
    }
}

int TImportRun::OverallPercent() const {
    if (Modules.empty())
        return 100;
    const int behind = static_cast<int>(Done.size() + Failed.size());
    // Example: 4 modules, 2 done or failed, the current one at 50 gives (200+50)/4 = 62; min caps
    // the result at 100 when more finishes are reported than modules were listed.
    return std::min(100, (behind * 100 + Percent) / static_cast<int>(Modules.size()));
}

} // namespace versaro
