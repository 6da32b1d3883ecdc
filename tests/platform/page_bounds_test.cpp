// Pages are kept within the nesting and word lengths Qt lays out in linear time; real
// pages, unclosed paragraphs, list items and table cells included, pass as they are.
#include "platform/page_bounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace versaro {
namespace {

const std::string BreakPlace = "&#8203;";

std::string Repeat(const std::string& text, std::size_t times) {
    std::string result;
    for (std::size_t i = 0; i < times; ++i)
        result += text;
    return result;
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// The page without its tags.
std::string TextOf(const std::string& page) {
    std::string text;
    bool inTag = false;
    for (const char c : page) {
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (!inTag)
            text += c;
    }
    return text;
}

std::string WithoutBreakPlaces(std::string page) {
    for (std::size_t at; (at = page.find(BreakPlace)) != std::string::npos;)
        page.erase(at, BreakPlace.size());
    return page;
}

TEST(BoundPage, PagesOfUsualShapesStayAsTheyAre) {
    struct TCase {
        const char* Name;
        std::string Page;
    };
    const TCase cases[] = {
        {"a chapter",
         "<title>Psalms 23</title><h1>Psalms 23</h1>" +
             Repeat("<div><a name=\"1\"></a><font face=\"Arial\">1 The Lord is my shepherd</font></div>",
                    500)},
        {"unclosed paragraphs", Repeat("<p>A verse of a book that is no Bible", 1000)},
        {"unclosed paragraphs with unclosed bold words", Repeat("<p><b>Word</b> and <i>more", 1000)},
        {"unclosed list items", "<ul>" + Repeat("<li>item", 1000) + "</ul>"},
        {"table of unclosed rows and cells", "<table>" + Repeat("<tr><td>a<td><b>b</b>", 1000) + "</table>"},
        {"definitions", "<dl>" + Repeat("<dt>term<dd>meaning", 1000) + "</dl>"},
        {"tables in cells, 40 deep", Repeat("<table><tr><td>", 40) + "x" + Repeat("</td></tr></table>", 40)},
        {"blocks in a paragraph", Repeat("<p>text<div>block</div>", 1000)},
        {"self-closed and void elements", Repeat("<p>a<br/><img src=\"x.png\"><hr>b<br>", 1000)},
        {"words up to the limit", Repeat(std::string(MaxWordLength - 1, 'w') + " ", 10)},
        {"a long text broken by lines", Repeat(std::string(MaxWordLength - 1, 'w') + "<br>", 10)},
        {"a long text in blocks", Repeat("<div>" + std::string(MaxWordLength - 1, 'w') + "</div>", 10)},
        {"comments and scripts",
         "<!-- " + Repeat("<b>", 500) + " --><script>" + Repeat("<i>", 500) + "</script>x"},
    };
    for (const TCase& c : cases)
        EXPECT_TRUE(BoundPage(c.Page) == c.Page) << c.Name;
}

TEST(BoundPage, ElementsNestedTooDeepLoseOnlyTheirTags) {
    struct TCase {
        const char* Name;
        std::string Open;
        std::string Close; // empty: left open, as sloppy pages do
    };
    const TCase cases[] = {
        {"bold", "<b>", "</b>"},
        {"fonts", "<font color=\"red\">", "</font>"},
        {"blocks", "<div>", "</div>"},
        {"quotes", "<blockquote>", "</blockquote>"},
        {"unclosed fonts", "<font size=+1>", ""},
    };
    for (const TCase& c : cases) {
        std::string page;
        for (int level = 0; level < 5000; ++level)
            page += c.Open + "x" + std::to_string(level) + " ";
        page += Repeat(c.Close, 5000) + "<i>after</i>";
        const std::string bounded = BoundPage(page);
        // The text of the deepest plain block kept is long: it is cut in blocks of its kind.
        const std::size_t cuts = c.Close.empty() ? 0 : Count(bounded, c.Close + c.Open);
        EXPECT_EQ(Count(bounded, c.Open) - cuts, MaxNesting) << c.Name;
        EXPECT_TRUE(TextOf(bounded) == TextOf(page)) << c.Name << ": the text is kept whole";
        if (c.Close.empty())
            continue; // what follows is inside them all
        EXPECT_EQ(Count(bounded, c.Close) - cuts, MaxNesting) << c.Name;
        EXPECT_NE(bounded.find("<i>after</i>"), std::string::npos)
            << c.Name << ": what follows keeps its tags";
    }
}

// The closing tag of an element dropped for its depth is dropped with it: it must not end an
// element of the same name that was kept, nor leave the kept ones unclosed.
TEST(BoundPage, TheDroppedElementsTakeTheirOwnClosingTags) {
    const std::size_t levels = MaxNesting + 100;
    const std::string page = Repeat("<b>", levels) + "deep" + Repeat("</b>", levels) + "<b>next</b>";
    const std::string bounded = BoundPage(page);
    EXPECT_TRUE(bounded == Repeat("<b>", MaxNesting) + "deep" + Repeat("</b>", MaxNesting) + "<b>next</b>");
}

// A "<" or "</" of the text before a dropped tag would make a tag of the text after it.
TEST(BoundPage, ADroppedTagJoinsNoTextIntoATag) {
    for (const std::string before : {"a <", "a </"}) {
        const std::string page = Repeat("<b>", MaxNesting) + before + "<i>b</i>" + Repeat("</b>", MaxNesting);
        const std::string bounded = BoundPage(page);
        EXPECT_NE(bounded.find(before + "<!---->b</b>"), std::string::npos) << before;
    }
}

// The longest run of text without a blank or a place to break.
std::size_t LongestRun(const std::string& page) {
    std::string text = page;
    for (std::size_t at; (at = text.find(BreakPlace)) != std::string::npos;)
        text.replace(at, BreakPlace.size(), " ");
    std::size_t longest = 0;
    std::size_t run = 0;
    for (const char c : TextOf(text)) {
        run = c == ' ' ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST(BoundPage, LongWordsGetAPlaceToBreakAndNothingElseChanges) {
    struct TCase {
        const char* Name;
        std::string Page;
        int Breaks; // -1: as many as the references allow
    };
    const std::string word(MaxWordLength, 'a');
    const TCase cases[] = {
        {"one word of five times the limit", "<p>" + Repeat(word, 5) + "</p>", 5},
        {"a word through inline tags",
         word.substr(MaxWordLength / 2) + "<b>" + word.substr(MaxWordLength / 2 - 1) + "</b>", 1},
        {"a word of Latin-1 letters", Repeat("\xE9", 3 * MaxWordLength), 3},
        {"character references", Repeat("&#1073;", MaxWordLength), -1},
        {"named references", Repeat("&amp;", 2 * MaxWordLength), -1},
    };
    for (const TCase& c : cases) {
        const std::string bounded = BoundPage(c.Page);
        if (c.Breaks >= 0) {
            EXPECT_EQ(Count(bounded, BreakPlace), static_cast<std::size_t>(c.Breaks)) << c.Name;
        }
        EXPECT_TRUE(WithoutBreakPlaces(bounded) == c.Page) << c.Name;
        EXPECT_LE(LongestRun(bounded), MaxWordLength + 10) << c.Name;
        // Never inside a reference: each break place follows a whole one or a plain character.
        for (std::size_t at = bounded.find(BreakPlace); at != std::string::npos;
             at = bounded.find(BreakPlace, at + 1)) {
            const std::size_t ampersand = bounded.rfind('&', at - 1);
            const std::size_t semicolon = bounded.rfind(';', at - 1);
            EXPECT_TRUE(ampersand == std::string::npos ||
                        (semicolon != std::string::npos && semicolon > ampersand))
                << c.Name << ": a break place inside a reference at " << at;
        }
    }
}

// The text of a script or style element is read as no markup only behind its tag: dropped, the
// tag would let its text nest deeper than any bound.
TEST(BoundPage, ScriptsAndStylesDeepInThePageKeepTheirTags) {
    for (const char* element : {"script", "style"}) {
        const std::string open = std::string("<") + element + ">";
        const std::string close = std::string("</") + element + ">";
        const std::string page = Repeat("<b>", MaxNesting) + open + Repeat("<i>", 5000) + close + "after" +
                                 Repeat("</b>", MaxNesting);
        EXPECT_TRUE(BoundPage(page) == page) << element;
    }
}

// A block dropped for its depth no longer ends a line: the words of its text and of the
// text around it run on as one, and get their places to break.
TEST(BoundPage, WordsJoinedByDroppedBlocksGetAPlaceToBreak) {
    const std::string piece(MaxWordLength * 3 / 4, 'a');
    for (const char* block : {"div", "blockquote"}) {
        const std::string open = std::string("<") + block + ">";
        const std::string page = Repeat(open, MaxNesting) + Repeat(open + piece, 4);
        const std::string bounded = BoundPage(page);
        EXPECT_EQ(Count(bounded, open), MaxNesting) << block;
        EXPECT_LE(LongestRun(bounded), MaxWordLength + 10) << block;
    }
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// The text of a block before it is cut in two, of some tags to close and open again.
std::string Words(std::size_t length) {
    const std::string verse = "Blessed is the man  that walketh not\r\nin the counsel of the ungodly, ";
    return Repeat(verse, length / verse.size() + 1);
}

// A long text in a plain block is cut before a word into blocks of the same kind, with the
// elements open in it closed before the cut and opened again after: once the cuts are taken
// out, the page is what it was.
TEST(BoundPage, LongTextInAPlainBlockIsCutBeforeAWordIntoBlocksOfTheSameKind) {
    struct TCase {
        const char* Name;
        std::string Open; // the block, and what opens inside it
        std::string Text;
        std::string Close; // what closes them
        std::string Cut;   // written at each cut
    };
    const std::string font = "<font color=\"#800000\">";
    const std::string link = "<a href=\"go kjv 19 1 1\">";
    const TCase cases[] = {
        {"a plain block", "<div>", Words(5 * MaxParagraphLength), "</div>", "</div><div>"},
        {"a centred block", "<center>", Words(5 * MaxParagraphLength), "</center>", "</center><center>"},
        {"a block that sets its alignment and colour", "<div align=\"right\" style=\"color:red\">",
         Words(5 * MaxParagraphLength), "</div>", "</div><div align=\"right\" style=\"color:red\">"},
        {"words in a font and a link", "<div>" + font + link, Words(5 * MaxParagraphLength),
         "</a></font></div>", "</a></font></div><div>" + font + link},
        {"lines of a block", "<div>", Repeat("In the beginning<br>\r\n", 5 * MaxParagraphLength / 20),
         "</div>", "</div><div>"},
        {"one long word", "<div>", std::string(5 * MaxParagraphLength, 'w'), "</div>", "</div><div>"},
    };
    for (const TCase& c : cases) {
        const std::string page = "<h1>Psalms 1</h1>" + c.Open + c.Text + c.Close + "<p>after</p>";
        const std::string bounded = WithoutBreakPlaces(BoundPage(page));
        std::string uncut;
        std::size_t cuts = 0;
        std::size_t from = 0;
        for (std::size_t at; (at = bounded.find(c.Cut, from)) != std::string::npos;
             from = at + c.Cut.size()) {
            ++cuts;
            uncut.append(bounded, from, at - from);
            const std::size_t piece = TextOf(bounded.substr(from, at - from)).size();
            EXPECT_GE(piece, MaxParagraphLength) << c.Name << ": a block of " << piece;
            EXPECT_LE(piece, MaxParagraphLength + c.Cut.size() + MaxWordLength) << c.Name;
            if (c.Text[0] != 'w') {
                EXPECT_TRUE(IsBlank(bounded[at - 1])) << c.Name << ": a cut after a word at " << at;
                EXPECT_FALSE(IsBlank(bounded[at + c.Cut.size()])) << c.Name << ": a cut before a blank";
            }
        }
        uncut.append(bounded, from);
        EXPECT_GE(cuts, 4u) << c.Name;
        EXPECT_LE(cuts, 5u) << c.Name;
        EXPECT_TRUE(uncut == page) << c.Name << ": the text, its order and its tags stay";
    }
}

// Blocks with spacing, bullets, cells or lines of their own would show a cut: their long
// text is left whole, and so is text that is in no block, or no flowing text.
TEST(BoundPage, LongTextThatACutWouldShowIsLeftWhole) {
    const std::string text = Words(5 * MaxParagraphLength);
    const std::string cases[] = {
        "<p>" + text + "</p>",
        "<ul><li>" + text + "</li></ul>",
        "<table><tr><td>" + text + "</td></tr></table>",
        "<h1>" + text + "</h1>",
        "<blockquote>" + text + "</blockquote>",
        "<pre>" + text + "</pre>",
        "<div style=\"margin-left:20px\">" + text + "</div>",
        "<div style=\"text-indent:2em\">" + text + "</div>",
        "<div class=\"verse\">" + text + "</div>",
        "<div><p>" + text + "</p></div>",
        "<div><title>" + text + "</title></div>",
        "<div><select><option>" + text + "</select></div>",
        "<b>" + text + "</b>",
    };
    for (const std::string& page : cases)
        EXPECT_TRUE(BoundPage(page) == page) << page.substr(0, 40);
}

// Each cut writes the tags open in the block again: with many or long ones it comes so much
// later that the page at most doubles.
TEST(BoundPage, ManyTagsToOpenAgainMakeCutsRarer) {
    const std::string font = "<font color=\"#800000\" face=\"" + std::string(60, 'A') + "\">";
    const std::size_t fonts = MaxNesting - 10;
    const std::string page =
        "<div>" + Repeat(font, fonts) + Words(20 * MaxParagraphLength) + Repeat("</font>", fonts) + "</div>";
    const std::string bounded = BoundPage(page);
    const std::string cut = "</font></div><div>" + font;
    const std::size_t cuts = Count(bounded, cut);
    EXPECT_GE(cuts, 1u);
    EXPECT_LE(bounded.size(), 2 * page.size());
    EXPECT_TRUE(TextOf(bounded) == TextOf(page));
}

} // namespace
} // namespace versaro
