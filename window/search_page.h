#pragma once

#include "engine/bible.h"

#include <ctime>
#include <string>
#include <variant>
#include <vector>

// The rules of a search from the window, without widgets: which books a range of the
// range list means, the flags of the option boxes and the lines of the results page.
namespace versaro {

// A Bible holding both Testaments: its range list has the Testament groups.
bool IsFullBible(const TBible& bible);

// The language keys of the group ranges at the head of the range list, in list order.
std::vector<std::string> SearchGroupKeys(const TBible& bible);

// The books of the range list's item index for the open module; empty for an index
// the list does not have.
TBookSet SearchBookSet(const TBible& bible, int index);

// The option boxes of the search panel as they were when a search started.
struct TSearchOptions {
    bool AnyWord = false;    // CBAll
    bool InOrder = false;    // CBPhrase
    bool WholeWords = false; // CBParts
    bool MatchCase = false;  // CBCase
    bool Headers = true;     // CBDisplayOptions

    // The engine's flags: a checked box clears its bit.
    std::uint8_t Flags() const;
};

// What a search was started with: the page it ends in describes these, whatever the
// reader changes in the panel while the engine reads.
struct TSearchRequest {
    std::string Query;     // the query without its one-letter words, in the module's code page
    std::string RangeText; // the range list's item, in the module's code page
    TSearchOptions Options;
    int Limit = 0;             // hits after which the search stops; 0 for none
    int LastBook = 0;          // the book the engine reported last
    bool LimitReached = false; // it stopped at Limit hits, not at the reader's word
};

// The forms of the query's words that the results page marks: with matchCase each word
// as typed; otherwise its capitalised, lower-case and upper-case forms, in that order.
// The query is in the charset's code page, with references for the letters it cannot hold.
std::vector<std::string> MarkedForms(const std::string& query, bool matchCase, int charset);

// Whether the module writes letters outside ASCII as numeric references ("&#7936;") in
// one of the books: only such a module can hold a letter its code page cannot.
bool WritesLettersAsReferences(const TBible& bible, const TBookSet& books);

// A hit as the hit list keeps it: "BOOK CHAPTER VERSE TEXT".
std::string HitEntry(int book, int chapter, int verse, const std::string& text);

// The results page line of a hit entry: a link to the verse named by the book's first
// short name, chapter and verse, then the verse text (filtered when the module is,
// without its leading verse number) with the marked forms between "<*>" and "</*>".
// With wholeWords a form is marked only where the search matched it: made of the module's
// word characters (its Alphabet), with none of them right before or after it.
std::string HitLine(const std::string& entry, const TBible& bible, const std::vector<std::string>& forms,
                    bool wholeWords = false);

// A language text with its "%s" and "%d" placeholders filled in order ("%%" is a "%").
// A placeholder without an argument of its kind, or one of another kind, throws
// TEngineError naming the text: the language file does not fit its use.
using TFormatArgument = std::variant<std::string, int>;
std::string FormatLanguageText(const std::string& pattern, const std::vector<TFormatArgument>& arguments);

// A results page file in folder named by the time of day, "hh_nn_ss.htm"; when a page of
// that name exists already (two searches in one second), "hh_nn_ss_2.htm", "_3" and so on,
// so that an earlier page that the history or a tab still names is never replaced.
std::string ResultsFileName(const std::string& folder, const std::tm& time);

} // namespace versaro
