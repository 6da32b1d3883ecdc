// Reading a page as a run of uniform lines: which lines belong to the run, what they show
// and which stretches are links, colours, bold or italics.
#include "platform/line_page.h"

#include <gtest/gtest.h>

#include <string>

namespace versaro {
namespace {

// A page of count copies of line between a heading and a closing break run.
std::string PageOf(const std::string& line, int count = MinPageLines) {
    std::string page = "<title>T<h1>T</h1>\r\nFound: 1<br><br>\r\n";
    for (int i = 0; i < count; ++i)
        page += line + "\r\n";
    return page + "<BR><BR>\r\n";
}

TEST(LinePage, UniformLinesAndTheLinesThatBreakTheRun) {
    struct {
        const char* Line;
        bool Uniform;
        const char* Shown;
    } const rows[] = {
        {"<a href=\"go kjv 1 1 1\">Gen1:1</a> In the beginning<BR>", true, "Gen1:1 In the beginning"},
        {"<A HREF='go kjv 1 1 1'>Gen1:1</A>  two   spaces <br>", true, "Gen1:1 two spaces"},
        {"<a href=\"go\">G</a> <font color=\"#FF0000\">the</font>n <b>bold</b> <i>it</i><BR>", true,
         "G then bold it"},
        {"<a href=\"go\">G</a> fish &amp; chips &lt;x&gt; &#1040;&nbsp;b<BR>", true,
         "G fish & chips <x> \u0410\u00A0b"},
        {"<a href=\"go\">G</a> <font color=FF0000>old colour</font><BR>", true, "G old colour"},
        {"<a href=\"go\">G</a> text<BR> ", true, "G text"},
        {"<a href=\"go\">G</a> no break", false, ""},
        {"<a href=\"go\">G</a> text<BR>more", false, ""},
        {"<a href=\"go\">G</a> <sup>1</sup> text<BR>", false, ""},
        {"<a href=\"go\">G</a> <font color=\"#FF0000\">open<BR>", false, ""},
        {"<a href=\"go\">G</a> &unknown; entity<BR>", false, ""},
        {"<a name=\"5\">G</a> anchor<BR>", false, ""},
        {"text first <a href=\"go\">G</a><BR>", false, ""},
        {"<a href=\"go\">G</a> <a href=\"x\">two links</a><BR>", false, ""},
        {"<a href=\"go\">G<BR>", false, ""},
        {"<a href=\"go\" class=\"x\">G</a> text<BR>", false, ""},
    };
    for (const auto& row : rows) {
        // A line that only looks uniform from its ends is shown from its HTML.
        const auto page = ReadLinePage(PageOf(row.Line), 1252);
        const TPageLine* line = page ? page->Line(0) : nullptr;
        ASSERT_EQ(line != nullptr, row.Uniform) << row.Line;
        if (line) {
            EXPECT_EQ(page->Count(), MinPageLines) << row.Line;
            EXPECT_EQ(line->Text, QString::fromUtf8(row.Shown)) << row.Line;
        }
    }
}

TEST(LinePage, SpansCarryTheLinkTextColoursAndStyles) {
    const auto page = ReadLinePage(
        PageOf(
            "<a href=\"go kjv 1 2 3 &amp; x\">Gen2:3</a> a <font color=\"#00FF00\">green <b>bold</b></font> "
            "<i>it</i><BR>"),
        1252);
    ASSERT_TRUE(page && page->Line(0));
    const TPageLine& line = *page->Line(0);
    ASSERT_EQ(line.Text, "Gen2:3 a green bold it");
    ASSERT_EQ(line.Spans.size(), 4u);
    EXPECT_EQ(line.Spans[0].Start, 0);
    EXPECT_EQ(line.Spans[0].Length, 6);
    EXPECT_EQ(line.Spans[0].Href, "go kjv 1 2 3 & x");
    EXPECT_EQ(line.Text.mid(line.Spans[1].Start, line.Spans[1].Length), "green");
    EXPECT_EQ(line.Spans[1].Colour, QColor(0, 255, 0));
    EXPECT_FALSE(line.Spans[1].Bold);
    EXPECT_EQ(line.Text.mid(line.Spans[2].Start, line.Spans[2].Length), "bold");
    EXPECT_TRUE(line.Spans[2].Bold);
    EXPECT_EQ(line.Spans[2].Colour, QColor(0, 255, 0));
    EXPECT_EQ(line.Text.mid(line.Spans[3].Start, line.Spans[3].Length), "it");
    EXPECT_TRUE(line.Spans[3].Italic);
    EXPECT_FALSE(line.Spans[3].Colour.isValid());
}

TEST(LinePage, HeadTailAndSourcePlacesOfTheRun) {
    const std::string line = "<a href=\"go\">G</a> \xE0<BR>"; // a Cyrillic letter in Windows-1251
    const std::string page = PageOf(line);
    const auto read = ReadLinePage(page, 204);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Head, "<title>T<h1>T</h1>\r\nFound: 1<br><br>\r\n");
    EXPECT_EQ(read->Tail, "<BR><BR>\r\n");
    ASSERT_TRUE(read->Line(0));
    EXPECT_EQ(read->Line(0)->Text, QString::fromUtf8("G \u0430"));
    EXPECT_EQ(read->SourceStart(0), static_cast<int>(read->Head.size()));
    EXPECT_EQ(read->SourceStart(1), static_cast<int>(read->Head.size() + line.size() + 2));
    // A line with other markup keeps its HTML for the document that shows it.
    std::string odd = page;
    odd.insert(odd.find("<BR>", read->Head.size()), "<sup>1</sup>");
    const auto withOdd = ReadLinePage(odd, 204);
    ASSERT_TRUE(withOdd);
    EXPECT_EQ(withOdd->Line(0), nullptr);
    EXPECT_TRUE(withOdd->LineHtml(0).contains(QString::fromUtf8("<sup>1</sup>")))
        << withOdd->LineHtml(0).toStdString();
    EXPECT_TRUE(withOdd->Line(1));
}

TEST(LinePage, ShortRunsAndLongSurroundingsAreNoPageOfLines) {
    const std::string line = "<a href=\"go\">G</a> text<BR>";
    EXPECT_FALSE(ReadLinePage(PageOf(line, MinPageLines - 1), 1252));
    EXPECT_TRUE(ReadLinePage(PageOf(line, MinPageLines), 1252));
    // A line that breaks the run in its middle leaves two runs too short.
    std::string broken = PageOf(line, MinPageLines);
    broken.insert(broken.find("<a href", broken.size() / 2), "<p>a paragraph\r\n");
    EXPECT_FALSE(ReadLinePage(broken, 1252));
    // A long page of other text before the run is laid out as a document.
    std::string preamble;
    for (int i = 0; i < 60; ++i)
        preamble += "<p>paragraph\r\n";
    EXPECT_FALSE(ReadLinePage(preamble + PageOf(line), 1252));
    EXPECT_FALSE(ReadLinePage("", 1252));
}

} // namespace
} // namespace versaro
