/*
 * Finds where a book's signs start by testing each sign's two rarest bytes at many starts at once,
 * then comparing the whole sign only where both stand. The constructor picks those bytes from byte
 * counts. FindAll lets ScanBlocks run the 32-wide scan (when the processor has AVX2) and then the
 * 16-wide scan over whole blocks. It checks the remaining starts up to last one by one. Each stage
 * starts where the one before stopped, so every start is checked once and places stay in the order
 * of their starts.
 */
#include "engine/sign_finder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VERSARO_WIDE_SIGNS 1
#include <immintrin.h>
#endif

namespace versaro {

namespace {

// The four anchors of two signs (one sign given twice when there is one), as the block scans read them.
struct TFourAnchors {
    // Anchors 0 and 1 belong to the first sign, 2 and 3 to the second; a start is a candidate when
    // both bytes of either pair match.
    std::size_t Offset[4];
    unsigned char Byte[4];
};

#if defined(VERSARO_WIDE_SIGNS)
bool WideSignsAvailable() {
    // The processor is asked only once; the static keeps the answer for later calls.
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}

// Blocks of thirty-two places from block while whole blocks fit before blocksEnd; calls
// check(start) for each candidate up to last. Gives where the blocks ended. The anchors are
// held in registers, written out one by one so that nothing goes through memory.
template <class F>
__attribute__((target("avx2"))) std::size_t ScanWide(const unsigned char* text, const TFourAnchors& a,
                                                     std::size_t block, std::size_t blocksEnd,
                                                     std::size_t last, F& check) {
    const __m256i b0 = _mm256_set1_epi8(static_cast<char>(a.Byte[0]));
    const __m256i b1 = _mm256_set1_epi8(static_cast<char>(a.Byte[1]));
    const __m256i b2 = _mm256_set1_epi8(static_cast<char>(a.Byte[2]));
    const __m256i b3 = _mm256_set1_epi8(static_cast<char>(a.Byte[3]));
    const unsigned char* at0 = text + a.Offset[0];
    const unsigned char* at1 = text + a.Offset[1];
    const unsigned char* at2 = text + a.Offset[2];
    const unsigned char* at3 = text + a.Offset[3];
    // The blocks that hold candidates are noted first and checked after: a call inside the
    // scanning loop would make the registers above be read back from memory for every block.
    constexpr int noted = 64;
    // A slot is overwritten until a block's mask is nonzero, since count only moves past blocks
    // that hold a candidate.
    std::size_t blocks[noted];
    std::uint32_t masks[noted];
    while (block < blocksEnd) {
        int count = 0;
        for (; block < blocksEnd && count < noted; block += 32) {
            const __m256i first = _mm256_and_si256(
                _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at0 + block)), b0),
                _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at1 + block)), b1));
            const __m256i second = _mm256_and_si256(
                _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at2 + block)), b2),
                _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at3 + block)), b3));
            const auto mask =
                static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_or_si256(first, second)));
            blocks[count] = block;
            masks[count] = mask;
            // After this loop, at most 64 blocks with candidates wait to be checked before
            // scanning goes on.
            count += mask != 0;
        }
        for (int i = 0; i < count; ++i)
            for (std::uint32_t mask = masks[i]; mask != 0; mask &= mask - 1) {
                // Bits are taken lowest first, so the starts within a block come in ascending
                // order.
                const std::size_t start = blocks[i] + static_cast<std::size_t>(__builtin_ctz(mask));
                if (start > last)
                    return last + 1;
                check(start);
            }
    }
    return block;
}
#endif

#if defined(__SSE2__)
template <class F>
std::size_t ScanNarrow(const unsigned char* text, const TFourAnchors& a, std::size_t block,
                       std::size_t blocksEnd, std::size_t last, F& check) {
    const __m128i b0 = _mm_set1_epi8(static_cast<char>(a.Byte[0]));
    const __m128i b1 = _mm_set1_epi8(static_cast<char>(a.Byte[1]));
    const __m128i b2 = _mm_set1_epi8(static_cast<char>(a.Byte[2]));
    const __m128i b3 = _mm_set1_epi8(static_cast<char>(a.Byte[3]));
    const auto load = [text](std::size_t at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
    };
    for (; block < blocksEnd; block += 16) {
        const __m128i first = _mm_and_si128(_mm_cmpeq_epi8(load(block + a.Offset[0]), b0),
                                            _mm_cmpeq_epi8(load(block + a.Offset[1]), b1));
        const __m128i second = _mm_and_si128(_mm_cmpeq_epi8(load(block + a.Offset[2]), b2),
                                             _mm_cmpeq_epi8(load(block + a.Offset[3]), b3));
        const __m128i both = _mm_or_si128(first, second);
        // When both signs' anchors match at one start, they set the same bit once; Check then
        // tests every sign, so no place is added twice.
        for (auto mask = static_cast<std::uint32_t>(_mm_movemask_epi8(both)); mask != 0; mask &= mask - 1) {
            const std::size_t start = block + static_cast<std::size_t>(__builtin_ctz(mask));
            if (start > last)
                return last + 1;
            check(start);
        }
    }
    return block;
}
#endif

} // namespace

TSignFinder::TSignFinder(const std::vector<std::string>& signs, const TWordFinder::TByteCounts& counts) {
    for (const std::string& text : signs) {
        // Empty signs and any sign after the second are passed over, so Signs may hold fewer
        // entries than were given.
        if (text.empty() || Signs.size() == MaxSigns)
            continue;
        // The two rarest places of the sign; a sign of one byte is known by it twice.
        std::vector<std::size_t> order(text.size());
        for (std::size_t j = 0; j < order.size(); ++j)
            order[j] = j;
        // The stable sort keeps earlier positions first among bytes of equal count; for "ab" with
        // 'b' rarer, the order is 1, 0.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return counts[static_cast<unsigned char>(text[a])] < counts[static_cast<unsigned char>(text[b])];
        });
        TSign sign{text, {}};
        for (std::size_t i = 0; i < 2; ++i) {
            // For a one-byte sign, order.size() - 1 is 0, so both anchors are offset 0.
            const std::size_t offset = order[std::min(i, order.size() - 1)];
            sign.Anchors[i] = TAnchor{offset, static_cast<unsigned char>(text[offset])};
            // Reach bounds how far past a start the scans load; blocksEnd relies on it.
            Reach = std::max(Reach, offset);
        }
        Signs.push_back(sign);
    }
}

void TSignFinder::Check(std::string_view text, std::size_t start, std::vector<TSignPlace>& places) const {
    for (std::size_t k = 0; k < Signs.size(); ++k) {
        const std::string& sign = Signs[k].Text;
        // This holds because start <= last <= text.size() - 1, so text.size() - start is at least
        // 1 and cannot wrap.
        if (sign.size() <= text.size() - start &&
            std::memcmp(text.data() + start, sign.data(), sign.size()) == 0)
            places.push_back(TSignPlace{start, k});
    }
}

std::size_t TSignFinder::ScanBlocks(std::string_view text, std::size_t block, std::size_t last,
                                    std::vector<TSignPlace>& places) const {
    TFourAnchors a{};
    for (std::size_t i = 0; i < 4; ++i) {
        // With one sign, i / 2 = 1 is clamped to sign 0, so its pair is tested twice and the mask
        // is unchanged.
        const TAnchor& anchor = Signs[std::min(i / 2, Signs.size() - 1)].Anchors[i % 2];
        a.Offset[i] = anchor.Offset;
        a.Byte[i] = anchor.Byte;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    auto check = [&](std::size_t start) { Check(text, start, places); };
    // The loads must stay inside the text.
    const auto blocksEnd = [&](std::size_t width) {
        // A block at b loads up to b + Reach + width - 1. For a text of 100 bytes, Reach 3 and
        // width 16, blocks start below 82, so the last load reaches byte 98.
        return std::min(last + 1, text.size() >= Reach + width ? text.size() - Reach - width + 1 : 0);
    };
#if defined(VERSARO_WIDE_SIGNS)
    if (WideSignsAvailable())
        block = ScanWide(bytes, a, block, blocksEnd(32), last, check);
#endif
#if defined(__SSE2__)
    // The narrow scan takes over from the block where the wide one stopped, covering a tail
    // shorter than 32 places.
    block = ScanNarrow(bytes, a, block, blocksEnd(16), last, check);
#endif
    return block;
}

void TSignFinder::FindAll(std::string_view text, std::size_t from, std::size_t last,
                          std::vector<TSignPlace>& places) const {
    if (Signs.empty() || text.empty())
        return;
    // Clamping keeps the byte-by-byte loop and Check inside the text, whatever last the caller
    // passes.
    last = std::min(last, text.size() - 1);
    std::size_t start = ScanBlocks(text, from, last, places);
    // These are the starts too close to the end for a whole block; without SSE2 this loop covers
    // every start from from.
    for (; start <= last; ++start)
        Check(text, start, places);
}

} // namespace versaro
