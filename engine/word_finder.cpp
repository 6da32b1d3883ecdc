/*
 * Finds a word in raw text as if each byte had gone through the map, without mapping the text
 * itself. The constructor works out, for each place of the word, which bytes map to its character.
 * It picks two places, preferring those with at most four such bytes and then the rarest by the
 * counts, and prepares their bytes for vector compares. Find and FindAll both run Scan, which
 * picks a scan by BytesCompared. A start where both chosen places hold a fitting byte is confirmed
 * by Matches and handed to the caller's callback; the scan stops once the callback returns true.
 * ScanBlockwise tries 32-byte AVX2 blocks when the processor has them, then 16-byte SSE2 blocks,
 * and checks the tail byte by byte.
 */
#include "engine/word_finder.h"

#include <algorithm>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Processors that have them compare thirty-two places at once, chosen when the program runs.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VERSARO_WIDE_SCAN 1
#include <immintrin.h>
#endif

namespace versaro {

namespace {

#if defined(__SSE2__)
// The bytes of one place of a word, each in all sixteen lanes, held in registers.
template <int N> struct TWide {
    // Copies only the first N broadcast registers. Bytes repeats its last byte, so a place with
    // three bytes compared as four still accepts only its own bytes.
    explicit TWide(const __m128i (&bytes)[4]) {
        for (int i = 0; i < N; ++i)
            Byte[i] = bytes[i];
    }
    // A lane is set where the byte is one of them.
    __m128i AnyOf(__m128i bytes) const {
        // N is the larger byte count of the two places. A place with fewer bytes then holds
        // repeats, which change nothing in the OR.
        if constexpr (N == 1)
            return _mm_cmpeq_epi8(bytes, Byte[0]);
        __m128i found = _mm_or_si128(_mm_cmpeq_epi8(bytes, Byte[0]), _mm_cmpeq_epi8(bytes, Byte[1]));
        if constexpr (N == 4)
            found = _mm_or_si128(
                found, _mm_or_si128(_mm_cmpeq_epi8(bytes, Byte[2]), _mm_cmpeq_epi8(bytes, Byte[3])));
        return found;
    }
    __m128i Byte[N];
};
#endif

#if defined(VERSARO_WIDE_SCAN)
// The static is set on the first call only, so the processor is asked once per run.
bool WideScanAvailable() {
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}

// The target attribute allows AVX2 instructions in a file built without them, so this may run only
// after WideScanAvailable has returned true.
template <int N>
__attribute__((target("avx2"))) inline __m256i AnyOf32(__m256i bytes, const __m256i (&wanted)[N]) {
    if constexpr (N == 1)
        return _mm256_cmpeq_epi8(bytes, wanted[0]);
    __m256i found = _mm256_or_si256(_mm256_cmpeq_epi8(bytes, wanted[0]), _mm256_cmpeq_epi8(bytes, wanted[1]));
    if constexpr (N == 4)
        found = _mm256_or_si256(
            found, _mm256_or_si256(_mm256_cmpeq_epi8(bytes, wanted[2]), _mm256_cmpeq_epi8(bytes, wanted[3])));
    return found;
}

// The starts from block on where the bytes at atFirst and atSecond are among their N bytes,
// thirty-two at a time while whole blocks fit before blocksEnd: check(start) for each until it
// returns true, giving that start. Otherwise npos, block left where the blocks ended (past
// last when a start beyond it was met).
template <int N, class Check>
__attribute__((target("avx2"))) std::size_t
ScanWide(const unsigned char* atFirst, const unsigned char* atSecond,
         const std::array<unsigned char, 4>& firstBytes, const std::array<unsigned char, 4>& secondBytes,
         std::size_t& block, std::size_t blocksEnd, std::size_t last, Check& check) {
    __m256i first[N], second[N];
    for (int i = 0; i < N; ++i) {
        first[i] = _mm256_set1_epi8(static_cast<char>(firstBytes[static_cast<std::size_t>(i)]));
        second[i] = _mm256_set1_epi8(static_cast<char>(secondBytes[static_cast<std::size_t>(i)]));
    }
    // Each pass tests the starts block to block+31. The caller's blocksEnd keeps every 32-byte
    // load inside the text.
    for (; block < blocksEnd; block += 32) {
        const __m256i both = _mm256_and_si256(
            AnyOf32<N>(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(atFirst + block)), first),
            AnyOf32<N>(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(atSecond + block)), second));
        // Clearing the lowest set bit each time visits the lanes, and so the starts, in rising
        // order.
        for (auto mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(both)); mask != 0;
             mask &= mask - 1) {
            const std::size_t start = block + static_cast<std::size_t>(__builtin_ctz(mask));
            // A block can reach past last. The first start beyond it ends the scan, and block
            // becomes last+1 so the caller knows nothing is left. For example, last=40, block=32
            // and lane 10 give start 42, so block becomes 41.
            if (start > last) {
                block = last + 1;
                return std::string::npos;
            }
            if (check(start))
                return start;
        }
    }
    return std::string::npos;
}
#endif

} // namespace

// For each place, all 256 bytes are tried. The bytes that map to the word's character there are
// marked in Maps and counted, only the first four are kept in Bytes, and their counts are summed
// into that place's frequency.
TWordFinder::TWordFinder(const std::string& word, const std::array<unsigned char, 256>& map, bool wholeWord,
                         const TByteCounts& counts)
    : Word(word), Map(map), WholeWord(wholeWord) {
    // An empty word is never found.
    if (Word.empty()) {
        Never = true;
        return;
    }
    std::vector<TPlace> places(Word.size());
    std::vector<std::size_t> frequency(Word.size());
    for (std::size_t j = 0; j < Word.size(); ++j) {
        TPlace& place = places[j];
        place.Offset = j;
        for (int c = 0; c < 256; ++c) {
            if (Map[c] != static_cast<unsigned char>(Word[j]))
                continue;
            place.Maps[c] = true;
            if (place.ByteCount < 4)
                place.Bytes[place.ByteCount] = static_cast<unsigned char>(c);
            ++place.ByteCount;
            frequency[j] += counts[c];
        }
        if (place.ByteCount == 0) {
            Never = true; // no byte reads as this character
            return;
        }
        // The free slots repeat the last byte. For example, bytes {'a','A'} become
        // {'a','A','A','A'}.
        for (int i = std::min(place.ByteCount, 4); i < 4; ++i)
            place.Bytes[i] = place.Bytes[i - 1];
#if defined(__SSE2__)
        for (std::size_t i = 0; i < 4; ++i)
            place.Wide[i] = _mm_set1_epi8(static_cast<char>(place.Bytes[i]));
#endif
    }
    // The two rarest places, those of at most four bytes first (they are compared sixteen at a time).
    std::vector<std::size_t> order(Word.size());
    for (std::size_t j = 0; j < order.size(); ++j)
        order[j] = j;
    // Places with at most four bytes come first, then places by rising frequency. The sort is
    // stable, so ties keep word order. For "ab", if both places have two bytes and 'a' bytes occur
    // 500 times but 'b' bytes 20, then First is place 1.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const bool fewA = places[a].ByteCount <= 4, fewB = places[b].ByteCount <= 4;
        return fewA != fewB ? fewA : frequency[a] < frequency[b];
    });
    First = places[order[0]];
    // A one-character word tests its single place twice.
    Second = places[order.size() > 1 ? order[1] : order[0]];
    RareCount = frequency[order[0]];
#if defined(__SSE2__)
    // A byte count of 1 gives 1, 2 gives 2, and 3 or 4 give 4. More than 4 in either place gives
    // 0, the bytewise scan, as does a build without SSE2, where this is never set.
    const int most = std::max(First.ByteCount, Second.ByteCount);
    BytesCompared = most == 1 ? 1 : most <= 2 ? 2 : most <= 4 ? 4 : 0;
#endif
}

std::size_t TWordFinder::Find(std::string_view text, std::size_t from, std::size_t lastStart) const {
    return Scan(text, from, lastStart, [](std::size_t) { return true; });
}

void TWordFinder::FindAll(std::string_view text, std::size_t from, std::size_t lastStart,
                          std::vector<std::size_t>& starts) const {
    // Returning false keeps the scan going, so every start is collected and Scan's result is
    // ignored.
    Scan(text, from, lastStart, [&starts](std::size_t start) {
        starts.push_back(start);
        return false;
    });
}

template <class F>
std::size_t TWordFinder::Scan(std::string_view text, std::size_t from, std::size_t lastStart,
                              F&& found) const {
    const std::size_t size = text.size();
    if (Never || Word.size() > size)
        return std::string::npos;
    // A start past size minus the word's length would run off the text. For example, text of 10
    // bytes and a word of 3 give last at most 7.
    const std::size_t last = std::min(lastStart, size - Word.size());
    if (from > last)
        return std::string::npos;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    if (BytesCompared == 1)
        return ScanBlockwise<1>(bytes, size, from, last, found);
    if (BytesCompared == 2)
        return ScanBlockwise<2>(bytes, size, from, last, found);
    if (BytesCompared == 4)
        return ScanBlockwise<4>(bytes, size, from, last, found);
    return ScanBytewise(bytes, size, from, last, found);
}

// Called for every candidate place: kept inside the scanning loops.
[[gnu::always_inline]] inline bool TWordFinder::Matches(const unsigned char* text, std::size_t size,
                                                        std::size_t start) const {
    // Every byte is mapped and compared. For a whole word, both neighbours must map to a blank or
    // lie past the text's edge. For example, "cat" in "a cat." needs '.' to map to a blank.
    const std::size_t length = Word.size();
    for (std::size_t j = 0; j < length; ++j)
        if (Map[text[start + j]] != static_cast<unsigned char>(Word[j]))
            return false;
    return !WholeWord || ((start == 0 || Map[text[start - 1]] == ' ') &&
                          (start + length == size || Map[text[start + length]] == ' '));
}

template <class F>
std::size_t TWordFinder::ScanBytewise(const unsigned char* text, std::size_t size, std::size_t from,
                                      std::size_t last, F& found) const {
    // The two cheap table tests at the chosen places come before the full match.
    for (std::size_t start = from; start <= last; ++start)
        if (First.Maps[text[start + First.Offset]] && Second.Maps[text[start + Second.Offset]] &&
            Matches(text, size, start) && found(start))
            return start;
    return std::string::npos;
}

template <int N, class F>
std::size_t TWordFinder::ScanBlockwise(const unsigned char* text, std::size_t size, std::size_t from,
                                       std::size_t last, F& found) const {
    // block starts at from, not at an aligned address, which is why every load is an unaligned
    // one.
    std::size_t block = from;
    // The loads must stay inside the text; the starts after the last whole block go bytewise.
    const std::size_t reach = std::max(First.Offset, Second.Offset);
#if defined(VERSARO_WIDE_SCAN)
    if (WideScanAvailable()) {
        auto check = [&](std::size_t start) { return Matches(text, size, start) && found(start); };
        // A 32-byte load at a place's offset reads up to block+reach+31, which must stay below
        // size. With size 100 and reach 2, blocksEnd is at most 67. A text shorter than reach+32
        // gets no wide blocks.
        const std::size_t blocksEnd = std::min(last + 1, size >= reach + 32 ? size - reach - 32 + 1 : 0);
        const std::size_t start = ScanWide<N>(text + First.Offset, text + Second.Offset, First.Bytes,
                                              Second.Bytes, block, blocksEnd, last, check);
        // A found start, or block past last, means everything is done. Otherwise the SSE2 blocks
        // go on from where the wide blocks ended.
        if (start != std::string::npos || block > last)
            return start;
    }
#endif
#if defined(__SSE2__)
    const TWide<N> first(First.Wide), second(Second.Wide);
    const unsigned char* atFirst = text + First.Offset;
    const unsigned char* atSecond = text + Second.Offset;
    // Lanes set where a word may start: both places hold one of their bytes.
    const auto candidates = [&](std::size_t at) {
        return _mm_and_si128(first.AnyOf(_mm_loadu_si128(reinterpret_cast<const __m128i*>(atFirst + at))),
                             second.AnyOf(_mm_loadu_si128(reinterpret_cast<const __m128i*>(atSecond + at))));
    };
    // The same bound as for the wide blocks, for 16-byte loads.
    const std::size_t blocksEnd = std::min(last + 1, size >= reach + 16 ? size - reach - 16 + 1 : 0);
    while (block < blocksEnd) {
        std::uint64_t mask = 0;
        std::size_t step = 16;
        // Four blocks are taken only while the fourth block's start, block+48, is still below
        // blocksEnd, so its loads stay in bounds.
        if (block + 48 < blocksEnd) {
            // Four blocks at once, tested together: most hold no candidate.
            const __m128i a = candidates(block), b = candidates(block + 16), c = candidates(block + 32),
                          d = candidates(block + 48);
            step = 64;
            // One test skips all 64 starts when none is a candidate. Otherwise the four masks are
            // joined into 64 bits, with lanes still in start order.
            if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d))) != 0)
                mask = static_cast<std::uint64_t>(_mm_movemask_epi8(a) & 0xFFFF) |
                       static_cast<std::uint64_t>(_mm_movemask_epi8(b) & 0xFFFF) << 16 |
                       static_cast<std::uint64_t>(_mm_movemask_epi8(c) & 0xFFFF) << 32 |
                       static_cast<std::uint64_t>(_mm_movemask_epi8(d) & 0xFFFF) << 48;
        } else {
            mask = static_cast<std::uint64_t>(_mm_movemask_epi8(candidates(block)) & 0xFFFF);
        }
        for (; mask != 0; mask &= mask - 1) {
            const std::size_t start = block + static_cast<std::size_t>(__builtin_ctzll(mask));
            // Lanes rise in order, so the first start past last means no later one can count.
            if (start > last)
                return std::string::npos;
            if (Matches(text, size, start) && found(start))
                return start;
        }
        block += step;
    }
#endif
    // Starts left after the last whole block are checked byte by byte. block past last means all
    // starts were covered.
    return block > last ? std::string::npos : ScanBytewise(text, size, block, last, found);
}

} // namespace versaro
