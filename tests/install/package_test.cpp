// The Debian package that scripts/package built, named by VERSARO_PACKAGE: its control
// fields (dpkg-deb --info) and its files (dpkg-deb --contents), which are those of the
// installed tree.
#include "installed_tree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>

namespace versaro {
namespace {

// One non-folder line of dpkg-deb --contents: the mode string such as -rwxr-xr-x, owner/group such
// as root/root, and for a link its target.
struct TPackageEntry {
    std::string Mode;
    std::string Owner;
    std::string LinkTarget;
};

class Package : public ::testing::Test {
protected:
    void SetUp() override {
        const char* deb = std::getenv("VERSARO_PACKAGE");
        // An unset or empty variable skips every test of this fixture.
        if (deb == nullptr || *deb == '\0')
            GTEST_SKIP() << "no package named in VERSARO_PACKAGE; scripts/package builds and checks one";
        Deb = deb;
    }

    // The control fields, from the "Key: value" lines of dpkg-deb --info.
    std::map<std::string, std::string> Fields() const {
        TProgramRun info = RunCommand("dpkg-deb --info " + ShellQuoted(Deb));
        // EXPECT, since ASSERT cannot be used in a function that returns a value; after a failure,
        // whatever was parsed is still returned.
        EXPECT_EQ(info.ExitCode, 0) << info.Out;
        std::map<std::string, std::string> fields;
        std::istringstream lines(info.Out);
        std::string line;
        while (std::getline(lines, line)) {
            const std::size_t colon = line.find(": ");
            // Fields are lines that open with exactly one space. Deeper-indented lines, such as
            // the continuation of a long Description, are skipped. " Package: versaro" gives key
            // Package and value versaro.
            if (line.size() > 1 && line[0] == ' ' && line[1] != ' ' && colon != std::string::npos)
                fields[line.substr(1, colon - 1)] = line.substr(colon + 2);
        }
        return fields;
    }

    // Files and links of dpkg-deb --contents by path ("./usr/..."); folders are left out.
    std::map<std::string, TPackageEntry> Contents() const {
        TProgramRun contents = RunCommand("dpkg-deb --contents " + ShellQuoted(Deb));
        EXPECT_EQ(contents.ExitCode, 0) << contents.Out;
        std::map<std::string, TPackageEntry> entries;
        std::istringstream lines(contents.Out);
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream words(line);
            TPackageEntry entry;
            std::string size, date, time, path;
            // Mode, owner, size, date and time come first; the rest of the line after its leading
            // spaces is the path, so spaces inside a path survive.
            words >> entry.Mode >> entry.Owner >> size >> date >> time;
            std::getline(words >> std::ws, path);
            // Blank lines leave Mode empty and are dropped together with folders.
            if (entry.Mode.empty() || entry.Mode[0] == 'd')
                continue;
            const std::size_t arrow = path.find(" -> ");
            if (arrow != std::string::npos) {
                // A link prints as path -> target; the four bytes of the arrow are cut out, so the
                // key is the bare path.
                entry.LinkTarget = path.substr(arrow + 4);
                path.resize(arrow);
            }
            entries[path] = entry;
        }
        return entries;
    }

    std::string Deb;
};

TEST_F(Package, ControlFieldsNameVersionMaintainerAndDescription) {
    std::map<std::string, std::string> fields = Fields();
    EXPECT_EQ(fields["Package"], "versaro");
    EXPECT_EQ(fields["Version"], VERSARO_VERSION);
    TProgramRun arch = RunCommand("dpkg --print-architecture");
    // The dpkg output ends with a newline, added here to the field for the comparison.
    EXPECT_EQ(fields["Architecture"] + "\n", arch.Out);
    // A Maintainer holding '<' is taken to be in the Name <address> form.
    EXPECT_NE(fields["Maintainer"].find('<'), std::string::npos) << fields["Maintainer"];
    EXPECT_EQ(fields["Section"], "text");
    EXPECT_NE(fields["Description"].find("Bible"), std::string::npos) << fields["Description"];
}

TEST_F(Package, DependsOnTheLibrariesTheBinariesLink) {
    // find only checks that each name appears somewhere in the Depends text, so version limits and
    // alternatives around it are allowed.
    const std::string depends = Fields()["Depends"];
    // Computed from the binaries, with the parts Qt loads at run time added.
    for (const char* package : {"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6",
                                "libsword", "qt6-qpa-plugins", "libqt6svg6"})
        EXPECT_NE(depends.find(package), std::string::npos) << package << " missing from: " << depends;
}

TEST_F(Package, HoldsTheInstalledTreeUnderUsr) {
    const TInstalledTree& tree = TInstalledTree::Get();
    // Without a successful install the comparison would mean nothing, so the test stops here.
    ASSERT_EQ(tree.Install().ExitCode, 0) << tree.Install().Out;
    std::map<std::string, TPackageEntry> contents = Contents();
    // Both ways, so that a failure names only the paths that differ.
    const std::set<std::string> installed = tree.Files();
    // Both maps use ./usr/... paths with folders left out, so a match both ways means the package
    // holds exactly the installed files and links.
    for (const auto& [path, entry] : contents)
        EXPECT_EQ(installed.count(path), 1u) << path << " is packaged but not installed";
    for (const std::string& path : installed)
        EXPECT_EQ(contents.count(path), 1u) << path << " is installed but not packaged";

    for (const auto& [path, entry] : contents)
        EXPECT_EQ(entry.Owner, "root/root") << path;
    for (const char* program :
         {"./usr/bin/versaro-cli", "./usr/bin/versaro-import", "./usr/lib/versaro/versaro"})
        EXPECT_EQ(contents[program].Mode, "-rwxr-xr-x") << program;
    // Relative, leading from usr/bin up to the program folder.
    EXPECT_EQ(contents["./usr/bin/versaro"].LinkTarget, "../lib/versaro/versaro");
    for (const char* module : {"kjv", "web", "sparv"})
        EXPECT_EQ(contents.count(std::string("./usr/lib/versaro/") + module + "/versaro.ini"), 1u) << module;
    EXPECT_EQ(contents.count("./usr/lib/versaro/xref.dat"), 1u);
    EXPECT_EQ(contents.count("./usr/share/applications/versaro.desktop"), 1u);
    EXPECT_EQ(contents.count("./usr/share/man/man1/versaro-cli.1.gz"), 1u);
}

} // namespace
} // namespace versaro
