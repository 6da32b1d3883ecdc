#pragma once

#include <string>
#include <string_view>
#include <vector>

// Strong's numbers shown on a chapter page: after each word that carries them, small links
// to the numbers' entries in the dictionaries.
namespace versaro {

// The folders of the dictionaries the links open: entry N of each is its chapter N.
struct TStrongsDictionaries {
    std::string Greek = "strongsgreek";
    std::string Hebrew = "strongshebrew";
    std::string NumberedBible = "kjv"; // the Bible an entry's page finds the number's verses in
};

// The link of an entry's page that finds the number's verses in a Bible: "search kjv G25".
inline constexpr std::string_view SearchLinkVerb = "search ";

// html with each word's element (<w s="G25">loved</w>) turned into its words followed by a
// link per number ("loved<sup><a href="go strongsgreek 1 25">G25</a></sup>"); the rest of
// the text is kept as it is. An element whose tag is cut short is left as text.
std::string StrongsLinks(std::string_view html, const TStrongsDictionaries& dictionaries);

// Appends html to out with each word's element turned into its words, between "<*>" and
// "</*>" when the element lists one of numbers (normal form), as they are otherwise.
void MarkStrongsWords(std::string_view html, const std::vector<std::string>& numbers, std::string& out);

// html with each word's element turned into its words followed by its numbers in brackets,
// for plain text: "loved [G25]", "world [G2889 G3588]".
std::string StrongsAsText(std::string_view html);

// Whether a link's command opens an entry of one of the dictionaries.
bool IsStrongsEntryLink(const std::string& command, const TStrongsDictionaries& dictionaries);

// The number whose entry a link's command opens ("go strongsgreek 1 25" -> "G25"); empty
// when it opens none.
std::string EntryLinkNumber(const std::string& command, const TStrongsDictionaries& dictionaries);

} // namespace versaro
