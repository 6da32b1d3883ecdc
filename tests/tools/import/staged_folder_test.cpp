/*
 * Tests of TStagedFolder, which gives a staging folder beside the target, named with StagingPrefix
 * of the target's name, where a module is written. Commit moves it into the target in place of any
 * module there, and destruction without Commit removes it. The constructor throws a TImportError
 * of Folder failure when the target is a file, cannot be created, or holds files but no module.
 */
#include "tools/import/staged_folder.h"

#include "tools/import/import_error.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace versaro {
namespace {

using test::ReadBytes;
using test::TTempFolder;
using test::WriteBytes;

// The names in a folder, hidden ones included.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Sorted, since directory_iterator gives no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(StagedFolder, FilesAppearInTheTargetOnlyOnCommit) {
    TTempFolder temp;
    TStagedFolder staged(temp.Path() + "modules/kjv/");
    // The staging folder sits beside the target in modules/, and its name begins with
    // StagingPrefix("kjv"); rfind at 0 tests for that prefix.
    EXPECT_EQ(fs::path(staged.Path()).parent_path().parent_path().string() + "/", temp.Path() + "modules/");
    EXPECT_EQ(fs::path(staged.Path()).parent_path().filename().string().rfind(StagingPrefix("kjv"), 0), 0u);
    WriteBytes(staged.Path() + "versaro.ini", "BibleName=New");
    EXPECT_FALSE(fs::exists(temp.Path() + "modules/kjv"));
    staged.Commit();
    EXPECT_EQ(ReadBytes(temp.Path() + "modules/kjv/versaro.ini"), "BibleName=New");
    // After the commit the staging folder is gone as well, so modules holds only kjv.
    EXPECT_EQ(Names(temp.Path() + "modules"), std::vector<std::string>{"kjv"});
}

TEST(StagedFolder, ACommitReplacesTheModuleThereBeforeWholly) {
    TTempFolder temp;
    temp.WriteFile("kjv/versaro.ini", "BibleName=Old");
    temp.WriteFile("kjv/99_old.htm", "a book the new module no longer has");
    {
        TStagedFolder staged(temp.Path() + "kjv");
        WriteBytes(staged.Path() + "versaro.ini", "BibleName=New");
        staged.Commit();
    }
    // 99_old.htm is gone: the old folder is replaced, not merged into.
    EXPECT_EQ(Names(temp.Path() + "kjv"), std::vector<std::string>{"versaro.ini"});
    EXPECT_EQ(ReadBytes(temp.Path() + "kjv/versaro.ini"), "BibleName=New");
    EXPECT_EQ(Names(temp.Path()), std::vector<std::string>{"kjv"});
}

TEST(StagedFolder, WithoutCommitNothingIsLeftAndTheOldModuleStays) {
    TTempFolder temp;
    temp.WriteFile("kjv/versaro.ini", "BibleName=Old");
    {
        TStagedFolder staged(temp.Path() + "kjv");
        WriteBytes(staged.Path() + "01_gen.htm", "half a module");
    } // a failure or a stop: the staging folder goes
    EXPECT_EQ(Names(temp.Path()), std::vector<std::string>{"kjv"});
    EXPECT_EQ(ReadBytes(temp.Path() + "kjv/versaro.ini"), "BibleName=Old");
}

TEST(StagedFolder, RefusesTargetsWhoseFilesWouldBeLost) {
    TTempFolder temp;
    temp.WriteFile("papers/letter.txt", "not a module");
    temp.WriteFile("file", "a file");
    // WriteFile makes the folder, and removing its one file leaves it empty.
    temp.WriteFile("empty/.keep", "");
    fs::remove(temp.Path() + "empty/.keep");
    struct TCase {
        std::string Target;
        std::string Message;
    };
    // Messages are compared as prefixes, since the creation failure goes on with a system error
    // text after the colon.
    const TCase cases[] = {
        {temp.Path() + "papers", temp.Path() + "papers holds other files and no Versaro module"},
        {temp.Path() + "file", "not a folder: " + temp.Path() + "file"},
        {temp.Path() + "file/m", "cannot create folder " + temp.Path() + "file/m: "},
    };
    for (const TCase& c : cases) {
        try {
            TStagedFolder staged(c.Target);
            ADD_FAILURE() << c.Target << " was accepted";
        } catch (const TImportError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.Message, 0), 0u) << e.what();
            EXPECT_EQ(e.Failure, TFailure::Folder);
        }
    }
    EXPECT_EQ(ReadBytes(temp.Path() + "papers/letter.txt"), "not a module");
    // None of the refused targets was changed, and no staging folder was left beside them.
    EXPECT_EQ(Names(temp.Path()), (std::vector<std::string>{"empty", "file", "papers"}));
    TStagedFolder intoEmpty(temp.Path() + "empty"); // an empty folder takes a module
    intoEmpty.Commit();
}

} // namespace
} // namespace versaro
