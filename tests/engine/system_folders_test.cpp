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
    TEnvironmentValue(const char* name, const char* value) : Name(name) {
        if (const char* old = std::getenv(name))
            Old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~TEnvironmentValue() {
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
        TEnvironmentValue tmp("TMPDIR", "");
        EXPECT_EQ(TempFolder(), "/tmp/");
    }
}

TEST(SystemFolders, WindowsFolderFollowsXdgConfigHome) {
    TEnvironmentValue config("XDG_CONFIG_HOME", "/home/u/cfg");
    EXPECT_EQ(WindowsFolder(), "/home/u/cfg/versaro/");
}

TEST(SystemFolders, WindowsFolderDefaultsToHomeConfig) {
    TEnvironmentValue config("XDG_CONFIG_HOME", nullptr);
    TEnvironmentValue home("HOME", "/home/u");
    EXPECT_EQ(WindowsFolder(), "/home/u/.config/versaro/");
    TEnvironmentValue emptyConfig("XDG_CONFIG_HOME", "");
    EXPECT_EQ(WindowsFolder(), "/home/u/.config/versaro/");
}

} // namespace
} // namespace versaro
