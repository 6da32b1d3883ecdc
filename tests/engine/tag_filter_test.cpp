#include "engine/bible.h"
#include "engine/string_procs.h"

#include "module_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace versaro {
namespace {

using test::Ansi;

struct TFilterCase {
    const char* Name;
    std::string Text;
    std::string Filter;
    std::string Expected;
};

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
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilterTags(c.Text, c.Filter), c.Expected) << c.Name;
}

TEST(TagFilter, DefaultModeOnlyForTheExactDefaultFilter) {
    // With one more character the filter is custom, so "<b" (the first word) is looked up.
    EXPECT_EQ(FilterTags("<b class=x>y", Default + " "), "<b class=x>y");
    EXPECT_EQ(FilterTags("<b class=x>y", Default), "y");
}

TEST(TagFilter, CyrillicTagLowerCasedByWindows1251) {
    // A custom filter naming a tag with Cyrillic small letters keeps it written in capitals.
    std::string filter = Ansi("<xтег>");
    EXPECT_EQ(FilterTags(Ansi("<y><xТЕГ>"), filter), Ansi("<xТЕГ>"));
}

} // namespace
} // namespace versaro
