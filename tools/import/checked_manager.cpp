/*
 * A libsword module manager that catches one mismatch: a configuration naming a driver with 4-byte
 * entries for data whose index files only fit the 2-byte twin. When a module is created, the index
 * sizes are checked and the twin driver is used where they fit only it. Both constructors call
 * load() from their own bodies, once the object is a TCheckedManager, so libsword's module
 * creation reaches the override here.
 */
#include "tools/import/checked_manager.h"

#include <filesystem>
#include <strings.h>
#include <system_error>

namespace versaro {
namespace {

// A driver of 4-byte entry sizes, its 2-byte twin, the extension of their verse index
// files and the size of an index entry in each.
struct TDriverTwins {
    const char* Wide;
    const char* Narrow;
    const char* IndexExtension;
    std::uintmax_t WideEntry;
    std::uintmax_t NarrowEntry;
};

constexpr TDriverTwins Twins[] = {
    {"zCom4", "zCom", "bzv", 12, 10},
    {"zText4", "zText", "bzv", 12, 10},
    {"RawCom4", "RawCom", "vss", 8, 6},
    {"RawText4", "RawText", "vss", 8, 6},
};

std::string Value(const sword::ConfigEntMap& section, const char* key) {
    auto found = section.find(key);
    return found == section.end() ? std::string() : std::string(found->second.c_str());
}

// The index fits entries of one size and not of the other.
bool FitsOnlyNarrow(const std::string& indexFile, const TDriverTwins& twins) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(indexFile, error);
    // For zCom twins, 50 bytes gives 50 % 10 == 0 and 50 % 12 == 2, so it fits only the narrow
    // driver. 60 bytes fits both and keeps the configured driver. A missing or empty file also
    // keeps it.
    return !error && size > 0 && size % twins.NarrowEntry == 0 && size % twins.WideEntry != 0;
}

} // namespace

TCheckedManager::TCheckedManager() : sword::SWMgr(nullptr, nullptr, false) {
    load();
}

TCheckedManager::TCheckedManager(const std::string& swordPath)
    : sword::SWMgr(swordPath.c_str(), false, nullptr, false, false) {
    load();
}

sword::SWModule* TCheckedManager::createModule(const char* name, const char* driver,
                                               sword::ConfigEntMap& section) {
    // The section's own PrefixPath wins; otherwise the manager's prefixPath is used.
    std::string prefix = Value(section, "PrefixPath");
    if (prefix.empty())
        prefix = prefixPath ? prefixPath : "";
    std::string dataPath = Value(section, "DataPath");
    // Drops a leading "./", so prefix "/usr/share/sword/" and DataPath "./modules/x/" give
    // "/usr/share/sword/modules/x/".
    if (dataPath.rfind("./", 0) == 0)
        dataPath.erase(0, 2);
    std::string folder = prefix + (prefix.empty() || prefix.back() == '/' ? "" : "/") + dataPath;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    for (const TDriverTwins& twins : Twins) {
        if (strcasecmp(driver, twins.Wide) != 0)
            continue;
        // The OT index is checked first; if either index fits only the narrow size, the narrow
        // driver is used.
        for (const char* testament : {"ot.", "nt."})
            if (FitsOnlyNarrow(folder + testament + twins.IndexExtension, twins))
                return sword::SWMgr::createModule(name, twins.Narrow, section);
    }
    return sword::SWMgr::createModule(name, driver, section);
}

} // namespace versaro
