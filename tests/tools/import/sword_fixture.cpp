/*
 * Test support that builds SWORD libraries with the SWORD tools and runs versaro-import, caching
 * both in VERSARO_TEST_CACHE under folders named by an FNV-1a hash of their inputs. A library is
 * built in a mkdtemp folder, marked by a complete file and renamed into place. An import writes
 * its module into the cache folder, then its out, err and exit files, each renamed into place
 * whole. A cache entry found already is returned without running anything, so test processes share
 * the results.
 */
#include "tests/tools/import/sword_fixture.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace versaro {
namespace {

// Wraps an argument in single quotes for the shell. Each quote inside becomes '\'' (close, escaped
// quote, reopen), so it's gives 'it'\''s'.
std::string Quoted(const std::string& arg) {
    std::string q = "'";
    for (char c : arg)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

void WriteText(const std::string& fileName, const std::string& text) {
    std::ofstream out(fileName, std::ios::binary);
    out << text;
    // Checked after the write, so a failure to open the file or to write it throws.
    if (!out.good())
        throw std::runtime_error("cannot write " + fileName);
}

// The file appears whole or not at all, for test processes reading it at the same time.
void WriteWhole(const std::string& fileName, const std::string& text) {
    // The process id keeps the temporary names of concurrent processes apart, and rename then
    // replaces the file in one step.
    const std::string temporary = fileName + "." + std::to_string(::getpid());
    WriteText(temporary, text);
    std::filesystem::rename(temporary, fileName);
}

std::string LowerCase(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

namespace {

// Throws with the tool's output and error text when it exits non-zero, naming the module being
// built.
void Run(const std::string& program, const std::vector<std::string>& args, const TModuleSource& module) {
    TToolRun run = RunTool(program, args);
    if (run.ExitCode != 0)
        throw std::runtime_error(program + " failed on " + module.Name + ":\n" + run.Out + run.Err);
}

void BuildLexicon(const std::string& library, const TModuleSource& module) {
    // DataPath names a file prefix inside this folder (the name again), which is what imp2ld gets
    // with -o; the -4 flag goes with ModDrv=RawLD4.
    std::string dataPath = "modules/lexdict/rawld4/" + LowerCase(module.Name) + "/";
    std::filesystem::create_directories(library + dataPath);
    std::string source = library + LowerCase(module.Name) + ".imp";
    WriteText(source, module.Osis);
    Run(IMP2LD, {source, "-o", library + dataPath + LowerCase(module.Name), "-4"}, module);
    WriteText(library + "mods.d/" + LowerCase(module.Name) + ".conf",
              "[" + module.Name + "]\nDataPath=./" + dataPath + LowerCase(module.Name) +
                  "\nModDrv=RawLD4\nSourceType=TEI\nEncoding=UTF-8\n" + module.ConfLines);
}

// Verse-keyed data written by imp2vs, compressed, under a configuration naming ImpDriver.
void BuildWithImp2vs(const std::string& library, const TModuleSource& module) {
    // A driver name containing Com, such as zCom4, puts the data under comments, and any other
    // name under texts.
    const bool commentary = module.ImpDriver.find("Com") != std::string::npos;
    std::string dataPath = std::string(commentary ? "modules/comments/zcom/" : "modules/texts/ztext/") +
                           LowerCase(module.Name) + "/";
    std::filesystem::create_directories(library + dataPath);
    std::string source = library + LowerCase(module.Name) + ".imp";
    WriteText(source, module.Osis);
    Run(IMP2VS, {source, "-z", "z", "-o", library + dataPath, "-v", module.Versification}, module);
    WriteText(library + "mods.d/" + LowerCase(module.Name) + ".conf",
              "[" + module.Name + "]\nDataPath=./" + dataPath + "\nModDrv=" + module.ImpDriver +
                  "\nCompressType=ZIP\nBlockType=BOOK\nSourceType=OSIS\nEncoding=UTF-8\nVersification=" +
                  module.Versification + "\n" + module.ConfLines);
}

void BuildGeneralBook(const std::string& library, const TModuleSource& module) {
    std::string dataPath = "modules/genbook/rawgenbook/" + LowerCase(module.Name) + "/";
    std::filesystem::create_directories(library + dataPath);
    std::string source = library + LowerCase(module.Name) + ".imp";
    WriteText(source, module.Osis);
    Run(IMP2GBS, {source, "-o", library + dataPath + LowerCase(module.Name)}, module);
    WriteText(library + "mods.d/" + LowerCase(module.Name) + ".conf",
              "[" + module.Name + "]\nDataPath=./" + dataPath + LowerCase(module.Name) +
                  "\nModDrv=RawGenBook\nSourceType=OSIS\nEncoding=UTF-8\n" + module.ConfLines);
}

void BuildModule(const std::string& library, const TModuleSource& module) {
    // The kinds are tried in this order, so a source marked both Lexicon and with an ImpDriver
    // builds as a lexicon. Everything else goes through osis2mod as rawtext or rawcom.
    if (module.Lexicon)
        return BuildLexicon(library, module);
    if (!module.ImpDriver.empty())
        return BuildWithImp2vs(library, module);
    if (module.GeneralBook)
        return BuildGeneralBook(library, module);
    std::string dataPath =
        std::string(module.Commentary ? "modules/comments/rawcom/" : "modules/texts/rawtext/") +
        LowerCase(module.Name) + "/";
    // With DataMissing only the configuration is written, and its DataPath points at a folder that
    // was never made.
    if (!module.DataMissing) {
        std::filesystem::create_directories(library + dataPath);
        std::string source = library + LowerCase(module.Name) + ".osis.xml";
        WriteText(source, module.Osis);
        std::vector<std::string> args = {library + dataPath, source, "-v", module.Versification};
        if (!module.CipherKey.empty())
            args.insert(args.end(), {"-c", module.CipherKey});
        Run(OSIS2MOD, args, module);
    }
    WriteText(library + "mods.d/" + LowerCase(module.Name) + ".conf",
              "[" + module.Name + "]\nDataPath=./" + dataPath +
                  "\nModDrv=" + (module.Commentary ? "RawCom" : "RawText") +
                  "\nSourceType=OSIS\nEncoding=UTF-8\nVersification=" + module.Versification + "\n" +
                  (module.CipherKey.empty() ? "" : "CipherKey=\n") + module.ConfLines);
}

// FNV-1a over texts: the same texts give the same folder name in every test process.
class TKey {
public:
    void add(const std::string& text) {
        // Each text is hashed with its terminating zero byte, so the pairs ab, c and a, bc give
        // different keys.
        for (unsigned char c : text + '\0')
            Hash = (Hash ^ c) * 1099511628211ull;
    }
    std::string Text() const {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(Hash));
        return text;
    }

private:
    // The 64-bit FNV offset basis; the multiplier in add is the 64-bit FNV prime, and the product
    // wraps modulo 2^64.
    std::uint64_t Hash = 14695981039346656037ull;
};

std::string SourceKey(const std::vector<TModuleSource>& modules) {
    TKey key;
    const auto add = [&key](const std::string& text) { key.add(text); };
    for (const TModuleSource& m : modules) {
        // Every field that changes what BuildModule writes goes into the key, the flags as short
        // texts. An empty text still adds its zero byte, so the fields stay apart.
        add(m.Name);
        add(m.Osis);
        add(m.ConfLines);
        add(m.Versification);
        add(m.Commentary ? "c" : m.Lexicon ? "l" : "b");
        add(m.ImpDriver);
        add(m.GeneralBook ? "g" : "");
        add(m.CipherKey);
        add(m.DataMissing ? "m" : "");
    }
    return key.Text();
}

// The build of the importer: a new build makes new modules.
std::string ImporterStamp() {
    // Size and modification time to the nanosecond stand for the importer build, and a missing
    // importer gives an empty stamp.
    struct stat info {};
    if (::stat(VERSARO_IMPORT, &info) != 0)
        return {};
    return std::to_string(info.st_size) + "." + std::to_string(info.st_mtim.tv_sec) + "." +
           std::to_string(info.st_mtim.tv_nsec);
}

} // namespace

std::string CachedSwordLibrary(const std::vector<TModuleSource>& modules) {
    const std::string cache = VERSARO_TEST_CACHE;
    const std::string folder = cache + "/sword-library-" + SourceKey(modules) + "/";
    // The complete file is written last, so a folder holding it was built fully.
    if (std::filesystem::exists(folder + "complete"))
        return folder;
    std::filesystem::create_directories(cache);
    std::string building = cache + "/sword-library-building-XXXXXX";
    // mkdtemp replaces the XXXXXX in the string's own buffer.
    if (!mkdtemp(building.data()))
        throw std::runtime_error("cannot make a folder in " + cache);
    building += "/";
    std::filesystem::create_directories(building + "mods.d");
    for (const TModuleSource& module : modules)
        BuildModule(building, module);
    WriteText(building + "complete", "");
    // Another test process may have finished the same library first: then its copy serves.
    std::error_code error;
    // The trailing slash is cut for rename. Renaming onto an existing nonempty folder fails, and
    // then the copy built here is removed and the one already in place is returned.
    std::filesystem::rename(building, folder.substr(0, folder.size() - 1), error);
    if (error)
        std::filesystem::remove_all(building, error);
    return folder;
}

std::string OsisDocument(const std::string& work, const std::string& language, const std::string& books) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<osis xmlns=\"http://www.bibletechnologies.net/2003/OSIS/namespace\">\n"
           "<osisText osisIDWork=\"" +
           work + "\" osisRefWork=\"bible\" xml:lang=\"" + language +
           "\">\n"
           "<header><work osisWork=\"" +
           work + "\"><title>" + work + "</title></work></header>\n" + books + "\n</osisText>\n</osis>\n";
}

TToolRun RunTool(const std::string& program, const std::vector<std::string>& args) {
    TTempFolder temp;
    std::string command = Quoted(program);
    for (const std::string& arg : args)
        command += " " + Quoted(arg);
    // Output and errors go to files in a temporary folder, and input comes from /dev/null, so the
    // tool cannot wait on the terminal.
    command += " >" + Quoted(temp.Path() + "out") + " 2>" + Quoted(temp.Path() + "err") + " </dev/null";
    int status = std::system(command.c_str());
    TToolRun run;
    // A tool ended by a signal gives -1 rather than an exit code.
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Out = ReadBytes(temp.Path() + "out");
    run.Err = ReadBytes(temp.Path() + "err");
    return run;
}

TToolRun RunImport(const std::vector<std::string>& args) {
    return RunTool(VERSARO_IMPORT, args);
}

TCachedImport CachedImport(const std::vector<std::string>& args, const std::string& folderName) {
    TKey key;
    key.add(ImporterStamp());
    for (const std::string& arg : args)
        key.add(arg);
    key.add(folderName);
    const std::string cache = VERSARO_TEST_CACHE;
    // The key covers the importer stamp, each argument and the folder name, so a rebuilt importer
    // or a changed argument gives a new place.
    const std::string place = cache + "/import-" + key.Text() + "/";
    TCachedImport made{place + folderName + "/", {}};
    // The run's files are written last, each whole: once "exit" is there, the module is too.
    if (std::filesystem::exists(place + "exit")) {
        made.Run.ExitCode = std::stoi(ReadBytes(place + "exit"));
        made.Run.Out = ReadBytes(place + "out");
        made.Run.Err = ReadBytes(place + "err");
        return made;
    }
    std::filesystem::create_directories(place);
    std::vector<std::string> all = args;
    all.push_back(made.Folder);
    // Another process making the same module at once replaces it whole: the importer moves a
    // module into place only when it is complete.
    made.Run = RunImport(all);
    WriteWhole(place + "out", made.Run.Out);
    WriteWhole(place + "err", made.Run.Err);
    WriteWhole(place + "exit", std::to_string(made.Run.ExitCode));
    return made;
}

std::vector<std::string> CrLfLines(const std::string& fileName) {
    std::string text = ReadBytes(fileName);
    std::vector<std::string> lines;
    std::size_t at = 0;
    // A text ending in CR LF gives no empty last line, and an empty file gives no lines.
    while (at < text.size()) {
        std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops each LF, a final LF adds no empty line, and any CR stays at the end of its
    // line.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace versaro
