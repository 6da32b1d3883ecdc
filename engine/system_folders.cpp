/*
 * Derives the user name and per-user folders from environment variables and from the password
 * entry of the effective user, with fallbacks. WithSlash ends every folder in "/". ConfigFolder
 * and UserModuleFolder fall back to the home folder, and to TempFolder when there is no home.
 * Nothing is cached: each call reads the environment anew.
 */
#include "engine/system_folders.h"

#include "engine/string_procs.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace versaro {
namespace {

// Unset and blank-only variables both give an empty text, which every caller treats as unset.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? Trim(value) : std::string();
}

std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string HomeFolder() {
    std::string home = Environment("HOME");
    if (home.empty()) {
        // The password entry is read only when HOME is empty or blank.
        if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_dir)
            home = Trim(entry->pw_dir);
    }
    return home;
}

} // namespace

std::string CurrentUserName() {
    std::string name;
    if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_name)
        name = Trim(entry->pw_name);
    if (name.empty())
        name = Environment("USER");
    return name.empty() ? "default" : name;
}

std::string TempFolder() {
    std::string folder = Environment("TMPDIR");
    return WithSlash(folder.empty() ? "/tmp" : folder);
}

std::string ConfigFolder() {
    std::string config = Environment("XDG_CONFIG_HOME");
    if (config.empty()) {
        std::string home = HomeFolder();
        // Without any home the temporary folder stands in, so the path is still absolute.
        config = WithSlash(home.empty() ? TempFolder() : home) + ".config";
    }
    return WithSlash(config) + "versaro/";
}

std::string UserModuleFolder() {
    std::string data = Environment("XDG_DATA_HOME");
    // A relative data folder would depend on where the program was started: it counts as unset.
    if (data.empty() || data[0] != '/') {
        std::string home = HomeFolder();
        data = WithSlash(home.empty() ? TempFolder() : home) + ".local/share";
    }
    // With XDG_DATA_HOME unset and HOME "/home/u/", WithSlash adds no second slash, giving
    // "/home/u/.local/share/versaro/modules/".
    return WithSlash(data) + "versaro/modules/";
}

} // namespace versaro
