#pragma once

#include <string>
#include <string_view>

// The head of an entry of the Strong's dictionaries, for a short look without opening it.
// An entry starts with its headword and its transliteration, both in bold, then its lines,
// "<br>" between them:
//     <p><b>ἀγαπάω</b> A)GAPA/W <b>agapáō</b> <i>ag-ap-ah'-o</i><br>perhaps from ...<br>to love ...
namespace versaro {

struct TStrongsEntrySummary {
    std::string Headword;
    std::string Transliteration;
    std::string FirstLine; // the first line after the two, without markup
};

// The parts of an entry's text (in its module's code page; references such as "&#7936;" stay).
TStrongsEntrySummary SummariseStrongsEntry(std::string_view entry);

} // namespace versaro
