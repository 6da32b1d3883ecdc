#include "tools/import/sword_library.h"

#include "platform/code_page.h"

#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include <algorithm>
#include <cctype>

namespace versaro {
namespace {

std::string LowerCase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool HasVerseKey(const sword::SWModule& module) {
    return dynamic_cast<const sword::VerseKey*>(module.getKey()) != nullptr;
}

} // namespace

TSwordLibrary::TSwordLibrary(const std::string& swordPath)
    : Manager(swordPath.empty()
                  ? std::make_unique<sword::SWMgr>()
                  : std::make_unique<sword::SWMgr>(swordPath.c_str(), true, nullptr, false, false)) {}

TSwordLibrary::~TSwordLibrary() = default;

sword::SWModule* TSwordLibrary::FindModule(const std::string& name) const {
    const std::string wanted = LowerCase(name);
    for (sword::SWModule* module : Modules())
        if (LowerCase(module->getName()) == wanted)
            return module;
    for (sword::SWModule* module : Modules())
        if (LowerCase(ConfigEntry(*module, "Abbreviation")) == wanted)
            return module;
    return nullptr;
}

std::vector<sword::SWModule*> TSwordLibrary::Modules() const {
    std::vector<sword::SWModule*> modules;
    for (const auto& entry : Manager->getModules())
        modules.push_back(entry.second);
    return modules; // the map is ordered by name already
}

bool IsBible(const sword::SWModule& module) {
    return std::string(module.getType()) == sword::SWMgr::MODTYPE_BIBLES && HasVerseKey(module);
}

bool IsCommentary(const sword::SWModule& module) {
    return std::string(module.getType()) == sword::SWMgr::MODTYPE_COMMENTARIES && HasVerseKey(module);
}

bool IsPublicDomain(const sword::SWModule& module) {
    for (const char* key : {"DistributionLicense", "Copyright", "ShortCopyright"})
        if (LowerCase(ConfigEntry(module, key)).find("public domain") != std::string::npos)
            return true;
    return false;
}

bool HasScriptureReferences(const sword::SWModule& module) {
    const sword::ConfigEntMap& config = module.getConfig();
    auto range = config.equal_range("GlobalOptionFilter");
    for (auto it = range.first; it != range.second; ++it)
        if (std::string(it->second.c_str()).find("Scripref") != std::string::npos)
            return true;
    return false;
}

std::string ConfigEntry(const sword::SWModule& module, const char* key) {
    const char* value = module.getConfigEntry(key);
    return value ? value : "";
}

std::string RawEntryUtf8(sword::SWModule& module) {
    std::string raw = module.getRawEntry();
    // Modules that declare no encoding are Latin-1, which Windows-1252 contains.
    return module.getEncoding() == sword::ENC_LATIN1 ? ToUtf8(raw, 0) : raw;
}

std::string ModuleLanguage(const sword::SWModule& module) {
    std::string language = LowerCase(module.getLanguage() ? module.getLanguage() : "");
    std::size_t cut = language.find_first_of("-_");
    return cut == std::string::npos ? language : language.substr(0, cut);
}

} // namespace versaro
