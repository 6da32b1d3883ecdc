/*
 * Checks TranslateLegacyMarkup, which rewrites old page markup into HTML that Qt renders as
 * intended and lists the page's named anchors. The rewrite cases are table-driven: each
 * TRewriteCase pairs a page with the exact HTML expected, and each instance of the parameterised
 * test is named after its row. Further tests check the anchor list and its offsets, that every
 * text byte survives, and that pages with tens of thousands of anchors or unclosed elements are
 * handled. MaxNesting from page_bounds.h bounds the nesting kept.
 */
#include "platform/legacy_markup.h"
#include "platform/page_bounds.h"

#include <gtest/gtest.h>

namespace versaro {
namespace {

struct TRewriteCase {
    const char* Name;
    std::string Page;
    std::string Expected;
};

// gtest calls this to print a parameter; printing only the name keeps failure output short rather
// than dumping the whole page.
void PrintTo(const TRewriteCase& row, std::ostream* out) {
    *out << row.Name;
}

// Returns text repeated times times; zero or a negative count gives an empty string.
std::string Repeat(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// Rules the rows pin down: <BR> splits text into <div> blocks, and the open inline elements are
// repeated in each block. Bare named anchors are closed at once, and their own closing tags are
// dropped. Hex colours get a #. Text in tables, pre, comments and scripts passes unchanged. The
// last line of a <p> gets margin-bottom:12px. Text inside 13 nested <b> elements is not split,
// only closed.
const TRewriteCase RewriteCases[] = {
    {"UnclosedTitleEndsAtTheHeading", "<title>Search<h1>Search</h1>", "<title>Search</title><h1>Search</h1>"},
    {"ClosedTitleStays", "<title>Search</title><h1>Search</h1>", "<title>Search</title><h1>Search</h1>"},
    {"TitleOpenAtTheEndIsClosed", "<TITLE>Search", "<TITLE>Search</title>"},
    {"FontNameBecomesFace", "<font name=\"Arial\">x</font>", "<div><font face=\"Arial\">x</font></div>"},
    {"FaceWinsOverName", "<font name=A face=B>x</font>", "<div><font face=\"B\">x</font></div>"},
    {"HexColourGetsItsHash", "<font color=FF0000>x</font>", "<div><font color=\"#FF0000\">x</font></div>"},
    {"BodyColoursGetTheirHash", "<body bgcolor=DEEFF7 text=000080>",
     "<body bgcolor=\"#DEEFF7\" text=\"#000080\">"},
    {"NamedColourStaysAsWritten", "<font color=red>x</font>", "<div><font color=red>x</font></div>"},
    {"BareNamedAnchorIsClosedAtOnce", "<a name=\"3\">verse", "<div><a name=\"3\"></a>verse</div>"},
    {"CloseOfBareAnchorIsDropped", "<a name=1>x</a>y", "<div><a name=\"1\"></a>xy</div>"},
    {"LinkInsideOpenLinkEndsIt", "<a href=a>x<a href=b>y", "<div><a href=a>x</a><a href=b>y</a></div>"},
    {"BreakLinesBecomeBlocks", "a<BR>b<br>c", "<div>a</div><div>b</div><div>c</div>"},
    {"OpenInlineElementsGoOnInTheNextLine", "<font size=+1>a<BR>b</font>",
     "<div><font size=+1>a</font></div><div><font size=+1>b</font></div>"},
    {"EmptyLinesStayInTheirBlock", "a<BR><BR>b", "<div>a<BR></div><div>b</div>"},
    {"TrailingBreaksStay", "a<BR><BR><BR>", "<div>a<BR><BR><BR></div>"},
    {"TextAfterHeadingStartsItsOwnBlock", "<h1>T</h1>\r\n<font size=+1>\r\none</font>",
     "<h1>T</h1><div><font size=+1>\r\none</font></div>"},
    {"TableCellsAreLeftAlone", "<table><tr><td>a<BR>b</td></tr></table>",
     "<table><tr><td>a<BR>b</td></tr></table>"},
    {"PreformattedTextIsLeftAlone", "<pre>a<BR>b</pre>", "<pre>a<BR>b</pre>"},
    {"ParagraphKeepsItsSpaceBelow", "<p>a<BR>b</p>c",
     "<p><div>a</div><div style=\"margin-bottom:12px\">b</div></p><div>c</div>"},
    {"DeepNestingIsLeftAlone", Repeat("<b>", 13) + "a<BR>b",
     "<div>" + Repeat("<b>", 13) + "a<BR>b" + Repeat("</b>", 13) + "</div>"},
    {"CommentsAndScriptsPassThrough", "<!-- a<BR>b --><script>if (a<b) f();</script>",
     "<!-- a<BR>b --><script>if (a<b) f();</script>"},
    {"LessThanSignInTextIsText", "1 < 2<BR>3", "<div>1 < 2</div><div>3</div>"},
    {"AnchorsInARowGoBeforeTheirText", "<a name=1>\r\n<a name=2><b>x",
     "<div><a name=\"1\"></a>\r\n<a name=\"2\"></a><b>x</b></div>"},
    {"AnchorsInARowBeforeABlockStayOutOfLines", "<a name=1><a name=2><h1>T</h1>x",
     "<a name=\"1\"></a><a name=\"2\"></a><h1>T</h1><div>x</div>"},
    {"CloseFindsTheLatestOpenElementOfItsName", "<b>a<i>b<b>c</b>d<BR>e",
     "<div><b>a<i>b<b>c</b>d</i></b></div><div><b><i>e</i></b></div>"},
    {"CloseOfElementOpenedOutsideEndsTheBlock", "<b>a<p>b</b>c",
     "<div><b>a</b></div><b><p><div style=\"margin-bottom:12px\">b</div></b><div>c</div>"},
};

class RewriteTest : public testing::TestWithParam<TRewriteCase> {};

TEST_P(RewriteTest, GivesMarkupQtRendersAsIntended) {
    EXPECT_EQ(TranslateLegacyMarkup(GetParam().Page).Html, GetParam().Expected);
}

// The lambda names each instance after its row, so a failure reads as
// LegacyMarkup/RewriteTest.GivesMarkupQtRendersAsIntended/FontNameBecomesFace.
INSTANTIATE_TEST_SUITE_P(LegacyMarkup, RewriteTest, testing::ValuesIn(RewriteCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(LegacyMarkup, ListsNamedAnchorsWithTheirEndInTheOriginal) {
    const std::string page = "<h1>x</h1><a name=\"1\">one <a name='2'>two <a href=\"go\" NAME=3>three</a>";
    const auto anchors = TranslateLegacyMarkup(page).Anchors;
    ASSERT_EQ(anchors.size(), 3u);
    const char* tags[] = {"<a name=\"1\">", "<a name='2'>", "<a href=\"go\" NAME=3>"};
    for (size_t i = 0; i < anchors.size(); ++i) {
        EXPECT_EQ(anchors[i].Name, std::to_string(i + 1));
        // End is the offset just after the anchor's tag in the input, not in the output.
        // "<h1>x</h1>" is 10 characters and <a name="1"> is 12, so End is 22. Names are found
        // quoted with " or ', unquoted, and as NAME.
        EXPECT_EQ(anchors[i].End, page.find(tags[i]) + std::string(tags[i]).size());
    }
}

// The bytes outside ASCII and the &nbsp; reference must each reach the output unchanged, as whole
// substrings.
TEST(LegacyMarkup, KeepsEveryCharacterOfTheText) {
    const std::string page =
        "<h1>\xC1\xFB\xF2\xE8\xE5 1</h1><a name=\"1\">\xC2 \xED\xE0\xF7\xE0\xEB\xE5<BR>&nbsp;x";
    const std::string html = TranslateLegacyMarkup(page).Html;
    for (const char* text : {"\xC1\xFB\xF2\xE8\xE5 1", "\xC2 \xED\xE0\xF7\xE0\xEB\xE5", "&nbsp;x"})
        EXPECT_NE(html.find(text), std::string::npos) << text;
}

// Pages of many anchors or many unclosed elements are read in one pass: each of these would
// take minutes if every tag looked through the ones after it.
TEST(LegacyMarkup, ManyAnchorsInARowAreEachClosed) {
    // 40000 anchors with nothing between them must each be closed. The first starts at offset 5,
    // right after the opening <div>. The output ends with the last anchor and the text inside that
    // one block: 20 + 4 + 6 = 30 characters.
    std::string page;
    for (int i = 1; i <= 40000; ++i)
        page += "<a name=\"" + std::to_string(i) + "\">";
    const TViewerPage result = TranslateLegacyMarkup(page + "text");
    ASSERT_EQ(result.Anchors.size(), 40000u);
    EXPECT_EQ(result.Anchors.back().Name, "40000");
    EXPECT_EQ(result.Html.find("<a name=\"1\"></a><a name=\"2\"></a>"), 5u);
    EXPECT_EQ(result.Html.substr(result.Html.size() - 30), "<a name=\"40000\"></a>text</div>");
}

TEST(LegacyMarkup, ManyUnclosedElementsWithBreaksAreLeftAsWritten) {
    // Each of the 40000 lines opens a <b> that is never closed, so the nesting grows with every
    // line.
    const std::string page = Repeat("<b>x<br>\r\n", 40000);
    const std::string html = TranslateLegacyMarkup(page).Html;
    // Lines are made while few elements are open, then the rest stays as it was written, up
    // to the nesting Qt reads in time; deeper, only the text and the breaks stay.
    EXPECT_NE(html.find(Repeat("<b>x<br>\r\n", MaxNesting - 20)), std::string::npos);
    EXPECT_NE(html.find(Repeat("x<br>\r\n", 1000)), std::string::npos);
    // The one long block they make is cut in blocks between the lines, never inside one.
    auto count = [&](const std::string& part) {
        std::size_t found = 0;
        for (std::size_t at = html.find(part); at != std::string::npos; at = html.find(part, at + 1))
            ++found;
        return found;
    };
    EXPECT_GT(count("</b></div><div><b>"), 20u);
    // Equal counts show every <br> is still preceded by x and followed by its line end, so no
    // break was moved or lost.
    EXPECT_EQ(count("x<br>\r\n"), count("<br>"));
    EXPECT_GT(count("<br>"), 39900u);
    // The output ends by closing the last kept <b> and its block.
    EXPECT_EQ(html.substr(html.size() - 10), "</b></div>");
}

} // namespace
} // namespace versaro
