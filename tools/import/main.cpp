// versaro-import: turns installed SWORD modules into Versaro module folders, lists them, and
// builds the cross-reference file.
#include "tools/import/file_output.h"
#include "tools/import/import_arguments.h"
#include "tools/import/import_error.h"
#include "tools/import/import_progress.h"
#include "tools/import/imported_modules.h"
#include "tools/import/module_import.h"
#include "tools/import/sword_library.h"
#include "tools/import/xref_collect.h"

#include "engine/ansi_case.h"
#include "engine/system_folders.h"

#include <swmodule.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

namespace versaro {
namespace {

// Exit codes: 0 for success, 1 for any failure, 2 for a command line that makes no sense, which
// also prints the usage text.
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

// Adds a trailing slash so callers can append a module folder name directly; an empty folder stays
// empty.
std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

// The folder module folders go into.
std::string Destination(const TArguments& a) {
    // An --into folder gets its trailing slash; UserModuleFolder's result is used as it comes,
    // without WithSlash.
    return a.Into.empty() ? UserModuleFolder() : WithSlash(a.Into);
}

// The folder of this program, where scripts/make-modules puts the modules the reader comes with.
std::string ProgramFolder() {
    std::error_code error;
    // /proc/self/exe names the running executable. On failure the empty result is a folder that
    // ImportedModules cannot list, so it adds nothing.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : WithSlash(self.parent_path().string());
}

// Turns a failed lookup into a NotFound error, so a batch import reports "failed NAME missing" and
// goes on to the next module.
sword::SWModule& FoundModule(const TSwordLibrary& library, const std::string& name) {
    sword::SWModule* module = library.FindModule(name);
    if (!module)
        throw TImportError("no installed SWORD module named " + name, TFailure::NotFound);
    return *module;
}

void PrintWarnings(const std::vector<std::string>& warnings) {
    for (const std::string& warning : warnings)
        std::cerr << warning << '\n';
}

// Verses counts lines for commentaries and dictionaries, so the unit word is chosen by
// result.Bible.
void PrintSummary(const sword::SWModule& module, const TImportResult& result, const std::string& folder) {
    const TModuleSummary& s = result.Summary;
    std::cout << module.getName() << ": " << s.Books << " books, " << s.Chapters << " chapters, " << s.Verses
              << (result.Bible ? " verses" : " lines") << " written to " << folder << std::endl;
}

// bible NAME [FOLDER]: a third word is the exact output folder; without it, the destination plus
// the lower-cased module name is used.
int ImportBible(const TArguments& a) {
    TSwordLibrary library(a.SwordPath);
    sword::SWModule& module = FoundModule(library, a.Words[1]);
    if (KindOf(module) != TModuleKind::Bible)
        throw TImportError(std::string(module.getName()) + " is not a Bible (" + module.getType() + ")");
    // Without a folder named, the module joins the reader's own modules under the folder
    // name that the reader then knows it by.
    const std::string folder =
        a.Words.size() > 2 ? a.Words[2] : Destination(a) + AnsiLowerCase(module.getName());
    std::vector<std::string> warnings;
    // No signal handlers are installed on this path, so this progress only polls for stops, and a
    // signal still ends the process at once.
    TProgress progress;
    TImportResult result = ImportModule(module, folder, {a.Links, a.SynodalOrder}, progress, warnings);
    PrintWarnings(warnings);
    PrintSummary(module, result, folder);
    return 0;
}

// book NAME FOLDER: the folder is Words[2] as given, with no default, and Synodal order is always
// off.
int ImportBook(const TArguments& a) {
    TSwordLibrary library(a.SwordPath);
    sword::SWModule& module = FoundModule(library, a.Words[1]);
    TModuleKind kind = KindOf(module);
    if (kind != TModuleKind::Commentary && kind != TModuleKind::Dictionary)
        throw TImportError(std::string(module.getName()) + " is neither a commentary nor a dictionary (" +
                           module.getType() + ")");
    std::vector<std::string> warnings;
    TProgress progress;
    TImportResult result = ImportModule(module, a.Words[2], {a.Links, false}, progress, warnings);
    PrintWarnings(warnings);
    PrintSummary(module, result, a.Words[2]);
    return 0;
}

// The modules --all means: those that can be imported and are not yet.
std::vector<std::string> ModulesToImport(const TArguments& a, const TSwordLibrary& library) {
    // Without --all, the words themselves are the module names.
    if (!a.All)
        return a.Words;
    std::vector<std::string> names;
    // Only the destination and the program folder count as already imported here. Unlike list, the
    // --module-folders entries are not consulted, so a module found only there still counts as
    // importable.
    for (const TListedModule& m : ListModules(library, ImportedModules({Destination(a), ProgramFolder()})))
        if (m.State == TModuleState::Importable)
            names.push_back(m.Name);
    return names;
}

// Imports the modules one after the other; a failure is reported and the next one follows,
// until a stop is asked for. With --progress, lines for a program that shows the progress:
// "progress NAME PERCENT", "done NAME FOLDER", "failed NAME REASON".
int ImportModules(const TArguments& a) {
    // Installed before the loop, so a signal during any module becomes a Cancelled error at that
    // module's next step instead of ending the process mid-write.
    CatchStopSignals();
    TSwordLibrary library(a.SwordPath);
    int exitCode = 0;
    for (const std::string& name : ModulesToImport(a, library)) {
        // Machine lines go to stdout only with --progress; PrintSummary's line is printed either
        // way.
        const auto report = [&](const std::string& line) {
            if (a.Progress)
                std::cout << line << std::endl;
        };
        try {
            sword::SWModule& module = FoundModule(library, name);
            const std::string folder = Destination(a) + AnsiLowerCase(module.getName());
            std::vector<std::string> warnings;
            TProgress progress(
                [&](int percent) { report("progress " + name + " " + std::to_string(percent)); });
            TImportResult result =
                ImportModule(module, folder, {a.Links, a.SynodalOrder}, progress, warnings);
            PrintWarnings(warnings);
            // 100 is sent only after ImportModule has returned, once the folder is committed,
            // because TProgress stops at 99.
            report("progress " + name + " 100");
            PrintSummary(module, result, folder);
            report("done " + name + " " + folder);
        } catch (const TImportError& e) {
            std::cerr << "versaro-import: " << name << ": " << e.what() << std::endl;
            report(std::string("failed ") + name + " " + FailureWord(e.Failure));
            // One failed module makes the exit code 1, even when later modules succeed.
            exitCode = ExitFailed;
            // A cancel ends the batch; the remaining modules are not tried, and no line is written
            // for them.
            if (e.Failure == TFailure::Cancelled)
                break;
        }
    }
    return exitCode;
}

int ListLibrary(const TArguments& a) {
    TSwordLibrary library(a.SwordPath);
    // Order matters: ImportedModules keeps the first folder found for a name, so the destination
    // wins, then the program folder, then each --module-folders entry.
    std::vector<std::string> folders = {Destination(a), ProgramFolder()};
    folders.insert(folders.end(), a.ModuleFolders.begin(), a.ModuleFolders.end());
    for (const TListedModule& module : ListModules(library, ImportedModules(folders)))
        std::cout << ListingLine(module) << '\n';
    return 0;
}

int BuildXrefs(const TArguments& a) {
    TSwordLibrary library(a.SwordPath);
    TXrefTable table;
    std::vector<TXrefSourceReport> reports = CollectCrossReferences(library, table);
    // No source yielded cross-references, so no file is written.
    if (reports.empty())
        throw TImportError("no installed public-domain module holds cross-references");
    std::vector<TXrefRecord> records = table.Records();
    // The file is written before the summary line, so the summary appears only after the write
    // call has returned.
    WriteWholeFile(a.Words[1], XrefFileBytes(records));
    std::cout << a.Words[1] << ": " << records.size() << " records (";
    for (std::size_t i = 0; i < reports.size(); ++i)
        std::cout << (i ? ", " : "") << reports[i].Module << " " << reports[i].References;
    std::cout << " references)\n";
    return 0;
}

// Dispatches on Command(); any word other than import, list, book or bible builds the
// cross-reference file.
int Run(const std::vector<std::string>& args) {
    try {
        TArguments a = ParseArguments(args);
        const std::string command = a.Command();
        if (command == "import")
            return ImportModules(a);
        if (command == "list")
            return ListLibrary(a);
        if (command == "book")
            return ImportBook(a);
        return command == "bible" ? ImportBible(a) : BuildXrefs(a);
    } catch (const TUsageError& e) {
        std::cerr << "versaro-import: " << e.what() << '\n' << UsageText;
        return ExitUsage;
    } catch (const std::exception& e) {
        std::cerr << "versaro-import: " << e.what() << '\n';
        return ExitFailed;
    }
}

} // namespace
} // namespace versaro

// argv[0], the program name, is dropped; the parser sees only the arguments.
int main(int argc, char** argv) {
    return versaro::Run(std::vector<std::string>(argv + 1, argv + argc));
}
