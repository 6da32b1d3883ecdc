#include "engine/search_matcher.h"

#include "engine/ansi_case.h"
#include "engine/bible.h"
#include "engine/string_procs.h"
#include "engine/strongs_numbers.h"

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

namespace {

// A word found in a word's tags is made of the tags' characters, or takes in a tag's edge.
bool CouldReachAStrongsTag(const std::string& word) {
    static constexpr std::string_view tagCharacters = "<>/=\" wsWSgGhH0123456789";
    bool inside = true;
    for (char c : word) {
        if (c == '<' || c == '>')
            return true;
        inside = inside && tagCharacters.find(c) != std::string_view::npos;
    }
    return inside;
}

} // namespace

TSearchMatcher::TSearchMatcher(const std::string& text, std::uint8_t flags,
                               const std::array<unsigned char, 256>& wordCharTable, bool strongsNumbers)
    : WholeWords((flags & sfParts) == 0), AllWords((flags & sfAllWords) != 0),
      AnyOrder((flags & sfAnyOrder) != 0) {
    if (strongsNumbers) {
        Words = StrongsQuery(text);
        Numbers = !Words.empty();
    }
    if (Numbers) {
        // The numbers are looked for as the file holds them; Counts checks where they stand.
        WholeWords = false;
        for (const std::string& w : Words)
            Searchers.emplace_back(w);
        for (int c = 0; c < 256; ++c)
            Map[c] = static_cast<unsigned char>(c);
        return;
    }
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
    if (strongsNumbers)
        for (const std::string& w : Words)
            TagReach.push_back(CouldReachAStrongsTag(w) ? 1 : 0);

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

std::size_t TSearchMatcher::Find(std::string_view text, std::size_t from, std::size_t k,
                                 std::string_view unit) const {
    // A whole word is framed with blanks, and the unit's text with one blank on each side: the
    // word's first character stands at the place of its frame in the unit.
    const std::size_t length = WholeWords ? Words[k].size() - 2 : Words[k].size();
    std::size_t at = Searchers[k].Find(text, from);
    while (at != std::string::npos && !Counts(unit, at, length, k))
        at = Searchers[k].Find(text, at + 1);
    return at;
}

bool TSearchMatcher::Counts(std::string_view raw, std::size_t at, std::size_t length, std::size_t k) const {
    if (Numbers)
        return IsListedStrongsNumber(raw, at, length);
    return TagReach.empty() || !TagReach[k] || !InStrongsTag(raw, at, length);
}

std::size_t TSearchMatcher::FindCounted(std::string_view text, std::size_t from, std::size_t lastStart,
                                        std::size_t k) const {
    for (std::size_t at = Finders[k].Find(text, from, lastStart); at != std::string::npos;
         at = Finders[k].Find(text, at + 1, lastStart)) {
        if (Counts(text, at, Finders[k].Size(), k))
            return at;
        if (at >= lastStart)
            break;
    }
    return std::string::npos;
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
            if (Find(t, 0, k, unit) != std::string::npos)
                return true;
        return false;
    }
    std::size_t last = 0;
    for (std::size_t k = 0; k < Words.size(); ++k) {
        std::size_t position = Find(t, 0, k, unit);
        if (position == std::string::npos || (!AnyOrder && position < last))
            return false;
        last = position;
    }
    return true;
}

void TSearchMatcher::FirstOccurrences(std::string_view text, const std::vector<TUnitSpan>& units,
                                      std::size_t k, const std::vector<unsigned char>& needed,
                                      std::size_t neededCount) {
    const TWordFinder& finder = Finders[k];
    const std::size_t length = finder.Size();
    First.assign(units.size(), std::string::npos);
    // Few units left, or fewer than half of them and a word found in nearly every unit (whose
    // search through the text would stop in each): each is searched alone, the text between
    // them skipped.
    if (neededCount * 8 < units.size() || (neededCount * 2 < units.size() && Common[k])) {
        for (std::size_t i = 0; i < units.size(); ++i)
            if (needed[i] && units[i].End >= units[i].Start + length)
                First[i] = FindCounted(text, units[i].Start, units[i].End - length, k);
        return;
    }
    std::size_t unit = 0;
    std::size_t from = units.empty() ? text.size() : units[0].Start;
    while (unit < units.size()) {
        const std::size_t position = finder.Find(text, from);
        if (position == std::string::npos)
            break;
        if (!Counts(text, position, length, k)) {
            from = position + 1;
            continue;
        }
        while (unit + 1 < units.size() && units[unit + 1].Start <= position)
            ++unit;
        const bool inside = units[unit].Start <= position && position + length <= units[unit].End;
        if (inside && needed[unit])
            First[unit] = position;
        if (!inside) {
            from = position + 1; // across two units: belongs to neither
        } else if (unit + 1 < units.size()) {
            from = units[++unit].Start; // only the first occurrence in a unit counts
        } else {
            break;
        }
    }
}

void TSearchMatcher::MatchBook(std::string_view text, const std::vector<TUnitSpan>& units,
                               const TWordFinder::TByteCounts& counts, std::vector<unsigned char>& matched) {
    if (Finders.empty()) {
        for (const std::string& word : Words)
            Finders.emplace_back(WholeWords ? word.substr(1, word.size() - 2) : word, Map, WholeWords,
                                 counts);
        // A word whose rarest byte stands once in every 64 bytes or more often.
        std::size_t counted = 0;
        for (const std::size_t count : counts)
            counted += count;
        for (const TWordFinder& finder : Finders)
            Common.push_back(finder.Rarity() * 64 >= counted ? 1 : 0);
        FinderOrder.resize(Words.size());
        for (std::size_t k = 0; k < Words.size(); ++k)
            FinderOrder[k] = k;
        if (AllWords)
            std::stable_sort(FinderOrder.begin(), FinderOrder.end(), [this](std::size_t a, std::size_t b) {
                return Finders[a].Rarity() < Finders[b].Rarity();
            });
        Places.resize(AllWords && !AnyOrder ? Words.size() : 0);
    }
    const std::size_t count = units.size();
    matched.assign(count, AllWords ? 1 : 0);
    if (!AllWords)
        Needed.assign(count, 1);
    std::size_t neededCount = count;
    for (std::size_t k : FinderOrder) {
        // All words: the units still in the running; any word: those no word has matched yet.
        FirstOccurrences(text, units, k, AllWords ? matched : Needed, neededCount);
        neededCount = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const bool found = First[i] != std::string::npos;
            if (AllWords) {
                matched[i] = matched[i] && found;
                neededCount += matched[i];
            } else {
                matched[i] = matched[i] || found;
                Needed[i] = !matched[i];
                neededCount += Needed[i];
            }
        }
        if (!Places.empty())
            Places[k].assign(First.begin(), First.end());
        if (neededCount == 0)
            break;
    }
    if (Places.empty())
        return;
    // In order: the first occurrences follow the query's order (equal places pass).
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t k = 1; k < Places.size() && matched[i]; ++k)
            matched[i] = Places[k][i] >= Places[k - 1][i];
}

} // namespace versaro
