#pragma once

#include "engine/word_finder.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace versaro {

// An occurrence of a sign: where it starts, and which sign it is (its index in the list given).
struct TSignPlace {
    std::size_t Start = 0;
    std::size_t Sign = 0;
};

// Finds the places of a book's signs (the chapter sign and the verse sign) in one pass over the
// text: each sign is known by its two rarest bytes, and the places where either sign's two bytes
// stand are found thirty-two (or sixteen) at a time, then checked in full. The text is read
// once however many signs there are, so a book whose words carry markup of their own costs one
// look at each byte for its signs.
class TSignFinder {
public:
    static constexpr std::size_t MaxSigns = 2;

    // signs: at most MaxSigns, none empty. counts: how often each byte occurs in text like
    // the one searched, to choose each sign's rarest bytes.
    TSignFinder(const std::vector<std::string>& signs, const TWordFinder::TByteCounts& counts);

    // Adds to places every occurrence that starts from from up to last and ends inside text,
    // in the order of their starts; at one start in the order of the signs.
    void FindAll(std::string_view text, std::size_t from, std::size_t last,
                 std::vector<TSignPlace>& places) const;

private:
    // A byte of a sign and its place in the sign.
    struct TAnchor {
        std::size_t Offset = 0;
        unsigned char Byte = 0;
    };
    struct TSign {
        std::string Text;
        std::array<TAnchor, 2> Anchors;
    };

    // The occurrences starting at start, checked in full.
    void Check(std::string_view text, std::size_t start, std::vector<TSignPlace>& places) const;
    // From block on, a block of places at a time while whole blocks fit; gives where it stopped.
    std::size_t ScanBlocks(std::string_view text, std::size_t block, std::size_t last,
                           std::vector<TSignPlace>& places) const;

    std::vector<TSign> Signs;
    std::size_t Reach = 0; // the farthest anchor from a sign's start
};

} // namespace versaro
