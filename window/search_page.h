#pragma once

#include "engine/bible.h"

#include <array>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>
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

// The topical index, whose topics list verses: a paragraph of it that names no verse (a
// topic's name, a "See ..." line) is no place of its own, and a search of it does not list it.
inline constexpr std::string_view TopicalIndexFolder = "nave";

// Whether a hit in the module of that folder is listed on the results page.
bool IsListedHit(const std::string& folder, std::string_view text);

// A hit as the hit list keeps it: "BOOK CHAPTER VERSE TEXT".
std::string HitEntry(int book, int chapter, int verse, const std::string& text);

// The hits of a search as the engine reports them. Their texts lie end to end in a few
// large blocks that never move: a search of tens of thousands of hits makes no string
// per hit and copies no text twice.
class TSearchHits {
public:
    struct THit {
        int Book = 0;
        int Chapter = 0;
        int Verse = 0;
        std::string_view Text; // in one of the blocks
    };

    TSearchHits() = default;
    // The texts stay where they are: a moved list is left empty, not pointing into them.
    TSearchHits(TSearchHits&& other) noexcept;
    TSearchHits& operator=(TSearchHits&& other) noexcept;

    void Add(int book, int chapter, int verse, std::string_view text);
    // Forgets the hits and gives their memory back.
    void Clear();
    std::size_t Size() const { return Hits.size(); }
    bool Empty() const { return Hits.empty(); }
    const THit& operator[](std::size_t index) const { return Hits[index]; }
    // The bytes of all the texts together.
    std::size_t TextBytes() const { return Bytes; }
    // The hit as the hit list writes it: "BOOK CHAPTER VERSE TEXT".
    std::string Entry(std::size_t index) const;

private:
    std::vector<THit> Hits;
    struct TFreeBlock {
        void operator()(char* block) const;
    };
    std::vector<std::unique_ptr<char[], TFreeBlock>> Blocks;
    char* Free = nullptr; // the room left in the last block
    std::size_t FreeSize = 0;
    std::size_t Bytes = 0;
};

// Found words and memos are written between these marks; ColourFoundForms turns them into
// the colour the reader chose.
inline constexpr std::string_view FoundMarkOpen = "<*>";
inline constexpr std::string_view FoundMarkClose = "</*>";

// A module's word characters (its WordCharTable): each maps to itself, every other byte to a blank.
using TWordChars = std::array<unsigned char, 256>;

// Marks the forms of the query's words in verse texts: each match, the first form that
// matches at a place, goes between "<*>" and "</*>". Only text is marked: never a word
// inside a tag, nor a part of a character reference ("&#7936;", "&amp;"), which counts as
// one letter. Without wholeWordChars a form is marked inside longer words too; with them
// only where a whole-word search matched it: made of word characters, with none of them
// right before or after it (the edge of a text between tags counts as none).
//
// A marker of Strong's numbers marks instead the words whose elements list one of them
// (<w s="G25">loved</w>); it wants the texts with those elements kept.
class TFoundMarker {
public:
    explicit TFoundMarker(std::vector<std::string> forms, const TWordChars* wholeWordChars = nullptr);
    // numbers: in normal form ("G25").
    static TFoundMarker OfStrongsNumbers(std::vector<std::string> numbers);
    bool MarksStrongsNumbers() const { return !StrongsNumbers.empty(); }
    // Appends html to out with the forms marked.
    void Mark(std::string_view html, std::string& out) const;

private:
    void MarkPlainText(std::string_view text, std::string& out) const;
    const std::string* FormAt(std::string_view text, std::size_t at, const std::vector<char>& inside) const;

    std::vector<std::string> Forms;
    const TWordChars* WholeWordChars; // null: parts of words are marked too
    std::vector<std::string> StrongsNumbers;
    std::array<bool, 256> Starts{};   // the first bytes of the forms
    mutable std::vector<char> Inside; // room reused from text to text
};

// What a results page takes from the module searched, copied, so that the page can be
// built on a thread of its own while the window opens another module. Made of a module
// wherever a page is built of it.
struct TResultsModule {
    TResultsModule(const TBible& bible);

    std::string ShortPath;
    std::string BibleName;
    bool Bible = false;
    bool Filtered = false;
    std::string Filter; // its HTMLFilter
    TWordChars WordChars{};
    std::array<std::string, MaxBooks + 1> FirstShortName;
};

// Appends the results page line of a hit to out, without a line end: a link to the verse
// named by the book's first short name, chapter and verse, then the verse text (filtered
// when the module is, without its leading verse number) with the found forms marked.
// work is room the line is made in, reused from hit to hit.
void AppendHitLine(std::string& out, int book, int chapter, int verse, std::string_view text,
                   const TResultsModule& module, const TFoundMarker& marker, std::string& work);

// The results page line of a hit entry ("BOOK CHAPTER VERSE TEXT"), as AppendHitLine
// writes it with the marked forms given; with wholeWords only whole words of the module.
std::string HitLine(const std::string& entry, const TResultsModule& module,
                    const std::vector<std::string>& forms, bool wholeWords = false);

// A results page as written, its found forms between "<*>" and "</*>", turned into the
// page the viewer is given: each found form in a font of colour ("#" and six hexadecimal
// digits). The page is changed in place, in the room it has in reserve when it has enough.
void ColourFoundForms(std::string& page, const std::string& colour);

// The language texts of a results page, in the code page of the module searched.
struct TResultsTexts {
    std::string Title;        // %s: the query
    std::string Headers;      // %s: the module's name, %s: the range
    std::string LimitReached; // %d: the hit limit
    std::string Interrupted;
    std::string Options;
    // Per option AnyWord, InOrder, WholeWords, MatchCase: [0] unchecked text, [1] checked text.
    std::array<std::array<std::string, 2>, 4> OptionTexts;
    std::string Results; // %d: the verses found
};

// A results page: its title, and the page as written, CR LF after each line, the found
// forms between the marks.
struct TResultsPage {
    std::string Title;
    std::string Bytes;
};

// The results page of a search of a module: a title, the headers when asked for (the module,
// the range, how the search ended, the options), the count, then a line per hit. interrupted:
// the reader stopped it before its end. The head is made at once (a language text that does
// not fit its use throws TEngineError there); the hit lines when a page is asked for, so that
// the page of the first hits can be shown while the whole one is built elsewhere.
class TResultsPageBuilder {
public:
    TResultsPageBuilder(const TSearchRequest& request, int found, bool interrupted, TResultsModule module,
                        const TResultsTexts& texts, int charset);
    // The marker looks at the builder's own copy of the module's word characters.
    TResultsPageBuilder(const TResultsPageBuilder&) = delete;
    TResultsPageBuilder& operator=(const TResultsPageBuilder&) = delete;

    // The page with the first count hits; with all of them, the page as written.
    TResultsPage Page(const TSearchHits& hits, std::size_t count) const;

private:
    TResultsModule Module;
    std::string Title;
    std::string Head; // the lines before the hits
    TFoundMarker Marker;
};

TResultsPage BuildResultsPage(const TSearchRequest& request, const TSearchHits& hits, int found,
                              bool interrupted, const TResultsModule& module, const TResultsTexts& texts,
                              int charset);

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
