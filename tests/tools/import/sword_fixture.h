#pragma once

#include "tests/support/temp_folder.h"

#include <string>
#include <vector>

// Test helpers: a SWORD library of the test's own, built with osis2mod from OSIS documents
// written for the tests, and runs of the command-line tools.
namespace versaro {

using test::TTempFolder;

// The source of one module of a test library.
struct TModuleSource {
    std::string Name;
    std::string Osis;      // the OSIS document; for the imp tools the entries ("$$$key" lines)
    std::string ConfLines; // added to its mods.d entry
    std::string Versification = "KJV";
    bool Commentary = false;
    bool Lexicon = false;     // a dictionary, built with imp2ld
    std::string ImpDriver{};  // a Bible or commentary built with imp2vs (zipped), and the
                              // driver its configuration names: "zText", or "zCom4" for a wrong one
    bool GeneralBook = false; // a general book, built with imp2gbs
    std::string CipherKey{};  // enciphered with this key by osis2mod; the configuration gives none
    bool DataMissing = false; // a configuration without any data
};

// The folder (ending in "/") of a SWORD library holding these modules, built with Debian's
// SWORD tools (osis2mod, imp2vs, imp2ld, imp2gbs).
// It is built once per build tree and set of sources, so the test processes share it.
std::string CachedSwordLibrary(const std::vector<TModuleSource>& modules);

// An OSIS document around the given books ("<div type=\"book\" ...>...</div>").
std::string OsisDocument(const std::string& work, const std::string& language, const std::string& books);

struct TToolRun {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

// Runs a program with the arguments, capturing its output.
TToolRun RunTool(const std::string& program, const std::vector<std::string>& args);
// versaro-import with the arguments.
TToolRun RunImport(const std::vector<std::string>& args);

// A module versaro-import made in the test cache, and the run that made it.
struct TCachedImport {
    std::string Folder; // ending in "/"
    TToolRun Run;
};
// versaro-import with the arguments and a folder named folderName at the end (the module's
// output folder). The module is made once per build of the importer and set of arguments:
// later calls, in this test process or another, find it in the cache. It must not be changed.
TCachedImport CachedImport(const std::vector<std::string>& args, const std::string& folderName);

using test::ReadBytes;
// The file's lines, split at CR LF (a lone LF stays inside a line, so it shows).
std::vector<std::string> CrLfLines(const std::string& fileName);
// The lines of a text, split at LF.
std::vector<std::string> TextLines(const std::string& text);

} // namespace versaro
