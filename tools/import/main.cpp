// versaro-import: turns installed SWORD modules into Versaro module folders and builds the
// cross-reference file.
#include "tools/import/bible_reader.h"
#include "tools/import/file_output.h"
#include "tools/import/import_error.h"
#include "tools/import/module_writer.h"
#include "tools/import/study_reader.h"
#include "tools/import/sword_library.h"
#include "tools/import/xref_collect.h"

#include "engine/ansi_case.h"
#include "engine/string_procs.h"
#include "engine/system_folders.h"

#include <swmodule.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <string>
#include <vector>

namespace versaro {
namespace {

constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

const char* const UsageText =
    "usage: versaro-import [--sword-path DIR] bible SWORD_MODULE [OUT_DIR] [--synodal-order]\n"
    "       versaro-import [--sword-path DIR] book SWORD_MODULE OUT_DIR\n"
    "                      [--bible-link TOKEN] [--greek-link TOKEN] [--hebrew-link TOKEN]\n"
    "       versaro-import [--sword-path DIR] xrefs OUT_FILE\n"
    "book makes an other book (\"Bible = n\") of a commentary or a dictionary; its links lead to\n"
    "the modules of those folder names (defaults kjv, strongsgreek, strongshebrew).\n"
    "Without --sword-path the modules are those libsword finds (SWORD_PATH, ~/.sword, /usr/share/sword).\n"
    "Without OUT_DIR a Bible goes where Versaro finds it: $XDG_DATA_HOME/versaro/modules/NAME\n"
    "(~/.local/share/versaro/modules/NAME), NAME being the module's name in lower case.\n";

struct TArguments {
    std::string SwordPath;
    bool SynodalOrder = false;
    TStudyLinks Links;
    bool LinksGiven = false;
    std::vector<std::string> Words; // the command and its operands
};

class TUsageError : public TImportError {
public:
    using TImportError::TImportError;
};

TArguments ParseArguments(const std::vector<std::string>& args) {
    TArguments a;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--synodal-order") {
            a.SynodalOrder = true;
        } else if (arg == "--bible-link" || arg == "--greek-link" || arg == "--hebrew-link") {
            if (++i == args.size() || args[i].empty())
                throw TUsageError(arg + " needs a module folder name");
            (arg == "--bible-link"   ? a.Links.Bible
             : arg == "--greek-link" ? a.Links.Greek
                                     : a.Links.Hebrew) = args[i];
            a.LinksGiven = true;
        } else if (arg == "--sword-path") {
            if (++i == args.size())
                throw TUsageError("--sword-path needs a folder");
            a.SwordPath = args[i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw TUsageError("unknown option " + arg);
        } else {
            a.Words.push_back(arg);
        }
    }
    if (a.Words.empty())
        throw TUsageError("no command given");
    const std::string& command = a.Words[0];
    if (command == "bible" && (a.Words.size() < 2 || a.Words.size() > 3))
        throw TUsageError("bible needs SWORD_MODULE and at most one OUT_DIR");
    if (command == "xrefs" && a.Words.size() != 2)
        throw TUsageError("xrefs needs OUT_FILE");
    if (command == "book" && a.Words.size() != 3)
        throw TUsageError("book needs SWORD_MODULE and OUT_DIR");
    if (command != "bible" && command != "xrefs" && command != "book")
        throw TUsageError("unknown command " + command);
    if (command != "book" && a.LinksGiven)
        throw TUsageError("the link options belong to the book command");
    if (command == "book" && a.SynodalOrder)
        throw TUsageError("--synodal-order belongs to the bible command");
    if (command == "xrefs" && a.SynodalOrder)
        throw TUsageError("--synodal-order belongs to the bible command");
    return a;
}

int ImportBible(const TArguments& a) {
    TSwordLibrary library(a.SwordPath);
    const std::string& name = a.Words[1];
    sword::SWModule* module = library.FindModule(name);
    if (!module)
        throw TImportError("no installed SWORD module named " + name);
    if (!IsBible(*module))
        throw TImportError(std::string(module->getName()) + " is not a Bible (" + module->getType() + ")");
    // Without a folder named, the module joins the reader's own modules under the folder
    // name that the reader then knows it by.
    const std::string folder =
        a.Words.size() > 2 ? a.Words[2] : UserModuleFolder() + AnsiLowerCase(module->getName());
    // An unusable folder is reported before the long read, and alone.
    MakeFolder(folder);
    std::vector<std::string> warnings;
    TBibleText bible = ReadSwordBible(*module, warnings);
    for (const std::string& warning : warnings)
        std::cerr << warning << '\n';
    TModuleSummary summary = WriteVersaroModule(bible, folder, a.SynodalOrder);
    std::cout << module->getName() << ": " << summary.Books << " books, " << summary.Chapters << " chapters, "
              << summary.Verses << " verses written to " << folder << '\n';
    return 0;
}

// The module token of a folder: its own name in lower case.
std::string FolderToken(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    std::string name = folder.substr(folder.find_last_of('/') + 1);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

int ImportBook(TArguments a) {
    TSwordLibrary library(a.SwordPath);
    const std::string& name = a.Words[1];
    sword::SWModule* module = library.FindModule(name);
    if (!module)
        throw TImportError("no installed SWORD module named " + name);
    if (StudyKindOf(*module) == TStudyKind::Unknown)
        throw TImportError(std::string(module->getName()) + " is neither a commentary nor a dictionary (" +
                           module->getType() + ")");
    MakeFolder(a.Words[2]);
    a.Links.Own = FolderToken(a.Words[2]);
    std::vector<std::string> warnings;
    TStudyModule book = ReadSwordStudyModule(*module, a.Links, warnings);
    for (const std::string& warning : warnings)
        std::cerr << warning << '\n';
    TModuleSummary summary = WriteStudyModule(book, a.Words[2]);
    std::cout << module->getName() << ": " << summary.Books << " books, " << summary.Chapters << " chapters, "
              << summary.Verses << " lines written to " << a.Words[2] << '\n';
    return 0;
}

int BuildXrefs(const TArguments& a) {
    TSwordLibrary library(a.SwordPath);
    TXrefTable table;
    std::vector<TXrefSourceReport> reports = CollectCrossReferences(library, table);
    if (reports.empty())
        throw TImportError("no installed public-domain module holds cross-references");
    std::vector<TXrefRecord> records = table.Records();
    std::size_t distinct = table.DistinctCount();
    if (distinct > records.size())
        std::cerr << "warning: " << distinct << " cross-references found; the file keeps the first "
                  << records.size() << '\n';
    WriteWholeFile(a.Words[1], XrefFileBytes(records));
    std::cout << a.Words[1] << ": " << records.size() << " records (";
    for (std::size_t i = 0; i < reports.size(); ++i)
        std::cout << (i ? ", " : "") << reports[i].Module << " " << reports[i].References;
    std::cout << " references)\n";
    return 0;
}

int Run(const std::vector<std::string>& args) {
    try {
        TArguments a = ParseArguments(args);
        if (a.Words[0] == "book")
            return ImportBook(a);
        return a.Words[0] == "bible" ? ImportBible(a) : BuildXrefs(a);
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

int main(int argc, char** argv) {
    return versaro::Run(std::vector<std::string>(argv + 1, argv + argc));
}
