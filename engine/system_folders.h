#pragma once

#include <string>

// The folders and the user name the program takes from the system.
namespace versaro {

// Login name of the effective user, else $USER, else "default".
std::string CurrentUserName();
// The temporary folder ($TMPDIR or /tmp), ending in "/".
std::string TempFolder();
// The per-user configuration folder ($XDG_CONFIG_HOME/versaro/ or ~/.config/versaro/).
std::string ConfigFolder();
// The reader's own module folder ($XDG_DATA_HOME/versaro/modules/ or
// ~/.local/share/versaro/modules/), ending in "/"; it need not exist.
std::string UserModuleFolder();

} // namespace versaro
