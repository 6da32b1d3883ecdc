/*
 * Checks TWordFinder, which finds the first start of a word in a text read byte by byte through a
 * 256-entry map, between a first and a last start. It can also require a whole word, bounded by
 * mapped blanks or the text's ends. LiteralFind maps the whole text and tries each start in turn.
 * The table checks both against set answers, and the random test checks the finder against
 * LiteralFind. Byte counts only choose which places are compared first, so any counts must give
 * the same answer; Rarity is checked on its own.
 */
#include "engine/ansi_case.h"
#include "engine/word_finder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>

namespace versaro {
namespace {

using TMap = std::array<unsigned char, 256>;

// The identity map, so text is matched byte for byte.
TMap Same() {
    TMap map;
    for (int c = 0; c < 256; ++c)
        map[c] = static_cast<unsigned char>(c);
    return map;
}

// Lower case, and every byte that is no letter a blank: whole words ignoring case.
TMap LettersLowered() {
    TMap map;
    const unsigned char* lower = AnsiLowerTable();
    for (int c = 0; c < 256; ++c)
        map[c] = std::isalpha(c) ? lower[c] : ' ';
    return map;
}

// Five bytes read as "x": more than are compared sixteen places at a time.
TMap FiveAsX() {
    TMap map = Same();
    for (unsigned char c : std::string("vwxyz"))
        map[c] = 'x';
    return map;
}

// Each byte counted once: the places are chosen by the bytes' number alone.
TWordFinder::TByteCounts Even() {
    TWordFinder::TByteCounts counts;
    counts.fill(1);
    return counts;
}

// The rule literally: the text mapped, then each start tried in turn.
std::size_t LiteralFind(const std::string& text, const std::string& word, const TMap& map, bool wholeWord,
                        std::size_t from, std::size_t lastStart) {
    std::string mapped = text;
    for (char& c : mapped)
        c = static_cast<char>(map[static_cast<unsigned char>(c)]);
    // A lastStart of npos bounds nothing; the word must also fit, so a word longer than the text
    // finds nothing.
    for (std::size_t start = from; start <= lastStart && start + word.size() <= mapped.size(); ++start) {
        if (mapped.compare(start, word.size(), word) != 0)
            continue;
        // A whole word needs a mapped blank or the text's edge on both sides. Under LettersLowered
        // the longText case finds "Cedar" at 40; from 41 it skips "cedars" at 47 and finds "CEDAR"
        // at 58.
        if (!wholeWord || ((start == 0 || mapped[start - 1] == ' ') &&
                           (start + word.size() == mapped.size() || mapped[start + word.size()] == ' ')))
            return start;
    }
    return std::string::npos;
}

struct TFindCase {
    const char* Name;
    std::string Text;
    std::string Word;
    TMap Map;
    bool WholeWord;
    std::size_t From;
    std::size_t LastStart;
    std::size_t Expected;
};

// npos stands both for "no last start" and for "not found".
constexpr std::size_t None = std::string::npos;

TEST(WordFinder, FindsTheFirstOccurrenceInTheRangeAsTheMapReadsIt) {
    const std::string longText = std::string(40, '.') + "Cedar, cedars and CEDAR " + std::string(40, '.');
    const TFindCase cases[] = {
        {"at the start", "love is", "love", Same(), false, 0, None, 0},
        {"as the last bytes, after the last whole block", std::string(37, '-') + "love", "love", Same(),
         false, 0, None, 37},
        {"longer than the text", "lov", "love", Same(), false, 0, None, None},
        {"from skips an earlier one", "love love", "love", Same(), false, 1, None, 5},
        {"the last start bounds it", "xx love", "love", Same(), false, 0, 2, None},
        {"the last start itself counts", "xx love", "love", Same(), false, 0, 3, 3},
        {"case read away", longText, "cedar", LettersLowered(), true, 0, None, 40},
        {"a longer word is no whole word", longText, "cedar", LettersLowered(), true, 41, None, 58},
        {"a part of a word when whole words are not asked", longText, "cedar", LettersLowered(), false, 41,
         None, 47},
        {"punctuation reads as a blank", "(love)", "love", LettersLowered(), true, 0, None, 1},
        {"a character no byte reads as", "a-b a b", "a-b", LettersLowered(), false, 0, None, None},
        {"one letter", std::string(20, 'b') + "a", "a", Same(), false, 0, None, 20},
        {"two letters across a block's end", std::string(15, 'b') + "ab", "ab", Same(), false, 0, None, 15},
        {"five bytes for one character", std::string(20, 'a') + "azb", "xb", FiveAsX(), false, 0, None, 21},
        {"high bytes", std::string(30, '\xE0') + "\xF1\xEB\xEE\xE2\xEE", "\xF1\xEB\xEE\xE2\xEE", Same(),
         false, 0, None, 30},
    };
    for (const TFindCase& c : cases) {
        TWordFinder finder(c.Word, c.Map, c.WholeWord, Even());
        EXPECT_EQ(finder.Find(c.Text, c.From, c.LastStart), c.Expected) << c.Name;
        // The reference is checked against the same answers, which makes it a sound standard for
        // the random test.
        EXPECT_EQ(LiteralFind(c.Text, c.Word, c.Map, c.WholeWord, c.From, c.LastStart), c.Expected) << c.Name;
    }
}

TEST(WordFinder, RandomTextsAgreeWithTheLiteralRule) {
    std::mt19937 random(5);
    const std::string letters = "abAB .\r\n-\xE0\xC0";
    const TMap maps[] = {Same(), LettersLowered(), FiveAsX()};
    for (int round = 0; round < 4000; ++round) {
        std::string text(random() % 90, ' ');
        for (char& c : text)
            c = letters[random() % letters.size()];
        std::string word(1 + random() % 5, ' ');
        for (char& c : word)
            c = "abAB\xE0x"[random() % 6];
        const TMap& map = maps[round % 3];
        // The word is put through the map, so it is spelled as the map reads text; otherwise an
        // upper-case word could never match under LettersLowered.
        for (char& c : word)
            c = static_cast<char>(map[static_cast<unsigned char>(c)]);
        // Every fourth round writes the word into the text, so that matches occur and not only
        // misses.
        if (round % 4 == 0 && text.size() > word.size())
            text.replace(random() % (text.size() - word.size()), word.size(), word);
        const bool wholeWord = round % 2 == 0;
        // Counts drawn at random choose other places to compare first.
        TWordFinder::TByteCounts counts;
        for (std::size_t& count : counts)
            count = random() % 50;
        TWordFinder finder(word, map, wholeWord, counts);
        // from runs up to one past the text's end, where nothing can be found.
        for (std::size_t from = 0; from <= text.size() + 1; from += 1 + random() % 7) {
            // A third of the calls bound the last start, at most one past the end.
            const std::size_t last = random() % 3 == 0 ? random() % (text.size() + 2) : None;
            ASSERT_EQ(finder.Find(text, from, last), LiteralFind(text, word, map, wholeWord, from, last))
                << "text '" << text << "' word '" << word << "' from " << from << " last " << last;
        }
    }
}

TEST(WordFinder, TheRarestByteMakesTheRarity) {
    // Bytes not set count zero, so 'T' and 'E' add nothing.
    TWordFinder::TByteCounts counts{};
    counts['t'] = 900;
    counts['h'] = 300;
    counts['e'] = 1200;
    counts['H'] = 5;
    TMap lowered = Same();
    for (int c = 'A'; c <= 'Z'; ++c)
        lowered[c] = static_cast<unsigned char>(c - 'A' + 'a');
    // Rarity is the least, over the word's bytes, of the summed counts of every byte the map reads
    // as that byte. Lowered, 'h' gathers 'h' 300 and 'H' 5 for 305, below 't' 900 and 'e' 1200;
    // without the map 'H' stays apart and 300 is the least.
    EXPECT_EQ(TWordFinder("the", lowered, false, counts).Rarity(), 305u);
    EXPECT_EQ(TWordFinder("the", Same(), false, counts).Rarity(), 300u);
}

} // namespace
} // namespace versaro
