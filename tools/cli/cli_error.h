#pragma once

#include <stdexcept>
#include <string>

namespace versaro {

// Exit statuses of versaro-cli.
constexpr int ExitFailed = 1; // the module opened, but the request found nothing to show
constexpr int ExitUsage = 2;  // bad arguments, or the module cannot be opened

// An error that ends the program with its own exit status and a one-line message.
class TCliError : public std::runtime_error {
public:
    TCliError(int exitCode, const std::string& message) : std::runtime_error(message), ExitCode(exitCode) {}
    int ExitCode;
};

} // namespace versaro
