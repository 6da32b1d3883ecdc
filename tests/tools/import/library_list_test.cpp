// versaro-import list: every installed SWORD module, and what Versaro can do with it.
#include "tests/tools/import/fixture_modules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace versaro {
namespace {

struct TRow {
    std::string Name, Kind, Language, Size, State, Description;
};

// Each output line is split at tabs into fields. A line without exactly six fields fails the test
// but is cut or padded to six, so the remaining checks still run.
std::vector<TRow> Rows(const std::string& out) {
    std::vector<TRow> rows;
    for (const std::string& line : TextLines(out)) {
        std::vector<std::string> fields;
        std::size_t at = 0;
        // at moves past each tab; the text after the last tab, possibly empty, becomes the last
        // field.
        for (std::size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
            fields.push_back(line.substr(at, tab - at));
        fields.push_back(line.substr(at));
        EXPECT_EQ(fields.size(), 6u) << line;
        fields.resize(6);
        rows.push_back({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
    }
    return rows;
}

TEST(ListLibrary, EveryModuleWithItsKindLanguageSizeAndState) {
    TTempFolder own;
    // --into names the reader's own folder, where the list looks for modules already imported; it
    // is empty here, so no module is marked imported.
    TToolRun run = RunImport({"--sword-path", EveryKindLibrary(), "list", "--into", own.Path()});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    struct TExpected {
        const char* Name;
        const char* Kind;
        const char* Language;
        const char* State;
        const char* Description;
    };
    // The rows must come in this order, which is sorted by name.
    const TExpected expected[] = {
        {"Blank", "Bible", "en", "importable", "Blank Bible"}, // its emptiness shows only on reading
        {"LittleBible", "Bible", "en", "importable", "Little Bible"},
        {"LittleDictionary", "dictionary", "grc", "importable", "Little Dictionary"},
        {"Locked", "Bible", "en", "locked", "Locked Bible"},
        {"LostFiles", "Bible", "en", "unreadable", "Lost Files"},
        {"MixedUpNotes", "commentary", "en", "importable", "Notes under a wrong driver"},
        {"Stories", "book", "en", "unsupported", "Stories"},
    };
    std::vector<TRow> rows = Rows(run.Out);
    ASSERT_EQ(rows.size(), std::size(expected)) << run.Out;
    // Each size must be a whole number of B or kB, which the small fixture modules keep to.
    const std::regex size("[0-9]+ (B|kB)");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Name, expected[i].Name);
        EXPECT_EQ(rows[i].Kind, expected[i].Kind) << rows[i].Name;
        EXPECT_EQ(rows[i].Language, expected[i].Language) << rows[i].Name;
        EXPECT_EQ(rows[i].State, expected[i].State) << rows[i].Name;
        EXPECT_EQ(rows[i].Description, expected[i].Description) << rows[i].Name;
        EXPECT_TRUE(std::regex_match(rows[i].Size, size)) << rows[i].Name << ": " << rows[i].Size;
        // LostFiles, listed as unreadable, must be the only row with size 0 B.
        EXPECT_EQ(rows[i].Size == "0 B", rows[i].Name == "LostFiles") << rows[i].Name;
    }
}

TEST(ListLibrary, ModulesVersaroHasAlreadyAreMarkedImported) {
    TTempFolder own;
    TTempFolder program;
    // Importing LittleBible into the own folder first is what must mark it imported in the
    // listing.
    ASSERT_EQ(RunImport({"--sword-path", EveryKindLibrary(), "--into", own.Path(), "LittleBible"}).ExitCode,
              0);
    // A module folder in another folder of the reader's, made from the dictionary.
    program.WriteFile("greek/versaro.ini", "BibleName=Little Dictionary\r\nSwordModule=LittleDictionary\r\n");
    TToolRun run = RunImport(
        {"--sword-path", EveryKindLibrary(), "list", "--into", own.Path(), "--modules", program.Path()});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    std::map<std::string, std::string> states;
    for (const TRow& row : Rows(run.Out))
        states[row.Name] = row.State;
    EXPECT_EQ(states["LittleBible"], "imported");
    EXPECT_EQ(states["LittleDictionary"], "imported");
    // Modules not found in either folder keep their other states.
    EXPECT_EQ(states["MixedUpNotes"], "importable");
    EXPECT_EQ(states["Locked"], "locked");
}

// Without --sword-path the modules are those of SWORD_PATH and of ~/.sword, as libsword
// finds them for every SWORD program.
TEST(ListLibrary, WithoutAFolderTheModulesOfLibswordsOwnPlaces) {
    TTempFolder home;
    std::filesystem::create_directories(home.Path() + ".sword/mods.d");
    // ~/.sword holds only TinyGreek's descriptor; its modules folder is linked to the study
    // library's modules.
    std::filesystem::create_symlink(StudyLibrary() + "modules", home.Path() + ".sword/modules");
    std::filesystem::copy_file(StudyLibrary() + "mods.d/tinygreek.conf",
                               home.Path() + ".sword/mods.d/tinygreek.conf");
    // env sets SWORD_PATH and HOME and empties XDG_DATA_HOME for the importer alone. The expected
    // names are the seven modules of the every-kind library plus TinyGreek from ~/.sword, in name
    // order.
    TToolRun run = RunTool("/usr/bin/env", {"SWORD_PATH=" + EveryKindLibrary(), "HOME=" + home.Path(),
                                            "XDG_DATA_HOME=", VERSARO_IMPORT, "list"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    std::vector<std::string> names;
    for (const TRow& row : Rows(run.Out))
        names.push_back(row.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Blank", "LittleBible", "LittleDictionary", "Locked",
                                               "LostFiles", "MixedUpNotes", "Stories", "TinyGreek"}));
}

} // namespace
} // namespace versaro
