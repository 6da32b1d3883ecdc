#include "tools/cli/module.h"

#include "engine/file_names.h"
#include "tools/cli/cli_error.h"

#include <filesystem>

namespace versaro {

void OpenModule(TBible& bible, const std::string& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
        throw TCliError(ExitUsage, "no module folder " + dir);
    std::string folder = dir.back() == '/' ? dir : dir + "/";
    std::string ini = ResolvePathNoCase(folder + "versaro.ini");
    try {
        bible.LoadIniFile(ini);
    } catch (const std::exception& e) {
        // A conversion error names only the bad value: say which descriptor held it.
        std::string message = e.what();
        if (message.find(ini) == std::string::npos)
            message = ini + ": " + message;
        throw TCliError(ExitUsage, message);
    }
}

} // namespace versaro
