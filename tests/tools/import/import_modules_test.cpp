// versaro-import SWORD_MODULE... and --all: Bibles, commentaries and dictionaries into the
// reader's module folder, each whole or not at all.
#include "tests/tools/import/fixture_modules.h"

#include "engine/bible.h"
#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace versaro {
namespace {

// Every name in a folder, hidden ones included: what an import left there.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Sorting removes any dependence on the order directory_iterator returns entries in, so tests
    // can compare against alphabetical lists such as {"littlebible", "littledictionary",
    // "mixedupnotes"}.
    std::sort(names.begin(), names.end());
    return names;
}

// Opens a module folder the way the reader does, through its versaro.ini. The folder is given
// without a trailing slash, so one is added here.
std::unique_ptr<TBible> LoadedFolder(const std::string& folder) {
    auto bible = std::make_unique<TBible>();
    bible->LoadIniFile(folder + "/versaro.ini");
    return bible;
}

// rfind(start, 0) can only match at position 0, so this is a prefix test that never scans the rest
// of a line.
std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& start) {
    std::vector<std::string> lines;
    for (const std::string& line : TextLines(text))
        if (line.rfind(start, 0) == 0)
            lines.push_back(line);
    return lines;
}

// Three modules of different kinds are imported in one run. The second is typed in lower case but
// reported under its installed name MixedUpNotes, and each module lands in a folder named by its
// lower-cased name.
TEST(ImportModules, EachModuleByItsKindIntoTheFolderOfItsName) {
    TTempFolder own;
    TToolRun run = RunImport({"--sword-path", EveryKindLibrary(), "--into", own.Path(), "LittleBible",
                              "mixedupnotes", "LittleDictionary"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    // John 3:16 is the sixteenth line of its chapter: the verses before it are lines too.
    EXPECT_EQ(run.Out, "LittleBible: 2 books, 4 chapters, 18 verses written to " + own.Path() +
                           "littlebible\n" + "MixedUpNotes: 66 books, 1189 chapters, 1189 lines written to " +
                           own.Path() + "mixedupnotes\n" +
                           "LittleDictionary: 2 books, 2 chapters, 4 lines written to " + own.Path() +
                           "littledictionary\n");
    EXPECT_EQ(Entries(own.Path()),
              (std::vector<std::string>{"littlebible", "littledictionary", "mixedupnotes"}));

    auto bible = LoadedFolder(own.Path() + "littlebible");
    EXPECT_TRUE(bible->Bible);
    // Verses is zero-based, so at(1) is the second verse of Genesis 1, and its text begins with
    // its own number.
    bible->OpenChapter(1, 1);
    EXPECT_EQ(bible->Verses.at(1), "2 The sea lay still.");

    // Its configuration names zCom4 for zCom data: read with the driver the data fits.
    auto notes = LoadedFolder(own.Path() + "mixedupnotes");
    // Bible is false for a commentary. Each line is a note headed by a link to its verse, and
    // references inside the note become "go kjv" links too.
    EXPECT_FALSE(notes->Bible);
    notes->OpenChapter(1, 1);
    EXPECT_EQ(notes->Verses.at(0),
              "<b><a href=\"go kjv 1 1 1\">Genesis 1:1</a></b><br>A note on the start, see "
              "<a href=\"go kjv 43 3 16\">John 3:16</a>.");
    notes->OpenChapter(19, 23);
    EXPECT_EQ(notes->Verses.at(0),
              "<b><a href=\"go kjv 19 23 1\">Psalms 23:1</a></b><br>A note on the shepherd.");

    auto dictionary = LoadedFolder(own.Path() + "littledictionary");
    EXPECT_EQ(dictionary->BibleName, "Little Dictionary");
    dictionary->OpenChapter(2, 1);
    EXPECT_EQ(dictionary->Verses.at(1),
              "The last letter, see <a href=\"go littledictionary 1 1\">ALPHA</a>.");
}

TEST(ImportModules, DescriptorsNameTheirSourceAndAReimportReplacesTheModule) {
    TTempFolder own;
    // Both passes must succeed and leave a single folder, so importing into an existing module
    // folder replaces it rather than failing or adding a second one.
    for (int pass = 0; pass < 2; ++pass)
        ASSERT_EQ(
            RunImport({"--sword-path", EveryKindLibrary(), "--into", own.Path(), "LittleBible"}).ExitCode, 0);
    EXPECT_EQ(Entries(own.Path()), std::vector<std::string>{"littlebible"});
    std::vector<std::string> ini = CrLfLines(own.Path() + "littlebible/versaro.ini");
    // The descriptor records the installed module name with its own case.
    EXPECT_NE(std::find(ini.begin(), ini.end(), "SwordModule=LittleBible"), ini.end());
}

struct TRefusal {
    const char* Module;
    const char* Word;    // of the progress line "failed MODULE WORD"
    const char* Message; // after "versaro-import: MODULE: "
};

// Each refusal is one line, a non-zero exit, and nothing in the module folder.
TEST(ImportModules, ModulesThatCannotBeImportedAreRefusedWithTheirReason) {
    // Messages are prefixes of the error line. LostFiles's message goes on with a path, so only
    // its start is compared.
    const TRefusal refusals[] = {
        {"Locked", "locked", "Locked is locked with a cipher key that its configuration does not give"},
        {"LostFiles", "unreadable", "LostFiles is unreadable: its files at "},
        {"Stories", "unsupported",
         "Stories is a Generic Books module, which Versaro cannot show as chapters"},
        {"Blank", "empty", "the module holds no verse text"},
        {"NoSuch", "missing", "no installed SWORD module named NoSuch"},
    };
    for (const TRefusal& r : refusals) {
        // A fresh folder for each case, so the final is_empty check judges this module's refusal
        // alone.
        TTempFolder own;
        TToolRun run =
            RunImport({"--sword-path", EveryKindLibrary(), "--into", own.Path(), "--progress", r.Module});
        EXPECT_EQ(run.ExitCode, 1) << r.Module;
        std::vector<std::string> errors = TextLines(run.Err);
        ASSERT_EQ(errors.size(), 1u) << run.Err;
        // The error line must start with the program name, the module name and the message, e.g.
        // "versaro-import: Blank: the module holds no verse text".
        EXPECT_EQ(errors[0].rfind(std::string("versaro-import: ") + r.Module + ": " + r.Message, 0), 0u)
            << errors[0];
        // With --progress, stdout carries progress lines. Exactly one of them starts with "failed
        // ", and it names the module and its word.
        EXPECT_EQ(LinesStartingWith(run.Out, "failed "),
                  std::vector<std::string>{std::string("failed ") + r.Module + " " + r.Word});
        EXPECT_TRUE(fs::is_empty(own.Path())) << r.Module;
    }
}

TEST(ImportModules, AFailedImportLeavesTheModuleThereBeforeAsItWas) {
    TTempFolder own;
    // A module imported earlier, with CRLF endings. The failing import of Blank must leave it
    // untouched.
    own.WriteFile("blank/versaro.ini", "BibleName=Blank, as imported before\r\n");
    TToolRun run = RunImport({"--sword-path", EveryKindLibrary(), "--into", own.Path(), "Blank"});
    EXPECT_EQ(run.ExitCode, 1);
    // The folder list, the folder's contents and the file's bytes are all checked, so neither a
    // stray partial folder nor a rewritten descriptor passes.
    EXPECT_EQ(Entries(own.Path()), std::vector<std::string>{"blank"});
    EXPECT_EQ(Entries(own.Path() + "blank"), std::vector<std::string>{"versaro.ini"});
    EXPECT_EQ(ReadBytes(own.Path() + "blank/versaro.ini"), "BibleName=Blank, as imported before\r\n");
}

// --all takes what list calls importable: the locked, lost and unsupported modules are not
// tried; the empty one is, and fails alone.
TEST(ImportModules, AllImportsEveryImportableModuleAndReportsTheOnesThatFail) {
    TTempFolder own;
    TToolRun run = RunImport({"--sword-path", EveryKindLibrary(), "--into", own.Path(), "--all"});
    // The exit code is 1 because Blank fails, even though the other three modules succeed.
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "versaro-import: Blank: the module holds no verse text\n");
    EXPECT_EQ(Entries(own.Path()),
              (std::vector<std::string>{"littlebible", "littledictionary", "mixedupnotes"}));
    // What is imported already is not imported again.
    TToolRun again = RunImport({"--sword-path", EveryKindLibrary(), "--into", own.Path(), "--all"});
    // Nothing on stdout: the three imported modules are skipped, while Blank is tried and refused
    // again.
    EXPECT_EQ(again.Out, "");
    EXPECT_EQ(again.Err, "versaro-import: Blank: the module holds no verse text\n");
}

TEST(ImportModules, ProgressLinesCountUpToTheHundredthThenTheFolder) {
    TTempFolder own;
    TToolRun run =
        RunImport({"--sword-path", SlowLibrary(), "--into", own.Path(), "--progress", "ManyEntries"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    std::vector<std::string> progress = LinesStartingWith(run.Out, "progress ManyEntries ");
    // 101 lines, one per whole percent from 0 through 100, in order and each only once. They are
    // followed by a single done line naming the folder.
    ASSERT_EQ(progress.size(), 101u);
    for (std::size_t i = 0; i < progress.size(); ++i)
        EXPECT_EQ(progress[i], "progress ManyEntries " + std::to_string(i));
    EXPECT_EQ(LinesStartingWith(run.Out, "done "),
              std::vector<std::string>{"done ManyEntries " + own.Path() + "manyentries"});
}

// A running importer whose output the test reads line by line.
class TRunningImport {
public:
    // Its errors go to the file errors.
    TRunningImport(const std::vector<std::string>& args, const std::string& errors) {
        // The parent keeps fds[0] to read from, and the child's stdout becomes fds[1].
        int fds[2];
        if (pipe(fds) != 0)
            throw std::runtime_error("no pipe");
        Pid = fork();
        if (Pid == 0) {
            // In the child, the pipe's read end is closed so that only the parent reads from it.
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            // stderr goes to a file so the whole error text can be compared after exit. If the
            // file cannot be opened, the child exits with 126 before exec.
            if (!std::freopen(errors.c_str(), "w", stderr))
                _exit(126);
            // argv[0] is the importer's own path, followed by the arguments. execv needs the
            // trailing nullptr.
            std::vector<char*> argv{const_cast<char*>(VERSARO_IMPORT)};
            for (const std::string& arg : args)
                argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            execv(VERSARO_IMPORT, argv.data());
            // execv returns only on failure. _exit ends the child without running the parent's
            // destructors or test teardown.
            _exit(127);
        }
        // The parent must close its write end, or fgets would never see end of output and Finish
        // would block.
        close(fds[1]);
        Out = fdopen(fds[0], "r");
    }
    // Closing the stream also closes the read end of the pipe. Only Finish waits for the child.
    ~TRunningImport() {
        if (Out)
            std::fclose(Out);
    }

    // The next line of its output; empty at its end.
    std::string ReadLine() {
        // A line longer than 4095 bytes comes back in pieces over several calls. The newline is
        // kept, which is why tests compare with "...\n".
        char line[4096];
        return std::fgets(line, sizeof line, Out) ? line : "";
    }
    // The rest of its output and its exit code.
    int Finish(std::string& rest) {
        // Output is drained before waitpid, so a child blocked on a full pipe can still run to its
        // exit.
        for (std::string line; !(line = ReadLine()).empty();)
            rest += line;
        int status = 0;
        waitpid(Pid, &status, 0);
        // A child ended by a signal it did not handle yields -1, which fails any test expecting 1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Public so that the test can send signals to the child.
    pid_t Pid = -1;

private:
    std::FILE* Out = nullptr;
};

// A stop asked for in the middle of reading (the window's Cancel sends SIGTERM): the
// module's half-written folder goes, and no module appears.
TEST(ImportModules, AStopInTheMiddleLeavesNothingBehind) {
    // Both signals must lead to the same clean stop.
    for (int signal : {SIGTERM, SIGINT}) {
        TTempFolder own;
        TTempFolder errors;
        TRunningImport import(
            {"--sword-path", SlowLibrary(), "--into", own.Path(), "--progress", "ManyEntries"},
            errors.Path() + "err");
        // Waiting for the first progress line ensures the importer has started writing before the
        // signal arrives.
        ASSERT_EQ(import.ReadLine(), "progress ManyEntries 0\n");
        std::vector<std::string> writing = Entries(own.Path());
        ASSERT_EQ(writing.size(), 1u);
        // The module is written into a hidden folder whose name starts with
        // ".manyentries.partial-". Its ending varies, so only the prefix is checked.
        EXPECT_EQ(writing[0].rfind(".manyentries.partial-", 0), 0u) << writing[0];
        kill(import.Pid, signal);
        std::string rest;
        // Exit code 1 rather than -1 shows the importer caught the signal and exited on its own.
        EXPECT_EQ(import.Finish(rest), 1);
        EXPECT_NE(rest.find("failed ManyEntries cancelled\n"), std::string::npos) << rest;
        EXPECT_EQ(rest.find("done "), std::string::npos) << rest;
        EXPECT_EQ(ReadBytes(errors.Path() + "err"),
                  "versaro-import: ManyEntries: stopped on request; nothing of it was written\n");
        // On failure, PrintToString lists whatever was left behind.
        EXPECT_TRUE(fs::is_empty(own.Path())) << testing::PrintToString(Entries(own.Path()));
    }
}

} // namespace
} // namespace versaro
