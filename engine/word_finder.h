#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace versaro {

// Finds a word in text as the text reads through a byte map (the alphabet table and/or lower
// case), without mapping the text: the places where the bytes at two of the word's places map to
// the word's characters there are found sixteen at a time, and each is then checked in full.
class TWordFinder {
public:
    using TByteCounts = std::array<std::size_t, 256>;

    // word: as mapped. wholeWord: the bytes either side must map to a blank, or be the text's edge.
    // counts: how often each byte occurs in text like the one searched, to choose the rarest places.
    TWordFinder(const std::string& word, const std::array<unsigned char, 256>& map, bool wholeWord,
                const TByteCounts& counts);

    // The start of the first occurrence starting from from up to lastStart, or npos.
    std::size_t Find(std::string_view text, std::size_t from,
                     std::size_t lastStart = std::string::npos) const;
    // Adds the start of every occurrence starting from from up to lastStart to starts, in order.
    void FindAll(std::string_view text, std::size_t from, std::size_t lastStart,
                 std::vector<std::size_t>& starts) const;
    std::size_t Size() const { return Word.size(); }
    // How many places of a text like the one counted hold the word's rarest byte: the cost of a search.
    std::size_t Rarity() const { return RareCount; }

private:
    // The bytes that map to the character at one place of the word.
    struct TPlace {
        std::size_t Offset = 0;
        std::array<bool, 256> Maps{};
        std::array<unsigned char, 4> Bytes{}; // the first four, the last repeated to fill the rest
        int ByteCount = 0;
#if defined(__SSE2__)
        __m128i Wide[4]; // Bytes, each in all sixteen lanes
#endif
    };

    // Calls found(start) for each occurrence in turn until it returns true; gives that start, or npos.
    template <class F>
    std::size_t Scan(std::string_view text, std::size_t from, std::size_t lastStart, F&& found) const;
    template <class F>
    std::size_t ScanBytewise(const unsigned char* text, std::size_t size, std::size_t from, std::size_t last,
                             F& found) const;
    // Compares sixteen places at once, against one byte a place, two or four (Bytes holds the rest).
    template <int N, class F>
    std::size_t ScanBlockwise(const unsigned char* text, std::size_t size, std::size_t from, std::size_t last,
                              F& found) const;
    bool Matches(const unsigned char* text, std::size_t size, std::size_t start) const;

    std::string Word;
    std::array<unsigned char, 256> Map{};
    bool WholeWord = false;
    bool Never = false;    // no byte maps to one of its characters
    int BytesCompared = 0; // per place (1, 2 or 4), sixteen places at once; 0: place by place
    TPlace First, Second;
    std::size_t RareCount = 0;
};

} // namespace versaro
