#pragma once

#include "engine/word_finder.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The word matching of TBible::Search: one unit at a time, or every unit of a book at once.
namespace versaro {

// Where a text unit's lines lie in its book file: from the start of its first line to
// the end of its last one (line breaks between them included).
struct TUnitSpan {
    std::size_t Start = 0;
    std::size_t End = 0;
};

// Finds one word in texts: Horspool's search on pairs of bytes, its tables made once.
class TWordSearcher {
public:
    explicit TWordSearcher(const std::string& word);
    // Position of the first occurrence at or after from, or npos.
    std::size_t Find(std::string_view text, std::size_t from) const;

private:
    static std::size_t PairHash(const unsigned char* p) { return (p[0] - (std::size_t(p[-1]) << 3)) & 255; }

    std::string Word;
    std::array<std::uint8_t, 256> Shift{}; // by the hash of a window's last pair: how far it may move
    std::size_t EndShift = 1;              // the move after a window whose last pair matched in vain
};

// The words of one search under its flags, and the test of text units against them.
class TSearchMatcher {
public:
    // Splits text into words and prepares them for flags; wordCharTable maps text for whole words.
    // With strongsNumbers, a query made of Strong's numbers alone finds the units whose words
    // carry them (flags choose all or any and the order; letter case and parts of words do
    // not apply), and any other query is searched as words.
    TSearchMatcher(const std::string& text, std::uint8_t flags,
                   const std::array<unsigned char, 256>& wordCharTable, bool strongsNumbers = false);

    bool HasWords() const { return !Words.empty(); }
    // Whether the unit text, exactly as joined, matches the words.
    bool UnitMatches(const std::string& unit);
    // Whether MatchBook gives the same answers as UnitMatches for units joined with blanks:
    // true unless a word holds a blank or line break, which could match across a join.
    bool CanMatchBook() const { return BookMatchable; }
    // matched[i] := whether unit i of the book's text matches (only meaningful with CanMatchBook).
    // counts: how often each byte occurs in such text, read the first time to choose how each
    // word is looked for.
    void MatchBook(std::string_view text, const std::vector<TUnitSpan>& units,
                   const TWordFinder::TByteCounts& counts, std::vector<unsigned char>& matched);

private:
    // First position of Words[k] in text (unit as mapped) at or after from that counts, or npos.
    std::size_t Find(std::string_view text, std::size_t from, std::size_t k, std::string_view unit) const;
    // Whether the occurrence of Words[k] at raw[at] (length: the word without its frame) counts:
    // a number only where a word carries it, and no word inside a word's tags.
    bool Counts(std::string_view raw, std::size_t at, std::size_t length, std::size_t k) const;
    // Finders[k]'s first occurrence that counts, starting from from up to lastStart, or npos.
    std::size_t FindCounted(std::string_view text, std::size_t from, std::size_t lastStart,
                            std::size_t k) const;
    // First[i] := where word k first occurs in unit i, for the units that need it (npos: nowhere).
    void FirstOccurrences(std::string_view text, const std::vector<TUnitSpan>& units, std::size_t k,
                          const std::vector<unsigned char>& needed, std::size_t neededCount);
    // text through Map, framed with blanks when frame; the view is into a buffer reused each call.
    std::string_view MapText(std::string_view text, bool frame);

    std::vector<std::string> Words;
    std::vector<TWordSearcher> Searchers; // one per word, prepared once for the whole search
    bool WholeWords = false;
    bool AllWords = false;
    bool AnyOrder = false;
    bool UseMap = false;  // text is compared through Map (alphabet and/or lower case)
    bool Numbers = false; // the words are Strong's numbers, looked for in the words' elements
    // In a Bible, what the tags of the words' elements hold (their numbers' digits, the tags'
    // letters) is no text: per word, whether it could be found there, so each place is checked.
    std::vector<char> TagReach;
    bool BookMatchable = true;
    std::array<unsigned char, 256> Map{};

    // Book texts are searched without mapping them: one finder per word, and the order in which
    // the words are looked for (with all words needed, the rarest first, so that the others
    // are looked for only in the units it was found in).
    std::vector<TWordFinder> Finders;
    std::vector<std::size_t> FinderOrder;
    std::vector<char> Common; // per word: its rarest byte is common in the text (see MatchBook)
    std::vector<char> Mapped; // grows only, so refilling it costs no zeroing
    std::vector<std::size_t> First;
    std::vector<std::vector<std::size_t>> Places; // per word: First, when the order counts
    std::vector<unsigned char> Needed;
};

} // namespace versaro
