#pragma once

#include <QCoreApplication>
#include <QFile>

#include <filesystem>
#include <string>

namespace versaro {

// The folder that holds the imported "kjv" module, ending in "/": $VERSARO_MODULES, else
// the folder of the running executable (build/bin, where scripts/make-modules puts it).
// Empty when there is no such module.
inline std::string KjvModulesFolder() {
    std::string folder = qEnvironmentVariable("VERSARO_MODULES").toStdString();
    if (folder.empty())
        folder = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    std::error_code ignored;
    return std::filesystem::is_regular_file(folder + "kjv/versaro.ini", ignored) ? folder : std::string();
}

} // namespace versaro
