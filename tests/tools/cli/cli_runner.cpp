/*
 * Runs the built command-line tool as a child process with posix_spawn, with no shell. Standard
 * output and standard error go to two temporary files, which are read back and deleted after the
 * child exits. VERSARO_CLI serves both as the path to execute and as argv[0], ahead of the
 * caller's arguments.
 */
#include "tests/tools/cli/cli_runner.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace versaro {
namespace {

std::string TempFileName() {
    const char* dir = std::getenv("TMPDIR");
    std::string name = std::string(dir && *dir ? dir : "/tmp") + "/versaro-cli-test-XXXXXX";
    // mkstemp creates the file empty, so the child's open without O_CREAT finds it. The descriptor
    // is closed at once, since only the name is passed on.
    int fd = mkstemp(name.data());
    if (fd < 0)
        throw std::runtime_error("cannot make a temporary file");
    close(fd);
    return name;
}

std::string ReadAndRemove(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    // Removing each file right after reading it keeps repeated runs from filling the temporary
    // folder.
    std::remove(fileName.c_str());
    return ss.str();
}

} // namespace

std::vector<std::string> TCliRun::OutLines() const {
    std::vector<std::string> lines;
    std::istringstream in(Out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TCliRun RunCli(const std::vector<std::string>& args) {
    // Output goes to files, not pipes: a search may print more than a pipe holds.
    std::string outFile = TempFileName(), errFile = TempFileName();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_TRUNC, 0);
    std::vector<std::string> all{VERSARO_CLI};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // posix_spawn takes non-const char*; the strings in all stay alive until the call returns.
    for (auto& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, VERSARO_CLI, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    TCliRun run;
    if (rc == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A death by signal maps to 128 plus the signal number, as shells report it: signal 11
        // gives 139. If spawning failed, ExitCode keeps its default of -1.
        run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    run.Out = ReadAndRemove(outFile);
    run.Err = ReadAndRemove(errFile);
    return run;
}

std::string Fixture(const std::string& name) {
    return std::string(VERSARO_FIXTURES) + "/" + name;
}

} // namespace versaro
