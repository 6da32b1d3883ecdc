/*
 * Tests the user-name and folder helpers against the process environment. TEnvironmentValue sets
 * or removes one variable and puts back the old value when it goes out of scope. Nested scopes,
 * and a second object for the same variable, undo in reverse order and leave the environment as
 * the test found it. The user name must come from the effective user's password entry, and each
 * folder must end in a slash, with fallbacks when TMPDIR or the XDG variables are unset, empty or
 * relative.
 */
#include "engine/system_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace versaro {
namespace {

// Sets (or unsets) an environment variable for the life of the object.
class TEnvironmentValue {
public:
    // Only the name pointer is kept, so it must outlive the object; every caller here passes a
    // string literal.
    TEnvironmentValue(const char* name, const char* value) : Name(name) {
        // The old value is copied because setenv and unsetenv may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv(name))
            Old = old;
        // A null value means the variable is removed for the object's life.
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~TEnvironmentValue() {
        // Restores the variable to its value, or absence, from before construction.
        if (Old)
            setenv(Name, Old->c_str(), 1);
        else
            unsetenv(Name);
    }

private:
    const char* Name;
    std::optional<std::string> Old;
};

TEST(SystemFolders, CurrentUserNameIsTheEffectiveUser) {
    const passwd* entry = getpwuid(geteuid());
    ASSERT_NE(entry, nullptr);
    // USER is set to another name to show it is not read.
    TEnvironmentValue user("USER", "someone-else");
    EXPECT_EQ(CurrentUserName(), entry->pw_name);
}

TEST(SystemFolders, TempFolderFromTmpdirEndsInSlash) {
    {
        TEnvironmentValue tmp("TMPDIR", "/var/tmp");
        EXPECT_EQ(TempFolder(), "/var/tmp/");
    }
    {
        TEnvironmentValue tmp("TMPDIR", "/var/tmp/");
        EXPECT_EQ(TempFolder(), "/var/tmp/");
    }
    {
        TEnvironmentValue tmp("TMPDIR", nullptr);
        EXPECT_EQ(TempFolder(), "/tmp/");
    }
    {
        // An empty TMPDIR is treated like an unset one.
        TEnvironmentValue tmp("TMPDIR", "");
        EXPECT_EQ(TempFolder(), "/tmp/");
    }
}

TEST(SystemFolders, ConfigFolderFollowsXdgConfigHome) {
    TEnvironmentValue config("XDG_CONFIG_HOME", "/home/u/cfg");
    EXPECT_EQ(ConfigFolder(), "/home/u/cfg/versaro/");
}

TEST(SystemFolders, ConfigFolderDefaultsToHomeConfig) {
    TEnvironmentValue config("XDG_CONFIG_HOME", nullptr);
    TEnvironmentValue home("HOME", "/home/u");
    EXPECT_EQ(ConfigFolder(), "/home/u/.config/versaro/");
    // Declared after the first object for XDG_CONFIG_HOME, so it is destroyed first and both
    // restorations happen in reverse order.
    TEnvironmentValue emptyConfig("XDG_CONFIG_HOME", "");
    EXPECT_EQ(ConfigFolder(), "/home/u/.config/versaro/");
}

TEST(SystemFolders, UserModuleFolderFollowsXdgDataHome) {
    struct TCase {
        const char* DataHome;
        std::string Expected;
    };
    TEnvironmentValue home("HOME", "/home/u");
    // An unset, empty or relative data folder falls back to the one under the home folder.
    const TCase cases[] = {{"/home/u/data", "/home/u/data/versaro/modules/"},
                           {"/home/u/data/", "/home/u/data/versaro/modules/"},
                           {nullptr, "/home/u/.local/share/versaro/modules/"},
                           {"", "/home/u/.local/share/versaro/modules/"},
                           {"data", "/home/u/.local/share/versaro/modules/"}};
    for (const TCase& c : cases) {
        // Destroyed at the end of each iteration, so every case starts from the variable's
        // original state.
        TEnvironmentValue data("XDG_DATA_HOME", c.DataHome);
        EXPECT_EQ(UserModuleFolder(), c.Expected) << (c.DataHome ? c.DataHome : "(unset)");
    }
}

} // namespace
} // namespace versaro
