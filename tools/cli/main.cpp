// versaro-cli: reads modules from the command line: their books, a passage, a search.
#include "tools/cli/arguments.h"
#include "tools/cli/cli_error.h"
#include "tools/cli/commands.h"
#include "tools/cli/output.h"

#include <iostream>

using namespace versaro;

namespace {

// Help is recognised only as the first argument. Elsewhere it reaches ParseArguments and fails as
// a bad argument.
int Run(const std::vector<std::string>& argList) {
    if (!argList.empty() && (argList[0] == "--help" || argList[0] == "-h")) {
        std::cout << UsageText;
        return 0;
    }
    TCliArguments args = ParseArguments(argList);
    if (args.Command == "info")
        return InfoCommand(args, std::cout);
    if (args.Command == "read")
        return ReadCommand(args, std::cout);
    // ParseArguments accepts only three commands, so anything that is not info or read is search.
    return SearchCommand(args, std::cout, std::cerr);
}

int Fail(int status, const std::string& message) {
    // Output already written to stdout comes out before the error line. Without the flush it could
    // follow the error, because the streams are not synced.
    std::cout.flush();
    std::cerr << "versaro-cli: " << OneLine(message) << '\n';
    return status;
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    try {
        int status = Run(std::vector<std::string>(argv + 1, argv + argc));
        std::cout.flush();
        return status;
    } catch (const TCliError& e) {
        // A TCliError carries its own exit status. Any other exception ends with ExitFailed.
        return Fail(e.ExitCode, e.what());
    } catch (const std::exception& e) {
        return Fail(ExitFailed, e.what());
    } catch (...) {
        return Fail(ExitFailed, "unknown error");
    }
}
