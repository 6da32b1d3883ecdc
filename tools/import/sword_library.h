#pragma once

#include "tools/import/module_listing.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sword {
class SWMgr;
class SWModule;
} // namespace sword

namespace versaro {

// The installed SWORD modules: libsword's own places (SWORD_PATH, else its system folder,
// and ~/.sword) or, when a folder is given, only the library in that folder.
class TSwordLibrary {
public:
    explicit TSwordLibrary(const std::string& swordPath = {});
    ~TSwordLibrary();
    TSwordLibrary(const TSwordLibrary&) = delete;
    TSwordLibrary& operator=(const TSwordLibrary&) = delete;

    // The module of that name, letter case ignored, else the one whose abbreviation it is
    // ("KJV"); null when there is none.
    sword::SWModule* FindModule(const std::string& name) const;
    // Every module, ordered by name.
    std::vector<sword::SWModule*> Modules() const;

private:
    std::unique_ptr<sword::SWMgr> Manager;
};

// The module holds a Bible text keyed by verse.
bool IsBible(const sword::SWModule& module);
// The module is a commentary keyed by verse.
bool IsCommentary(const sword::SWModule& module);
// What the module is: Bible, commentary, dictionary (lexicons, glossaries and daily
// devotionals, all keyed by entry), or a book of any other kind.
TModuleKind KindOf(const sword::SWModule& module);
// The module is enciphered and its configuration gives no key to read it with.
bool IsLocked(const sword::SWModule& module);
// The files of the module's data, present and readable; their total size goes to size.
bool DataReadable(const sword::SWModule& module, std::uintmax_t& size);
// The module's licence or copyright entry declares it public domain.
bool IsPublicDomain(const sword::SWModule& module);
// The module marks scripture references (its configuration names a Scripref filter).
bool HasScriptureReferences(const sword::SWModule& module);
// The module marks Strong's numbers (its configuration names a Strong's filter).
bool HasStrongsNumbers(const sword::SWModule& module);
// One entry of the module's configuration, empty when missing.
std::string ConfigEntry(const sword::SWModule& module, const char* key);
// The current entry's markup in UTF-8, whatever the module's encoding.
std::string RawEntryUtf8(sword::SWModule& module);
// The language of the module ("en", "es"), lower case, without a region.
std::string ModuleLanguage(const sword::SWModule& module);

} // namespace versaro
