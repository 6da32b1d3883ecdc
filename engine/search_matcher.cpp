#include "engine/search_matcher.h"

#include "engine/ansi_case.h"
#include "engine/bible.h"
#include "engine/string_procs.h"

#include <algorithm>
#include <cstring>

namespace versaro {

TWordSearcher::TWordSearcher(const std::string& word) : Word(word) {
    const std::size_t length = Word.size();
    if (length < 3 || length > 256)
        return; // searched with memchr or memmem instead
    const auto* w = reinterpret_cast<const unsigned char*>(Word.data());
    const std::size_t last = length - 1;
    // Shift[h] is the end position of the last pair hashing to h, pairs ending before the
    // last byte; 0 means no pair of the word hashes to h, so the window moves by a whole step.
    for (std::size_t i = 1; i < last; ++i)
        Shift[PairHash(w + i)] = static_cast<std::uint8_t>(i);
    EndShift = last - Shift[PairHash(w + last)];
    Shift[PairHash(w + last)] = static_cast<std::uint8_t>(last);
}

std::size_t TWordSearcher::Find(std::string_view text, std::size_t from) const {
    const std::size_t length = Word.size();
    if (from > text.size() || text.size() - from < length)
        return std::string::npos;
    const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
    const auto* w = reinterpret_cast<const unsigned char*>(Word.data());
    const void* found = nullptr;
    if (length == 1) {
        found = std::memchr(begin + from, w[0], text.size() - from);
    } else if (length == 2 || length > 256) {
        found = ::memmem(begin + from, text.size() - from, w, length);
    } else {
        const std::size_t last = length - 1;
        const unsigned char* p = begin + from;
        const unsigned char* end = begin + text.size() - length; // the last window start
        while (p <= end) {
            // Step by whole windows while the window's last pair occurs nowhere in the word.
            std::size_t shift;
            do {
                p += last;
                shift = Shift[PairHash(p)];
            } while (shift == 0 && p <= end);
            p -= shift; // align that pair with its place in the word
            if (shift < last)
                continue;
            if (std::memcmp(p, w, length) == 0)
                return static_cast<std::size_t>(p - begin);
            p += EndShift;
        }
        return std::string::npos;
    }
    return found ? static_cast<std::size_t>(static_cast<const unsigned char*>(found) - begin)
                 : std::string::npos;
}

TSearchMatcher::TSearchMatcher(const std::string& text, std::uint8_t flags,
                               const std::array<unsigned char, 256>& wordCharTable)
    : WholeWords((flags & sfParts) == 0), AllWords((flags & sfAllWords) != 0),
      AnyOrder((flags & sfAnyOrder) != 0) {
    const bool ignoreCase = (flags & sfIgnoreCase) != 0;
    std::string rest = text;
    std::string word;
    while (!rest.empty()) {
        CutFirstWord(rest, word);
        // A blank or line break inside a word could match where two lines are joined.
        if (word.find_first_of(" \r\n") != std::string::npos)
            BookMatchable = false;
        if (WholeWords)
            word = ' ' + word + ' ';
        Words.push_back(ignoreCase ? AnsiLowerCase(word) : word);
    }
    for (const std::string& w : Words)
        Searchers.emplace_back(w);

    // Whole words read the text through WordCharTable first, then lower-case it.
    UseMap = WholeWords || ignoreCase;
    const unsigned char* lower = AnsiLowerTable();
    for (int c = 0; c < 256; ++c) {
        unsigned char mapped = WholeWords ? wordCharTable[c] : static_cast<unsigned char>(c);
        Map[c] = ignoreCase ? lower[mapped] : mapped;
    }
    // In a book file, line breaks stand where the units have joining blanks.
    if (WholeWords && (Map['\r'] != ' ' || Map['\n'] != ' '))
        BookMatchable = false;
}

std::size_t TSearchMatcher::Find(std::string_view text, std::size_t from, std::size_t k) const {
    return Searchers[k].Find(text, from);
}

std::string_view TSearchMatcher::MapText(std::string_view text, bool frame) {
    if (!UseMap)
        return text;
    const std::size_t offset = frame ? 1 : 0;
    const std::size_t size = text.size() + 2 * offset;
    if (Mapped.size() < size)
        Mapped.resize(size);
    char* out = Mapped.data();
    if (frame)
        out[0] = out[size - 1] = ' ';
    // Locals, so the stores through out need not reload the table or the length.
    const unsigned char* map = Map.data();
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t count = text.size();
    out += offset;
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const unsigned char a = map[in[i]], b = map[in[i + 1]], c = map[in[i + 2]], d = map[in[i + 3]];
        out[i] = static_cast<char>(a);
        out[i + 1] = static_cast<char>(b);
        out[i + 2] = static_cast<char>(c);
        out[i + 3] = static_cast<char>(d);
    }
    for (; i < count; ++i)
        out[i] = static_cast<char>(map[in[i]]);
    return std::string_view(Mapped.data(), size);
}

bool TSearchMatcher::UnitMatches(const std::string& unit) {
    std::string_view t = MapText(unit, WholeWords);
    if (!AllWords) {
        for (std::size_t k = 0; k < Words.size(); ++k)
            if (Find(t, 0, k) != std::string::npos)
                return true;
        return false;
    }
    std::size_t last = 0;
    for (std::size_t k = 0; k < Words.size(); ++k) {
        std::size_t position = Find(t, 0, k);
        if (position == std::string::npos || (!AnyOrder && position < last))
            return false;
        last = position;
    }
    return true;
}

bool TSearchMatcher::MakeRawPlans(std::string_view file) {
    std::array<std::size_t, 256> counts{};
    for (unsigned char c : file)
        ++counts[c];
    constexpr std::size_t MaxBytes = 4; // a letter has two forms; more would cost more than mapping
    for (const std::string& word : Words) {
        TRawPlan plan;
        plan.Core = WholeWords ? word.substr(1, word.size() - 2) : word;
        std::size_t best = std::string::npos;
        bool possible = true;
        for (std::size_t j = 0; j < plan.Core.size() && possible; ++j) {
            std::vector<unsigned char> bytes;
            std::size_t count = 0;
            for (int c = 0; c < 256; ++c) {
                if (Map[c] == static_cast<unsigned char>(plan.Core[j])) {
                    bytes.push_back(static_cast<unsigned char>(c));
                    count += counts[c];
                }
            }
            possible = !bytes.empty();
            if (possible && bytes.size() <= MaxBytes && (best == std::string::npos || count < best)) {
                best = count;
                plan.Anchor = j;
                plan.Bytes = bytes;
            }
        }
        if (!possible)
            plan.Bytes.clear(); // no byte maps to one of its characters: the word never occurs
        else if (best == std::string::npos)
            return false;
        RawPlans.push_back(std::move(plan));
    }
    return true;
}

std::size_t TSearchMatcher::FindRaw(std::string_view file, std::size_t from, std::size_t k) {
    TRawPlan& plan = RawPlans[k];
    const std::size_t length = plan.Core.size();
    const std::size_t size = file.size();
    if (plan.Bytes.empty() || length > size)
        return std::string::npos;
    const auto* t = reinterpret_cast<const unsigned char*>(file.data());
    const auto* core = reinterpret_cast<const unsigned char*>(plan.Core.data());
    for (std::size_t q = from + plan.Anchor; q < size;) {
        // The next place of any of the anchor's bytes, from the cache where it is still ahead.
        std::size_t anchor = std::string::npos;
        for (std::size_t v = 0; v < plan.Bytes.size(); ++v) {
            if (plan.Next[v] < q || plan.Next[v] == Unknown) {
                auto* found = static_cast<const unsigned char*>(std::memchr(t + q, plan.Bytes[v], size - q));
                plan.Next[v] = found ? static_cast<std::size_t>(found - t) : std::string::npos;
            }
            anchor = std::min(anchor, plan.Next[v]);
        }
        if (anchor == std::string::npos)
            return std::string::npos;
        q = anchor + 1;
        const std::size_t start = anchor - plan.Anchor;
        if (start + length > size)
            continue;
        bool same = true;
        for (std::size_t i = 0; i < length && same; ++i)
            same = Map[t[start + i]] == core[i];
        // A whole word needs a blank (after mapping) or the file's edge on either side.
        if (same && WholeWords)
            same = (start == 0 || Map[t[start - 1]] == ' ') &&
                   (start + length == size || Map[t[start + length]] == ' ');
        if (same)
            return start; // in the framed text the frame before the word stands at start
    }
    return std::string::npos;
}

void TSearchMatcher::FirstOccurrences(std::string_view text, const std::vector<TUnitSpan>& units,
                                      std::size_t k, bool raw) {
    // In framed text a unit's region takes in the blank on either side of its lines.
    const std::size_t frame = WholeWords ? 2 : 0;
    const std::size_t length = Words[k].size();
    First.assign(units.size(), std::string::npos);
    if (raw)
        RawPlans[k].Next.assign(RawPlans[k].Bytes.size(), Unknown);
    std::size_t unit = 0;
    std::size_t from = 0;
    while (unit < units.size()) {
        std::size_t position = raw ? FindRaw(text, from, k) : Find(text, from, k);
        if (position == std::string::npos)
            break;
        while (unit + 1 < units.size() && units[unit + 1].Start <= position)
            ++unit;
        if (units[unit].Start <= position && position + length <= units[unit].End + frame) {
            First[unit] = position;
            if (unit + 1 == units.size())
                break;
            from = units[++unit].Start; // only the first occurrence in a unit counts
        } else {
            from = position + 1; // across two units: belongs to neither
        }
    }
}

void TSearchMatcher::MatchBook(std::string_view file, const std::vector<TUnitSpan>& units,
                               std::vector<unsigned char>& matched) {
    if (BookMode == TBookMode::Undecided)
        BookMode = UseMap && MakeRawPlans(file) ? TBookMode::Raw : TBookMode::Mapped;
    const bool raw = BookMode == TBookMode::Raw;
    std::string_view text = raw ? file : MapText(file, WholeWords);
    matched.assign(units.size(), AllWords ? 1 : 0);
    Last.assign(units.size(), 0);
    for (std::size_t k = 0; k < Words.size(); ++k) {
        FirstOccurrences(text, units, k, raw);
        for (std::size_t i = 0; i < units.size(); ++i) {
            bool found = First[i] != std::string::npos;
            if (!AllWords) {
                matched[i] |= found ? 1 : 0;
            } else if (!found || (!AnyOrder && First[i] < Last[i])) {
                matched[i] = 0;
            } else {
                Last[i] = First[i];
            }
        }
    }
}

} // namespace versaro
