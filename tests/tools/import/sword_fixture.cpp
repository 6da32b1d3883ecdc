#include "tests/tools/import/sword_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace versaro {
namespace {

std::string Quoted(const std::string& arg) {
    std::string q = "'";
    for (char c : arg)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

void WriteText(const std::string& fileName, const std::string& text) {
    std::ofstream out(fileName, std::ios::binary);
    out << text;
    ASSERT_TRUE(out.good()) << fileName;
}

std::string LowerCase(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

TTempFolder::TTempFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/versaro-import-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    Folder = pattern + "/";
}

TTempFolder::~TTempFolder() {
    std::error_code ignored; // a test's leftovers must not fail the test run
    std::filesystem::remove_all(Folder, ignored);
}

TSwordTestLibrary::TSwordTestLibrary() {
    std::filesystem::create_directories(Path() + "mods.d");
}

void TSwordTestLibrary::AddBible(const std::string& name, const std::string& osis,
                                 const std::string& confLines, const std::string& versification) {
    AddModule(name, osis, confLines, versification, false);
}

void TSwordTestLibrary::AddCommentary(const std::string& name, const std::string& osis,
                                      const std::string& confLines) {
    AddModule(name, osis, confLines, "KJV", true);
}

void TSwordTestLibrary::AddModule(const std::string& name, const std::string& osis,
                                  const std::string& confLines, const std::string& versification,
                                  bool commentary) {
    std::string dataPath = std::string(commentary ? "modules/comments/rawcom/" : "modules/texts/rawtext/") +
                           LowerCase(name) + "/";
    std::filesystem::create_directories(Path() + dataPath);
    std::string source = Path() + LowerCase(name) + ".osis.xml";
    WriteText(source, osis);
    TToolRun run = RunTool(OSIS2MOD, {Path() + dataPath, source, "-v", versification});
    ASSERT_EQ(run.ExitCode, 0) << run.Out << run.Err;
    WriteText(Path() + "mods.d/" + LowerCase(name) + ".conf",
              "[" + name + "]\nDataPath=./" + dataPath + "\nModDrv=" + (commentary ? "RawCom" : "RawText") +
                  "\nSourceType=OSIS\nEncoding=UTF-8\nVersification=" + versification + "\n" + confLines);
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
    command += " >" + Quoted(temp.Path() + "out") + " 2>" + Quoted(temp.Path() + "err") + " </dev/null";
    int status = std::system(command.c_str());
    TToolRun run;
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Out = ReadBytes(temp.Path() + "out");
    run.Err = ReadBytes(temp.Path() + "err");
    return run;
}

TToolRun RunImport(const std::vector<std::string>& args) {
    return RunTool(VERSARO_IMPORT, args);
}

std::string ReadBytes(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> CrLfLines(const std::string& fileName) {
    std::string text = ReadBytes(fileName);
    std::vector<std::string> lines;
    std::size_t at = 0;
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
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace versaro
