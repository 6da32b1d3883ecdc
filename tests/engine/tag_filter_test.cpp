/*
 * Checks FilterTags against a table of cases, a few single cases and a literal reference run on
 * random texts; BreaksAsBlanks gets its own table. FilterTags drops bracketed tags that the filter
 * string does not hold, and shows brackets around non-tag text as entities. ReferenceFilterTags
 * splits the text into text and tag pieces by the smallest non-blank byte after each '<'. It then
 * keeps a tag only when its lowered form (default mode) or its lowered first word (custom mode)
 * occurs in the filter. The random tests compare every output with that reference, so a rule
 * changed in one must be changed in both.
 */
#include "engine/ansi_case.h"
#include "engine/bible.h"
#include "engine/string_procs.h"
#include "engine/tag_filter.h"

#include "module_fixture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace versaro {
namespace {

using test::Ansi;

// One row of the table; Name is streamed after a failing comparison so the row can be found.
struct TFilterCase {
    const char* Name;
    std::string Text;
    std::string Filter;
    std::string Expected;
};

// WithFont differs from DefaultHtmlFilter, so filters built from it run in custom mode, where only
// a tag's first word is looked up.
const std::string Default = DefaultHtmlFilter;
const std::string WithFont = Default + "<font></font>";

TEST(TagFilter, Table) {
    const std::vector<TFilterCase> cases = {
        {"empty text", "", Default, ""},
        {"plain text stays", "In the beginning", Default, "In the beginning"},
        {"bold kept, paragraph removed", "<p><b>God</b> said", Default, "<b>God</b> said"},
        {"empty filter removes every tag", "<p><b>God</b> said", "", "God said"},
        {"upper-case tag compared in lower case", "<B>x</B>", Default, "<B>x</B>"},
        {"headings kept", "<h4>Chapter 1</h4>", Default, "<h4>Chapter 1</h4>"},
        {"tag with attributes removed in default mode", "<b class=x>y</b>", Default, "y</b>"},
        {"line break and anchor removed", "a<br>b<a name=\"3\">c</a>", Default, "abc"},
        {"custom filter keeps font with attributes", "<font color=red>x</font>", WithFont,
         "<font color=red>x</font>"},
        {"custom filter compares the first word only", "<p class=x>y</p><b>z</b>", WithFont, "y<b>z</b>"},
        {"custom filter still keeps default tags", "<i>x</i>", WithFont, "<i>x</i>"},
        {"cyrillic word in brackets becomes visible", Ansi("<Господь> сказал"), Default,
         Ansi("&lt;Господь&gt; сказал")},
        {"blanks do not count as tag characters", Ansi("< Бог >"), Default, Ansi("&lt; Бог &gt;")},
        {"empty brackets become visible", "a<>b", Default, "a&lt;&gt;b"},
        {"unclosed bracket stays as plain text", "a<b c", Default, "a<b c"},
        {"closing bracket without opening closes text so far", "a > b", Default, " b"},
        {"closing bracket without opening after cyrillic", Ansi("абв>г"), Default, Ansi("&lt;бв&gt;г")},
        {"lone closing bracket", ">x", Default, "&lt;&gt;x"},
        {"removed tag spanning a line break joins lines", "one<p\r\nclass=x>\r\ntwo\r\n", Default,
         "one\r\ntwo\r\n"},
        {"line break counts as a tag character", Ansi("<\r\nслово>"), Default, ""},
        {"digit counts as a tag character", "<1>", Default, ""},
        {"the elements of words with Strong's numbers removed, their words kept",
         "<w s=\"H7225\">beginning</w> <w s=\"H430 H1254\">God</w>", Default, "beginning God"},
        {"a tag of the filter's bytes that it does not hold removed", "<hi>x</ih>", Default, "x"},
        {"an upper-case tag of a filter written in capitals removed", "<P>x", "<P>", "x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilterTags(c.Text, c.Filter), c.Expected) << c.Name;
}

TEST(TagFilter, DefaultModeOnlyForTheExactDefaultFilter) {
    // With one more character the filter is custom, so "<b" (the first word) is looked up.
    EXPECT_EQ(FilterTags("<b class=x>y", Default + " "), "<b class=x>y");
    // In default mode the whole tag "<b class=x>", lowered, is looked up; the filter does not hold
    // it, so the tag goes and only "y" stays.
    EXPECT_EQ(FilterTags("<b class=x>y", Default), "y");
}

TEST(TagFilter, CyrillicTagLowerCasedByWindows1251) {
    // A custom filter naming a tag with Cyrillic small letters keeps it written in capitals.
    std::string filter = Ansi("<xтег>");
    // The custom filter drops "<y>", while "<xТЕГ>" is lowered by AnsiLowerCase to the filter's
    // own bytes and so is kept.
    EXPECT_EQ(FilterTags(Ansi("<y><xТЕГ>"), filter), Ansi("<xТЕГ>"));
}

// BreaksAsBlanks turns each br, p, div, li or h4 tag, opening or closing, with or without
// attributes, into one blank. It leaves every other tag and any unclosed tag as it was; two such
// tags in a row give two blanks, as in "one  two".
TEST(BreaksAsBlanks, TagsThatEndALineKeepTheWordsApart) {
    struct {
        const char* Name;
        std::string Html;
        std::string Text;
    } const rows[] = {
        {"a line break", "ag-ah'-pay<br>from G25;<BR/>love", "ag-ah'-pay from G25; love"},
        {"a paragraph opened and closed", "one</p><p class=\"x\">two", "one  two"},
        {"blocks and list items", "a<div>b</div><li>c<h4>d</h4>", "a b  c d "},
        {"a break with attributes", "a<br clear=\"all\">b", "a b"},
        {"other tags stay for the filter", "<b>bold</b> <a href=\"go x 1 1\">G25</a><i>x</i>",
         "<b>bold</b> <a href=\"go x 1 1\">G25</a><i>x</i>"},
        {"a longer name is another tag", "<pre>x</pre><brace>", "<pre>x</pre><brace>"},
        {"an unclosed tag stays", "a<br", "a<br"},
        {"a bracket that is text", "3 < 4 <p", "3 < 4 <p"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(BreaksAsBlanks(row.Html), row.Text) << row.Name;
}

// The tag filter's steps written out literally, character by character: the reference for FilterTags.
std::string ReferenceFilterTags(const std::string& text, const std::string& filter) {
    if (text.empty())
        return "";
    // Only a filter equal byte for byte to the default compares whole tags; any other, even one
    // with a trailing blank, compares first words.
    const bool defaultMode = filter == DefaultHtmlFilter;
    // The text split into pieces in order; the bool marks a piece as a tag, which the filter may
    // drop, while text pieces are always kept.
    std::vector<std::pair<std::string, bool>> pieces; // text, is tag
    std::string acc;
    // m is the smallest non-blank byte seen since the last bracket; 256 is above every byte, so
    // "<>" keeps it and is shown rather than treated as a tag.
    int m = 256;
    for (char c : text) {
        if (c == '<') {
            pieces.push_back({acc, false});
            acc = "<";
            m = 256;
        } else if (c == '>') {
            acc += '>';
            // A piece whose smallest byte is above 122 is shown with its brackets as entities, as
            // the Cyrillic words in the Ansi text are. A letter, digit or line break makes it a
            // tag, so "a > b" turns "a >" into a tag that the default filter drops, leaving " b".
            // The first byte is dropped as if it were the '<', so "абв>" gives "&lt;бв&gt;" and a
            // lone ">" gives "&lt;&gt;".
            if (m > 122)
                pieces.push_back(
                    {"&lt;" + (acc.size() > 2 ? acc.substr(1, acc.size() - 2) : "") + "&gt;", false});
            else
                pieces.push_back({acc, true});
            acc.clear();
            m = 256;
        } else {
            acc += c;
            // Blanks are left out of the minimum, so "< Бог >" stays visible; tabs, CR and LF are
            // counted.
            if (c != ' ' && static_cast<unsigned char>(c) < m)
                m = static_cast<unsigned char>(c);
        }
    }
    // Text after the last '>' is kept as text even when it starts with '<', so "a<b c" comes back
    // whole.
    pieces.push_back({acc, false});
    std::string result;
    for (const auto& [piece, isTag] : pieces) {
        // Each piece is lowered with AnsiLowerCase before the substring search, so "<B>" matches
        // the default filter, but the filter is not lowered: with the filter "<P>", "<P>" is
        // looked up as "<p>" and dropped. An empty filter holds no non-empty piece, so every tag
        // goes.
        if (!isTag || filter.find(AnsiLowerCase(defaultMode ? piece : FirstWord(piece))) != std::string::npos)
            result += piece;
    }
    return result;
}

TEST(TagFilter, AgreesWithLiteralStepsOnRandomTexts) {
    // A fixed seed makes a failing text repeat on every run; ASSERT_EQ stops at the first mismatch
    // and prints its text.
    std::mt19937 random(99);
    // The parts mix brackets, blanks, tabs, CR LF, a zero byte, digits and high bytes, so pieces
    // fall on both sides of the 122 bound.
    const std::vector<std::string> parts = {"<",    ">",    " ", "b", "B",    "/",    "i",
                                            "h1",   "font", "p", "=", "\r\n", "\xC0", "\xE0",
                                            "\xFF", "\t",   "x", "z", "{",    "1",    std::string(1, '\0')};
    const std::vector<std::string> filters = {Default, WithFont, "", "<P>", " <b "};
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        for (int n = static_cast<int>(random() % 30); n > 0; --n)
            text += parts[random() % parts.size()];
        const std::string& filter = filters[random() % filters.size()];
        ASSERT_EQ(FilterTags(text, filter), ReferenceFilterTags(text, filter)) << "text '" << text << "'";
    }
}

// Words with Strong's numbers, whole and broken, among other tags: what the filter drops at
// once agrees with the steps written out.
TEST(TagFilter, StrongsElementsAgreeWithLiteralStepsOnRandomTexts) {
    // Attribute values quoting '>' or '<' make the literal steps end or start a tag inside the
    // quotes, so a tag dropped whole must agree with those splits; upper-case "<W S=" and lone
    // brackets break the words up further.
    std::mt19937 random(41);
    const std::vector<std::string> parts = {"<w s=\"G25\">",
                                            "<w s=\"H430 H1254\">",
                                            "</w>",
                                            "<w s=\"",
                                            "\">",
                                            "loved",
                                            "<",
                                            ">",
                                            " ",
                                            "<b>",
                                            "</b>",
                                            "<w s=\"a>b\">",
                                            "<w s=\"x<y\">",
                                            "<W S=\"G1\">",
                                            "\xC0"};
    const std::vector<std::string> filters = {Default, WithFont, "<w>", ""};
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        for (int n = static_cast<int>(random() % 20); n > 0; --n)
            text += parts[random() % parts.size()];
        const std::string& filter = filters[random() % filters.size()];
        ASSERT_EQ(FilterTags(text, filter), ReferenceFilterTags(text, filter)) << "text '" << text << "'";
    }
}

} // namespace
} // namespace versaro
