// Strong's numbers on a chapter page: each numbered word followed by links to its entries.
#include "window/strongs_links.h"

#include <gtest/gtest.h>

#include <string>

namespace versaro {
namespace {

// Each row pairs a page with the exact HTML expected back. A number's letter picks the dictionary
// (G gives strongsgreek, H gives strongshebrew), and its digits become the chapter of book 1.
// Several numbers on one word share a single sup, with their links separated by a blank.
TEST(StrongsLinks, EachNumberedWordIsFollowedByALinkPerNumber) {
    const TStrongsDictionaries dictionaries;
    const struct {
        const char* Name;
        std::string Html;
        std::string Shown;
    } rows[] = {
        {"a Greek number", "For God so <w s=\"G25\">loved</w> the world",
         "For God so loved<sup><a href=\"go strongsgreek 1 25\">G25</a></sup> the world"},
        {"two Hebrew numbers on one word", "<w s=\"H853 H1254\">created</w>",
         "created<sup><a href=\"go strongshebrew 1 853\">H853</a> <a href=\"go strongshebrew 1 "
         "1254\">H1254</a></sup>"},
        {"several words and markup inside",
         "<i><w s=\"H1961\">was</w></i> <w s=\"G2889\">the <b>world</b></w>",
         "<i>was<sup><a href=\"go strongshebrew 1 1961\">H1961</a></sup></i> the <b>world</b><sup><a "
         "href=\"go "
         "strongsgreek 1 2889\">G2889</a></sup>"},
        {"a page without numbers is kept", "<p>1 In the beginning <a name=\"1\">x</a>",
         "<p>1 In the beginning <a name=\"1\">x</a>"},
        {"a number no entry can have", "<w s=\"G99999999999\">word</w>", "word"},
        {"a tag cut short is text", "end <w s=\"G25", "end <w s=\"G25"},
    };
    // A number too large for any entry drops the element but keeps its word, while a tag cut short
    // stays as plain text.
    for (const auto& row : rows)
        EXPECT_EQ(StrongsLinks(row.Html, dictionaries), row.Shown) << row.Name;
    // Dictionaries built from two paths put those paths in the link commands, the Greek one first,
    // in place of the default ones.
    EXPECT_EQ(StrongsLinks("<w s=\"G25\">loved</w>", {"grk", "heb"}),
              "loved<sup><a href=\"go grk 1 25\">G25</a></sup>");
}

} // namespace
} // namespace versaro
