#pragma once

#include <map>
#include <string>
#include <vector>

namespace versaro {

// The descriptor line that names the SWORD module a Versaro module was made from. The
// reader ignores keys it does not know, so the line costs it nothing.
constexpr const char* SourceModuleKey = "SwordModule";

// The SWORD modules already imported into the module folders under these folders: the
// name in lower case, and the module folder that holds it. A module folder made before its
// descriptor named its source counts as the module of its own folder name. Folders that
// are missing or cannot be read hold none.
std::map<std::string, std::string> ImportedModules(const std::vector<std::string>& folders);

} // namespace versaro
