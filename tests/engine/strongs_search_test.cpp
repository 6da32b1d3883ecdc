/*
 * Tests Strong's number handling: helpers that normalise numbers, recognise a query made only of
 * numbers, and tell whether a position lies inside a word's `<w s="...">` element. It then runs
 * whole searches through TBible over a two-book module written to a temporary folder. The
 * fixture's Module writes a Bible with or without the number elements, and with "<p>" or a
 * blank-holding verse sign. Find loads it, runs Search and collects each hit's book, chapter and
 * verse plus its text.
 */
#include "engine/bible.h"
#include "engine/strongs_numbers.h"

#include "module_fixture.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <tuple>
#include <vector>

namespace versaro {
namespace {

using test::TTempFolder;

TEST(StrongsNumbers, NormalFormHasNoLeadingZerosAndACapital) {
    // A G or H in either case, then digits without a sign: leading zeros go, the letter becomes a
    // capital, and zero alone, six digits or any other character give an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"G25", "G25"},     {"G0025", "G25"}, {"g25", "G25"}, {"H430", "H430"}, {"h0430", "H430"},
        {"H8674", "H8674"}, {"G0", ""},       {"G", ""},      {"25", ""},       {"X25", ""},
        {"G25a", ""},       {"G-25", ""},     {"GG25", ""},   {"G123456", ""},  {"", ""},
    };
    for (const auto& [text, normal] : cases)
        EXPECT_EQ(NormalStrongsNumber(text), normal) << text;
}

TEST(StrongsNumbers, AQueryIsOfNumbersOnlyWhenEveryWordIsOne) {
    // Every word must be a number for the query to count; the numbers come back normalised and in
    // the query's order, and anything else gives an empty list.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"G25", {"G25"}},
        {"  g0025   H430 ", {"G25", "H430"}},
        {"G26 G25", {"G26", "G25"}},
        {"love G25", {}},
        {"G25 love", {}},
        {"", {}},
        {"   ", {}},
        {"25", {}},
    };
    for (const auto& [query, numbers] : cases)
        EXPECT_EQ(StrongsQuery(query), numbers) << query;
}

TEST(StrongsNumbers, OnlyNumbersAWordsElementListsCount) {
    struct TCase {
        const char* Name;
        std::string Text;
        std::string Number; // its first occurrence in Text is tested
        bool Listed;
    };
    // A number counts only inside a w element's s list, with a quote or blank on each side. The
    // last two rows have the quote on one side only, at the text's very end or start.
    const TCase cases[] = {
        {"alone in the list", "so <w s=\"G25\">loved</w>", "G25", true},
        {"first of two", "<w s=\"H853 H1254\">created</w>", "H853", true},
        {"second of two", "<w s=\"H853 H1254\">created</w>", "H1254", true},
        {"the start of a longer number", "<w s=\"G250\">x</w>", "G25", false},
        {"glued to other characters", "<w s=\"XG25\">x</w>", "G25", false},
        {"written in the text", "<p>1 see G25 there", "G25", false},
        {"in quotes in the text", "<p>1 see \"G25\" there", "G25", false},
        {"in another attribute", "<a title=\"G25\">x</a>", "G25", false},
        {"text right after the element", "<w s=\"G1\">G25 </w>", "G25", false},
        {"at the very end of the text", "<w s=\"G25", "G25", false},
        {"at the very start of the text", "G25\"", "G25", false},
    };
    for (const TCase& c : cases) {
        const std::size_t at = c.Text.find(c.Number);
        ASSERT_NE(at, std::string::npos) << c.Name;
        EXPECT_EQ(IsListedStrongsNumber(c.Text, at, c.Number.size()), c.Listed) << c.Name;
    }
}

TEST(StrongsNumbers, TagLengthCoversOnlyAWordsOwnTags) {
    // The length of a w element's opening tag at the given position, or of its closing `</w>` (4).
    // Plain text, other tags, an unclosed tag and a position past the end give 0. `<w s="H853
    // H1254">` is 18 bytes.
    const std::tuple<const char*, std::size_t, std::size_t> cases[] = {
        {"<w s=\"G25\">loved</w>", 0, 11},
        {"<w s=\"H853 H1254\">x", 0, 18},
        {"<w s=\"G25\">loved</w>", 16, 4},
        {"<w s=\"G25\">loved</w>", 11, 0},
        {"<i>x</i>", 0, 0},
        {"<w s=\"G25", 0, 0}, // never closed
        {"<w>x</w>", 0, 0},
        {"x", 5, 0},
    };
    for (const auto& [text, at, length] : cases)
        EXPECT_EQ(StrongsTagLength(text, at), length) << text << " at " << at;
}

TEST(StrongsNumbers, SpansReachingIntoAWordsTagsAreTold) {
    // A span is told as in a tag when it overlaps a w element's opening or closing tag even by one
    // byte, as "so <" does. The quoted "G25" in the text and the `<p>` and `<i>` tags do not
    // count.
    const std::string text = "so <w s=\"G25\">loved</w>, \"G25\" <p>25 <i>x</i>";
    const std::pair<const char*, bool> cases[] = {
        {"G25", true},  {"\"G25\">", true}, {"loved", false}, {"d</", true},
        {"\">l", true}, {"so <", true},     {"so ", false},   {", \"G25", false},
        {"<p>", false}, {"25 <i", false},   {"</i>", false},
    };
    for (const auto& [part, inTag] : cases) {
        const std::size_t at = text.find(part);
        ASSERT_NE(at, std::string::npos) << part;
        EXPECT_EQ(InStrongsTag(text, at, std::string(part).size()), inTag) << part;
    }
}

// (book, chapter, verse) of a hit.
using TPlace = std::tuple<int, int, int>;
using TPlaces = std::vector<TPlace>;

// Verse 3 of chapter 1 writes numbers as plain text, quoted too, and chapter 2 adds H4300 and H43
// so longer and shorter numbers can be told apart.
const char* const OldBook =
    "<h4>Old 1</h4>\r\n"
    "<p>1 In the <w s=\"H7225\">beginning</w> <w s=\"H430\">God</w> "
    "<w s=\"H853 H1254\">created</w> the heaven.\r\n"
    "<p>2 And <w s=\"H430\">God</w> said, Let there be light.\r\n"
    "<p>3 No numbers here, only G25 and H430 written out, and \"H430\".\r\n"
    "<h4>Old 2</h4>\r\n"
    "<p>1 <i>A <w s=\"H4210\">Psalm</w> of David.</i> <w s=\"H3068\">LORD</w>, how are "
    "they increased\r\n"
    "<p>2 <w s=\"H4300\">Bigger</w> number and <w s=\"H43\">smaller</w> one.\r\n";

// Enough verses that, with all numbers wanted, the second is looked for verse by verse.
std::string NewBook() {
    // Verse 5 runs over two lines with its G25 on the second, and verses 3, 6, 7 and 8 hold G250
    // or G2500 beside G25 or instead of it.
    std::string text = "<h4>New 1</h4>\r\n"
                       "<p>1 For <w s=\"G2316\">God</w> so <w s=\"G25\">loved</w> <w s=\"G2889\">the "
                       "world</w>,\r\n"
                       "<p>2 <w s=\"G26\">Love</w> is patient; <w s=\"G25\">love</w> bears all\r\n"
                       "<p>3 <w s=\"G250\">Other</w> and <w s=\"G2500\">another</w> number\r\n"
                       "<p>4 <w s=\"G25\">he loved</w> them with <w s=\"G26\">love</w>\r\n"
                       "<p>5 <w s=\"G26\">love</w> first, then\r\n"
                       "<w s=\"G25\">loved</w> on the next line\r\n"
                       "<p>6 <w s=\"G26\">love</w> <w s=\"G250\">x</w> <w s=\"G25\">loved</w>\r\n"
                       "<p>7 <w s=\"H8888\">odd</w> with <w s=\"G250\">other</w>\r\n"
                       "<p>8 <w s=\"H8888\">odd</w> <w s=\"G250\">x</w> <w s=\"G25\">y</w>\r\n";
    for (int verse = 9; verse <= 60; ++verse)
        text += "<p>" + std::to_string(verse) + " the people <w s=\"G2992\">went</w> out\r\n";
    return text;
}

// The same books with every word's element taken away: the text a reader reads.
std::string WithoutNumbers(const std::string& text) {
    // Removes each opening `<w s="...">` and each `</w>`, keeping the words between them.
    return std::regex_replace(text, std::regex("<w s=\"[^\"]*\">|</w>"), "");
}

class StrongsSearch : public testing::Test {
protected:
    // A Bible with numbers; a verse sign holding a blank has the search test each verse as a text
    // of its own.
    std::string Module(const std::string& folder, bool numbers = true, const std::string& verseSign = "<p>",
                       const std::string& header = {}) {
        // The text is copied, so the shared book texts stay as written.
        auto book = [&](std::string text) {
            if (!numbers)
                text = WithoutNumbers(text);
            if (verseSign != "<p>")
                text = std::regex_replace(text, std::regex("<p>"), verseSign);
            return text;
        };
        return WriteModule(
            Temp, folder, header.empty() ? test::BibleHeader(2, "<h4>", verseSign) : header,
            {{"old.htm", "Old", "Old", 2, book(OldBook)}, {"new.htm", "New", "New", 1, book(NewBook())}});
    }

    // A fresh TBible for every call, so no state from a previous search remains.
    TPlaces Find(const std::string& ini, const std::string& query, int flags) {
        TBible bible;
        bible.LoadIniFile(ini);
        TPlaces places;
        // Cleared so Texts holds the hit texts of this call only, in step with the places
        // returned.
        Texts.clear();
        bible.OnVerseFound = [&](TBible&, int, int book, int chapter, int verse, std::string_view s) {
            // Hits reported with chapter 0 are not collected, so the expected lists name chapters
            // from 1.
            if (chapter == 0)
                return;
            places.emplace_back(book, chapter, verse);
            Texts.emplace_back(s);
        };
        // Every bit of the book set is on, so both books are searched.
        bible.Search(query, static_cast<std::uint8_t>(flags), TBookSet().set());
        return places;
    }

    TTempFolder Temp;
    std::vector<std::string> Texts;
};

TEST_F(StrongsSearch, NumbersFindTheVersesWhoseWordsCarryThem) {
    // The search panel's flags: its check boxes all clear, then each one checked.
    const int panel = sfParts | sfAllWords | sfAnyOrder | sfIgnoreCase;
    struct TCase {
        const char* Name;
        const char* Query;
        int Flags;
        TPlaces Hits;
    };
    // Verses 3 and 7 are missing: their words carry only G250 or G2500, which must not match G25.
    const TPlaces g25 = {{2, 1, 1}, {2, 1, 2}, {2, 1, 4}, {2, 1, 5}, {2, 1, 6}, {2, 1, 8}};
    // "In order" means the first query number comes before the second: only verse 4 has G25 before
    // G26, while verses 2, 5 and 6 have G26 first. "Either" gives the G25 list because every verse
    // with G26 (2, 4, 5, 6) holds G25 too.
    const TCase cases[] = {
        {"one number", "G25", panel, g25},
        {"written small, with zeros", "g0025", panel, g25},
        {"whole words and letter case change nothing", "G25", sfAllWords, g25},
        {"not in the text, nor inside longer numbers", "H430", panel, {{1, 1, 1}, {1, 1, 2}}},
        {"the first of a word's two", "H853", panel, {{1, 1, 1}}},
        {"the second of a word's two", "H1254", panel, {{1, 1, 1}}},
        {"in a psalm's title", "H4210", panel, {{1, 2, 1}}},
        {"a longer number", "G250", panel, {{2, 1, 3}, {2, 1, 6}, {2, 1, 7}, {2, 1, 8}}},
        {"a shorter number", "H43", panel, {{1, 2, 2}}},
        {"a number no word carries", "G9999", panel, {}},
        {"both, in any order", "G25 G26", panel, {{2, 1, 2}, {2, 1, 4}, {2, 1, 5}, {2, 1, 6}}},
        {"both, in order", "G25 G26", sfParts | sfAllWords | sfIgnoreCase, {{2, 1, 4}}},
        {"both, the other order",
         "G26 G25",
         sfParts | sfAllWords | sfIgnoreCase,
         {{2, 1, 2}, {2, 1, 5}, {2, 1, 6}}},
        // The rare number is looked for first, then the other only in the verses that hold it.
        {"a rare number, then one in a longer one", "G25 H8888", panel, {{2, 1, 8}}},
        {"either", "G25 G26", sfParts | sfAnyOrder | sfIgnoreCase, g25},
        {"either, one of them nowhere", "G9999 H1254", sfParts, {{1, 1, 1}}},
        {"across the books", "H430 G2316", 0, {{1, 1, 1}, {1, 1, 2}, {2, 1, 1}}},
    };
    const std::string byBook = Module("ByBook");
    const std::string byVerse = Module("ByVerse", true, "<p class=v>");
    // Every case must give the same hits in both modules, whether the book is searched as a whole
    // or verse by verse.
    for (const TCase& c : cases) {
        EXPECT_EQ(Find(byBook, c.Query, c.Flags), c.Hits) << c.Name;
        EXPECT_EQ(Find(byVerse, c.Query, c.Flags), c.Hits) << c.Name << ", verse by verse";
    }
}

TEST_F(StrongsSearch, HitsCarryTheWordsWithTheirNumbers) {
    ASSERT_EQ(Find(Module("M"), "G2889", 0), (TPlaces{{2, 1, 1}}));
    // The hit text is the verse's line without its line end, with the w elements left in.
    EXPECT_EQ(Texts, (std::vector<std::string>{"<p>1 For <w s=\"G2316\">God</w> so <w s=\"G25\">loved</w> "
                                               "<w s=\"G2889\">the world</w>,"}));
}

TEST_F(StrongsSearch, WordSearchesFindWhatTheyFoundWithoutNumbers) {
    const std::string numbered = Module("Numbered");
    const std::string plain = Module("Plain", false);
    // Proves the plain module really lost its elements, so the comparison is against text without
    // numbers.
    ASSERT_EQ(test::ReadBytes(Temp.File("Plain/new.htm")).find("<w"), std::string::npos);
    // The second group holds digits, letters and a quote that occur only inside the tags of the
    // numbered text; they must match no more there than in the plain one.
    const char* queries[] = {"love", "loved", "God", "the world", "LORD light", "the LORD", "Psalm", "number",
                             "went out", "he", "ve",
                             // parts of words that the tags hold too: their digits and letters
                             "25", "2", "s", "w", "H", "G", "\""};
    const std::string numberedByVerse = Module("NumberedByVerse", true, "<p class=v>");
    const std::string plainByVerse = Module("PlainByVerse", false, "<p class=v>");
    for (const char* query : queries)
        for (int flags = 0; flags < 16; ++flags) {
            EXPECT_EQ(Find(numbered, query, flags), Find(plain, query, flags))
                << query << ", flags " << flags;
            EXPECT_EQ(Find(numberedByVerse, query, flags), Find(plainByVerse, query, flags))
                << query << ", flags " << flags << ", verse by verse";
        }
}

TEST_F(StrongsSearch, AMixOfWordsAndNumbersIsAWordSearch) {
    // "G25" is no whole word: its digits are outside the alphabet.
    EXPECT_EQ(Find(Module("M"), "loved G25", 0), (TPlaces{{2, 1, 1}, {2, 1, 4}, {2, 1, 5}, {2, 1, 6}}));
}

TEST_F(StrongsSearch, OtherBooksSearchNumbersAsText) {
    // A dictionary's entries name numbers in their text ("from G25"); they are found as before.
    std::string header = test::BibleHeader(2);
    // Nine bytes is exactly the length of "Bible = Y", so only that value changes.
    header.replace(header.find("Bible = Y"), 9, "Bible = N");
    const std::string book = Module("Book", true, "<p>", header);
    // With sfParts, G25 matches as text anywhere, inside tags too. It hits Old chapter 1 verse 3,
    // which writes it out, and every New verse from 1 to 8, where G25, G250 or G2500 appear.
    EXPECT_EQ(Find(book, "G25", sfParts), (TPlaces{{1, 1, 3},
                                                   {2, 1, 1},
                                                   {2, 1, 2},
                                                   {2, 1, 3},
                                                   {2, 1, 4},
                                                   {2, 1, 5},
                                                   {2, 1, 6},
                                                   {2, 1, 7},
                                                   {2, 1, 8}}));
    EXPECT_EQ(Find(book, "G25", 0), TPlaces{});
}

} // namespace
} // namespace versaro
