/*
 * Wraps libsword's module manager so modules can be listed and found. Free functions classify any
 * SWModule from its type, its key, and its configuration entries. TSwordLibrary owns the manager.
 * The module pointers it hands out come from that manager and are used only while the library
 * exists. Configuration reads go through ConfigEntry, which turns a missing entry into an empty
 * string.
 */
#include "tools/import/sword_library.h"

#include "engine/string_procs.h"

#include "tools/import/checked_manager.h"

#include "platform/code_page.h"

#include <swmodule.h>
#include <versekey.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace versaro {
namespace {

// A module whose key is not a VerseKey fails both IsBible and IsCommentary, even when its type
// says otherwise.
bool HasVerseKey(const sword::SWModule& module) {
    return dynamic_cast<const sword::VerseKey*>(module.getKey()) != nullptr;
}

bool IsType(const sword::SWModule& module, const char* type) {
    return std::string(module.getType()) == type;
}

// Opening the file is the whole test; nothing is read from it.
bool FileReadable(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return in.good();
}

} // namespace

// An empty path uses the manager's default constructor, which searches libsword's own places.
TSwordLibrary::TSwordLibrary(const std::string& swordPath)
    : Manager(swordPath.empty() ? std::make_unique<TCheckedManager>()
                                : std::make_unique<TCheckedManager>(swordPath)) {}

TSwordLibrary::~TSwordLibrary() = default;

// Two passes are made so that a module's name always beats another module's abbreviation. A module
// named "X" is found before one whose abbreviation is "x".
sword::SWModule* TSwordLibrary::FindModule(const std::string& name) const {
    const std::string wanted = AsciiLowerCase(name);
    for (sword::SWModule* module : Modules())
        if (AsciiLowerCase(module->getName()) == wanted)
            return module;
    for (sword::SWModule* module : Modules())
        if (AsciiLowerCase(ConfigEntry(*module, "Abbreviation")) == wanted)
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
    return IsType(module, sword::SWMgr::MODTYPE_BIBLES) && HasVerseKey(module);
}

bool IsCommentary(const sword::SWModule& module) {
    return IsType(module, sword::SWMgr::MODTYPE_COMMENTARIES) && HasVerseKey(module);
}

// The checks run in order: Bible, then commentary. Lexicons, daily devotionals, and "Glossaries"
// count as dictionaries. Anything else is Book, including a Bible-typed module that is not keyed
// by verse.
TModuleKind KindOf(const sword::SWModule& module) {
    if (IsBible(module))
        return TModuleKind::Bible;
    if (IsCommentary(module))
        return TModuleKind::Commentary;
    if (IsType(module, sword::SWMgr::MODTYPE_LEXDICTS) || IsType(module, sword::SWMgr::MODTYPE_DAILYDEVOS) ||
        IsType(module, "Glossaries"))
        return TModuleKind::Dictionary;
    return TModuleKind::Book;
}

// The module counts as locked only when a CipherKey entry exists and is empty or all spaces. With
// no entry, or with a key written in, it is not locked.
bool IsLocked(const sword::SWModule& module) {
    const sword::ConfigEntMap& config = module.getConfig();
    auto key = config.find("CipherKey");
    return key != config.end() &&
           std::string(key->second.c_str()).find_first_not_of(' ') == std::string::npos;
}

// If the data path is a folder, every regular file in it counts. Otherwise it counts files in the
// parent folder whose names start with the path's last part, such as "name.dat" and "name.idx" for
// ".../name". The result is false when any file cannot be opened, when no file matches, or when
// listing the folder fails.
bool DataReadable(const sword::SWModule& module, std::uintmax_t& size) {
    size = 0;
    // The data path names the module's folder, or (for dictionaries) the stem of its files.
    fs::path data = ConfigEntry(module, "AbsoluteDataPath");
    std::error_code error;
    const bool folder = fs::is_directory(data, error);
    const fs::path root = folder ? data : data.parent_path();
    const std::string stem = folder ? std::string() : data.filename().string();
    bool any = false;
    for (fs::directory_iterator entry(root, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        // `rfind(stem, 0) == 0` is a starts-with test. The empty stem used for a folder matches
        // every file.
        if (!entry->is_regular_file(error) || entry->path().filename().string().rfind(stem, 0) != 0)
            continue;
        if (!FileReadable(entry->path()))
            return false;
        size += entry->file_size(error);
        any = true;
    }
    return any && !error;
}

// The text "public domain" is searched for, ignoring letter case, in any of the three entries.
bool IsPublicDomain(const sword::SWModule& module) {
    for (const char* key : {"DistributionLicense", "Copyright", "ShortCopyright"})
        if (AsciiLowerCase(ConfigEntry(module, key)).find("public domain") != std::string::npos)
            return true;
    return false;
}

namespace {

// This matches any text inside any GlobalOptionFilter entry, so a filter name that merely contains
// "Strongs" or "Scripref" counts.
bool HasOptionFilter(const sword::SWModule& module, const char* kind) {
    const sword::ConfigEntMap& config = module.getConfig();
    auto range = config.equal_range("GlobalOptionFilter");
    for (auto it = range.first; it != range.second; ++it)
        if (std::string(it->second.c_str()).find(kind) != std::string::npos)
            return true;
    return false;
}

} // namespace

bool HasScriptureReferences(const sword::SWModule& module) {
    return HasOptionFilter(module, "Scripref");
}

bool HasStrongsNumbers(const sword::SWModule& module) {
    return HasOptionFilter(module, "Strongs");
}

std::string ConfigEntry(const sword::SWModule& module, const char* key) {
    const char* value = module.getConfigEntry(key);
    return value ? value : "";
}

// Other encodings are returned unchanged, as they are taken to be UTF-8 already. Charset 0 means
// Windows-1252.
std::string RawEntryUtf8(sword::SWModule& module) {
    std::string raw = module.getRawEntry();
    // Modules that declare no encoding are Latin-1, which Windows-1252 contains.
    return module.getEncoding() == sword::ENC_LATIN1 ? ToUtf8(raw, 0) : raw;
}

// The language is cut at the first '-' or '_', so "en-US" gives "en" and "pt_BR" gives "pt". A
// module with no language gives "".
std::string ModuleLanguage(const sword::SWModule& module) {
    std::string language = AsciiLowerCase(module.getLanguage() ? module.getLanguage() : "");
    std::size_t cut = language.find_first_of("-_");
    return cut == std::string::npos ? language : language.substr(0, cut);
}

} // namespace versaro
