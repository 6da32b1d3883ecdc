/*
 * Checks the importer's command-line parser: how ParseArguments picks the command, which words it
 * keeps as operands, how options store their values and defaults, and that each senseless
 * combination throws TUsageError with a message naming the problem. Each test runs a table of
 * cases in a loop, and every failure prints the argument list that caused it.
 */
#include "tools/import/import_arguments.h"

#include <gtest/gtest.h>

namespace versaro {
namespace {

// The command is the first word only when it is a lower-case command word; otherwise it is import.
// Words keeps every non-option word in order, so "list" gives Words {"list"}, while "--into /m
// MHCC Nave" gives import with {"MHCC", "Nave"}.
TEST(ImportArguments, CommandWordsElseModuleNames) {
    struct TCase {
        std::vector<std::string> Args;
        const char* Command;
        std::vector<std::string> Words;
    };
    const TCase cases[] = {
        {{"list"}, "list", {"list"}},
        {{"--into", "/m", "MHCC", "Nave"}, "import", {"MHCC", "Nave"}},
        {{"--all", "--progress"}, "import", {}},
        {{"bible", "KJV", "out", "--synodal-order"}, "bible", {"bible", "KJV", "out"}},
        {{"List"}, "import", {"List"}}, // command words are lower case; a module may be named so
    };
    for (const TCase& c : cases) {
        TArguments a = ParseArguments(c.Args);
        EXPECT_EQ(a.Command(), c.Command) << testing::PrintToString(c.Args);
        EXPECT_EQ(a.Words, c.Words) << testing::PrintToString(c.Args);
    }
}

// Options may come before or after the command word. --modules may repeat and its values pile up
// in order. Link options left unset keep their defaults, so Greek stays strongsgreek when only
// --bible-link is given.
TEST(ImportArguments, OptionsKeepTheirValues) {
    TArguments a = ParseArguments({"--sword-path", "/lib", "list", "--into", "/own", "--modules",
                                   "/usr/lib/versaro", "--modules", "/second"});
    EXPECT_EQ(a.SwordPath, "/lib");
    EXPECT_EQ(a.Into, "/own");
    EXPECT_EQ(a.ModuleFolders, (std::vector<std::string>{"/usr/lib/versaro", "/second"}));
    TArguments b = ParseArguments({"Scofield", "--bible-link", "web", "--progress"});
    EXPECT_EQ(b.Links.Bible, "web");
    EXPECT_EQ(b.Links.Greek, "strongsgreek");
    EXPECT_TRUE(b.Progress);
}

// Each case pairs an argument list with a piece of text that must appear in the thrown message, so
// the message may say more. A list that parses without throwing counts as a failure, and any
// exception other than TUsageError escapes the test.
TEST(ImportArguments, CombinationsThatMakeNoSenseAreRefused) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "no command given"},
        {{"--all", "KJV"}, "--all imports every module"},
        {{"list", "extra"}, "list takes no operands"},
        {{"list", "--progress"}, "--progress belongs to module imports"},
        {{"xrefs", "out", "--into", "x"}, "--into belongs to"},
        {{"bible", "KJV", "out", "--into", "x"}, "--into and OUT_DIR"},
        {{"MHCC", "--modules", "x"}, "--modules belongs to list"},
        {{"xrefs", "out", "--bible-link", "kjv"}, "link options"},
        {{"list", "--synodal-order"}, "--synodal-order belongs to"},
        {{"--into"}, "--into needs a folder"},
        {{"--sword-path", "", "list"}, "--sword-path needs a folder"},
        {{"--sideways", "list"}, "unknown option --sideways"},
    };
    for (const auto& [args, message] : cases) {
        try {
            ParseArguments(args);
            ADD_FAILURE() << testing::PrintToString(args) << " was accepted";
        } catch (const TUsageError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace versaro
