#pragma once

#include <string>
#include <vector>

namespace versaro {

// A Bible read from its source: reduced verse texts (UTF-8, HTML-escaped, <i> allowed).
struct TBookText {
    std::string OsisName; // "Gen", "1Cor", "Tob"
    std::string FullName; // in the module's language
    std::vector<std::string> Abbreviations;
    // Chapter c at index c-1, verse v at index v-1; an empty text is a verse without text.
    std::vector<std::vector<std::string>> Chapters;

    // The book has at least one verse with text.
    bool HasText() const;
};

struct TBibleText {
    std::string Description;      // the module's full title
    std::string Abbreviation;     // its short title
    std::string Language;         // "en", "es"
    std::string Source;           // the SWORD module it was made from
    std::vector<TBookText> Books; // in the source's order
};

} // namespace versaro
