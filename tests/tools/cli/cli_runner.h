#pragma once

#include <string>
#include <vector>

namespace versaro {

// What one run of versaro-cli gave.
struct TCliRun {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
    std::vector<std::string> OutLines() const;
};

// Runs the built versaro-cli with args (no shell) and collects its output.
TCliRun RunCli(const std::vector<std::string>& args);
// Path of a fixture module folder.
std::string Fixture(const std::string& name);

} // namespace versaro
