/*
 * Checks the text form of the stored navigation commands. The go command names a module, up to
 * four numbers and an optional comment after a $$$ marker. The file command names a path, an
 * optional ***module marker and a $$$ title. The builder functions, Parse and Text must agree byte
 * for byte, so a command parsed from its text writes back unchanged. CommandVerb and CommandModule
 * are checked as readers that look only at the first word or at the module field.
 */
#include "engine/nav_command.h"

#include "engine/engine_error.h"

#include <gtest/gtest.h>

namespace versaro {
namespace {

// Each builder joins "go", the module and its numbers with single blanks. GoRange still writes a
// To of 0. GoNormalised appends " $$$" even for an empty comment, so an empty comment stays
// distinct from no comment.
TEST(GoCommand, BuiltFormsAreTheStoredBytes) {
    struct TCase {
        const char* Name;
        std::string Built;
        const char* Want;
    };
    const TCase cases[] = {
        {"chapter", GoChapter("kjv", 1, 2), "go kjv 1 2"},
        {"verse to scroll to", GoVerse("kjv", 19, 119, 105), "go kjv 19 119 105"},
        {"range", GoRange("web", 45, 8, 28, 30), "go web 45 8 28 30"},
        {"whole chapter range", GoRange("web", 1, 1, 1, 0), "go web 1 1 1 0"},
        {"normalised", GoNormalised("kjv", 43, 3, 16, 0, "KJV, John 3"), "go kjv 43 3 16 0 $$$KJV, John 3"},
        {"normalised with empty comment", GoNormalised("kjv", 1, 1, 1, 0, ""), "go kjv 1 1 1 0 $$$"},
    };
    for (const TCase& test : cases)
        EXPECT_EQ(test.Built, test.Want) << test.Name;
}

// Missing numbers read as book 1, chapter 1, from verse 1 and to verse 0, so "go kjv" gives 1, 1,
// 1, 0. Text must still give back the command as typed, so these defaults are never written out.
TEST(GoCommand, ParseGivesDefaultsAndRoundTrips) {
    struct TCase {
        const char* Name;
        const char* Command;
        std::string Module;
        int Book, Chapter, From, To;
        const char* Comment; // nullptr: none
    };
    // Only the first $$$ starts the comment, so in "$$$a $$$b" the comment is "a $$$b" whole. The
    // module is the whole second word, which lets a descriptor path stand in that place. Negative
    // verses are kept as typed.
    const TCase cases[] = {
        {"module only", "go kjv", "kjv", 1, 1, 1, 0, nullptr},
        {"chapter", "go kjv 2 3", "kjv", 2, 3, 1, 0, nullptr},
        {"verse", "go kjv 2 3 4", "kjv", 2, 3, 4, 0, nullptr},
        {"range", "go kjv 2 3 4 9", "kjv", 2, 3, 4, 9, nullptr},
        {"negative verse kept for the page rules", "go kjv 2 3 -4 -1", "kjv", 2, 3, -4, -1, nullptr},
        {"normalised", "go kjv 43 3 16 0 $$$KJV, John 3", "kjv", 43, 3, 16, 0, "KJV, John 3"},
        {"comment holding dollars", "go kjv 1 1 1 0 $$$a $$$b", "kjv", 1, 1, 1, 0, "a $$$b"},
        {"descriptor path", "go /home/r/m/versaro.ini 5 6", "/home/r/m/versaro.ini", 5, 6, 1, 0, nullptr},
    };
    for (const TCase& test : cases) {
        const TGoCommand go = TGoCommand::Parse(test.Command);
        EXPECT_EQ(go.Module, test.Module) << test.Name;
        EXPECT_EQ(go.Book(), test.Book) << test.Name;
        EXPECT_EQ(go.Chapter(), test.Chapter) << test.Name;
        EXPECT_EQ(go.FromVerse(), test.From) << test.Name;
        EXPECT_EQ(go.ToVerse(), test.To) << test.Name;
        // HasComment separates "no marker" from "marker with empty text", which Comment alone
        // cannot show.
        EXPECT_EQ(go.HasComment, test.Comment != nullptr) << test.Name;
        if (test.Comment) {
            EXPECT_EQ(go.Comment, test.Comment) << test.Name;
        }
        // Every case must write back its exact input, including the negative verses and the
        // comment holding dollars.
        EXPECT_EQ(go.Text(), test.Command) << test.Name << ": written back byte for byte";
    }
}

// Only four number words are read. The fifth and sixth are dropped from Numbers rather than
// rejected.
TEST(GoCommand, WordsAfterTheFourthNumberAreNotRead) {
    EXPECT_EQ(TGoCommand::Parse("go kjv 1 2 3 4 5 6").Numbers, (std::vector<int>{1, 2, 3, 4}));
}

// A word in a number place that is not a whole integer throws TEngineError, and the message
// contains "is not a valid integer". A $$$ comment after only two numbers is read as such a word.
// "2x" fails although it starts with digits.
TEST(GoCommand, NumberWordThatIsNoneIsAnErrorNamingIt) {
    for (const char* command : {"go kjv one", "go kjv 1 2 $$$comment too early", "go kjv 1 2x"}) {
        try {
            TGoCommand::Parse(command);
            // Reached only if Parse returned, which these cases count as a failure.
            ADD_FAILURE() << command << " was accepted";
        } catch (const TEngineError& error) {
            EXPECT_NE(std::string(error.what()).find("is not a valid integer"), std::string::npos)
                << error.what();
        }
    }
}

// The three shapes are an opened file whose title repeats its path, a results page with a
// ***module marker before the title, and a help page with a title alone. Blanks inside the path
// are kept because the path runs up to the first marker. An empty title after $$$ is still parsed
// and written back.
TEST(FileCommand, ParseAndWriteTheThreeShapes) {
    struct TCase {
        const char* Name;
        const char* Command;
        const char* Path;
        bool HasModule;
        const char* Module;
        const char* Title;
    };
    const TCase cases[] = {
        {"opened file", "file /home/r/My Page.htm $$$/home/r/My Page.htm", "/home/r/My Page.htm", false, "",
         "/home/r/My Page.htm"},
        {"results page", "file /tmp/V-1/06_15_02.htm ***kjv $$$KJV: love (57)", "/tmp/V-1/06_15_02.htm", true,
         "kjv", "KJV: love (57)"},
        {"results page placeholder", "file /tmp/V-1/06_15_02.htm ***kjv $$$", "/tmp/V-1/06_15_02.htm", true,
         "kjv", ""},
        {"help page", "file /opt/v/help/indexrus.htm $$$Справка", "/opt/v/help/indexrus.htm", false, "",
         "Справка"},
    };
    for (const TCase& test : cases) {
        const TFileCommand file = TFileCommand::Parse(test.Command);
        EXPECT_EQ(file.Path, test.Path) << test.Name;
        EXPECT_EQ(file.HasModule, test.HasModule) << test.Name;
        EXPECT_EQ(file.Module, test.Module) << test.Name;
        EXPECT_EQ(file.Title, test.Title) << test.Name;
        EXPECT_EQ(file.Text(), test.Command) << test.Name << ": written back byte for byte";
    }
}

// Text escapes marker text inside a path so that Parse cuts the path in the right place. "$$$"
// becomes "$$&#36;" and "***" becomes "**&#42;". An & that begins &#36;, &#42; or &#38; becomes
// "&#38;", so it reads back literally. "$$", "**", a lone & and "&#37;" pass unchanged.
TEST(FileCommand, APathWithMarkersInItComesBackWhole) {
    struct TCase {
        const char* Path;
        const char* Command;
    };
    const TCase cases[] = {
        {"/tmp/a $$$ b/x.htm", "file /tmp/a $$&#36; b/x.htm $$$t"},
        {"/tmp/***/x.htm", "file /tmp/**&#42;/x.htm $$$t"},
        {"/tmp/$$$$/****", "file /tmp/$$&#36;$/**&#42;* $$$t"},
        {"/tmp/&#36;&#42;&#38;/&#37;", "file /tmp/&#38;#36;&#38;#42;&#38;#38;/&#37; $$$t"},
        {"/tmp/$$ & **/x.htm", "file /tmp/$$ & **/x.htm $$$t"},
    };
    for (const TCase& test : cases) {
        // Brace-initialised in the order Path, HasModule, Module, Title.
        const TFileCommand file{test.Path, false, "", "t"};
        EXPECT_EQ(file.Text(), test.Command) << test.Path;
        const TFileCommand read = TFileCommand::Parse(file.Text());
        EXPECT_EQ(read.Path, test.Path);
        EXPECT_FALSE(read.HasModule) << test.Path;
        EXPECT_EQ(read.Title, "t") << test.Path;
    }
    // An opened file's name in the title holds stars: no module page for all that.
    const TFileCommand opened = TFileCommand::Parse("file /tmp/**&#42;/x.htm $$$/tmp/***/x.htm");
    EXPECT_FALSE(opened.HasModule);
    EXPECT_EQ(opened.Path, "/tmp/***/x.htm");
}

// The path stops at whichever of $$$ or *** comes first, and with neither marker it runs to the
// end of the text. The blank before a marker is not part of the path.
TEST(FileCommand, PathEndsAtTheFirstMarkerWhicheverComesFirst) {
    EXPECT_EQ(TFileCommand::Parse("file a.htm $$$ title ***x").Path, "a.htm");
    EXPECT_EQ(TFileCommand::Parse("file a.htm ***x $$$t").Path, "a.htm");
    EXPECT_EQ(TFileCommand::Parse("file a.htm").Path, "a.htm");
}

// Leading blanks are skipped. The first word must equal "go" or "file" in case and length, so
// "Go", "filet" and "gopher" are Other, as is a bare page name with an anchor.
TEST(CommandVerb, ByTheFirstWordCaseMatters) {
    struct TCase {
        const char* Command;
        TCommandVerb Want;
    };
    const TCase cases[] = {{"go kjv 1 1", TCommandVerb::Go},     {"  go kjv", TCommandVerb::Go},
                           {"Go kjv 1 1", TCommandVerb::Other},  {"file a.htm $$$a", TCommandVerb::File},
                           {"filet a.htm", TCommandVerb::Other}, {"page2.htm#x", TCommandVerb::Other},
                           {"gopher", TCommandVerb::Other}};
    for (const TCase& test : cases)
        EXPECT_EQ(CommandVerb(test.Command), test.Want) << test.Command;
}

// The module comes from the second word of a go command or from the ***marker of a file command. A
// file command without that marker, or any other text, gives an empty string.
TEST(CommandModule, OfGoAndModuleFileCommands) {
    EXPECT_EQ(CommandModule("go kjv 1 1 1 0 $$$KJV, Genesis 1"), "kjv");
    EXPECT_EQ(CommandModule("file /tmp/x.htm ***web $$$WEB: love (3)"), "web");
    EXPECT_EQ(CommandModule("file /tmp/x.htm $$$x"), "");
    EXPECT_EQ(CommandModule("x.htm"), "");
}

} // namespace
} // namespace versaro
