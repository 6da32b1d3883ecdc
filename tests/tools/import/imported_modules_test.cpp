/*
 * Checks that ImportedModules maps each imported module's lower-cased name to its folder across
 * several folders. The name comes from the SwordModule key of the folder's versaro.ini, with the
 * blanks around its value trimmed, or else from the folder name. A folder without versaro.ini, the
 * dotted partial folder and a loose ini file give no entry.
 */
#include "tools/import/imported_modules.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace versaro {
namespace {

using test::TTempFolder;

TEST(ImportedModules, NamedByTheDescriptorElseByTheFolder) {
    TTempFolder program;
    TTempFolder own;
    program.WriteFile("kjv/versaro.ini", "BibleName=King James\r\nSwordModule = engKJV2006eb\r\nBible=y\r\n");
    program.WriteFile("nave/versaro.ini", "BibleName=Nave's\r\n"); // made before descriptors named it
    program.WriteFile("notes/readme.txt", "no module here");
    own.WriteFile("mhcc/versaro.ini", "SwordModule=MHCC\n");
    own.WriteFile(".tdavid.partial-Ab12Cd/versaro.ini", "SwordModule=TDavid\n"); // still being written
    own.WriteFile("loose.ini", "SwordModule=Loose\n");
    // The third folder does not exist, so the call must pass over it rather than fail.
    auto imported = ImportedModules({program.Path(), own.Path(), own.Path() + "missing/"});
    EXPECT_EQ(imported, (std::map<std::string, std::string>{{"engkjv2006eb", program.Path() + "kjv"},
                                                            {"nave", program.Path() + "nave"},
                                                            {"mhcc", own.Path() + "mhcc"}}));
}

} // namespace
} // namespace versaro
