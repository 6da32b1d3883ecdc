/*
 * Checks the engine's search against slow literal versions. TWordSearcher::Find is compared with
 * std::string_view::find on random texts. TBible::Search is compared with ReferenceSearch, which
 * splits each book into units at lines holding a sign, numbers chapters and verses, and tests each
 * verse by the flag rules. Random modules, books large enough to be read in pieces, and marked-up
 * books are searched under all 16 flag sets. Both the hits passed to OnVerseFound and the units
 * left in BookLines must match.
 */
#include "engine/ansi_case.h"
#include "engine/bible.h"
#include "engine/file_names.h"
#include "engine/search_matcher.h"
#include "engine/string_procs.h"

#include "module_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace versaro {
namespace {

using test::TTempFolder;

// Texts built from three letters give many near matches. Every tenth round uses words up to 300
// bytes, often longer than the text, and every seventh round plants the word in the text. from
// steps past the end so that Find must return npos there, as find does.
TEST(WordSearcher, FindsWhatStringFindFinds) {
    std::mt19937 random(7);
    const std::string letters = "ab ";
    for (int round = 0; round < 3000; ++round) {
        std::string text(random() % 200, ' ');
        for (char& c : text)
            c = letters[random() % letters.size()];
        std::string word(1 + random() % (round % 10 == 0 ? 300 : 8), ' ');
        for (char& c : word)
            c = letters[random() % letters.size()];
        if (round % 7 == 0 && text.size() > word.size())
            text.replace(random() % (text.size() - word.size()), word.size(), word);
        // Built once per word and reused for every start position.
        TWordSearcher searcher(word);
        for (std::size_t from = 0; from <= text.size() + 1; from += 1 + random() % 5)
            ASSERT_EQ(searcher.Find(text, from), std::string_view(text).find(word, from))
                << "text '" << text << "' word '" << word << "' from " << from;
    }
}

// High bytes must compare as unsigned values. A 256-byte window fits into the 300-byte text
// starting at 44, the last such start, and at 45 none fits, so Find gives npos.
TEST(WordSearcher, HighBytesAndLongWords) {
    std::string word = "\xFF\xC0\x80\xFF";
    std::string text = std::string(100, '\xFF') + word + "x";
    EXPECT_EQ(TWordSearcher(word).Find(text, 0), 100u);
    std::string longWord(256, 'q');
    std::string longText = std::string(300, 'q');
    EXPECT_EQ(TWordSearcher(longWord).Find(longText, 10), 10u);
    EXPECT_EQ(TWordSearcher(longWord + "q").Find(longText, 0), 0u);
    EXPECT_EQ(TWordSearcher(longWord).Find(longText, 44), 44u); // the last window that fits
    EXPECT_EQ(TWordSearcher(longWord).Find(longText, 45), std::string::npos);
}

// The search rules written out literally, one unit at a time: the reference for the engine's fast search.
struct TReferenceHit {
    int Book, Chapter, Verse;
    std::string Text;
    bool operator==(const TReferenceHit&) const = default;
};

// An empty sign is never found, so a module with an empty sign never starts a unit on it.
bool Has(const std::string& text, const std::string& sign) {
    return !sign.empty() && text.find(sign) != std::string::npos;
}

// Query words are cut one at a time and, without sfParts, padded with blanks so that only whole
// words match. Each book's lines are joined with blanks into units, and each line holding a sign
// starts a new unit.
std::vector<TReferenceHit> ReferenceSearch(const TBible& bible, const std::string& query, std::uint8_t flags,
                                           std::vector<std::string>& lastUnits) {
    std::vector<std::string> words;
    std::string rest = query;
    std::string word;
    while (!rest.empty()) {
        // The loop relies on CutFirstWord shortening rest until it is empty.
        CutFirstWord(rest, word);
        words.push_back((flags & sfParts) ? word : ' ' + word + ' ');
    }
    std::vector<TReferenceHit> hits;
    // An empty query finds nothing and leaves lastUnits untouched, which is why the random test
    // skips the BookLines check for it.
    if (words.empty())
        return hits;
    // Books are bounded by MaxBooks as well as by BookQty.
    for (int q = 1; q <= std::min(bible.BookQty, MaxBooks); ++q) {
        std::vector<std::string> units;
        std::string pending;
        for (const std::string& line : ReadFileLines(bible.ModulePath + bible.PathName[q])) {
            if (Has(line, bible.ChapterSign) || Has(line, bible.VerseSign)) {
                units.push_back(pending);
                pending = line;
            } else {
                pending += ' ' + line;
            }
        }
        // The unit still pending at the end of the file is kept. The first unit pushed holds
        // whatever came before the first sign, possibly nothing.
        units.push_back(pending);
        // Chapter and verse numbers restart at 0 for each book.
        int chapter = 0, verse = 0;
        for (const std::string& unit : units) {
            // A chapter sign restarts verse numbering, and a unit holding both signs, such as
            // "<c><v>", counts only as a chapter.
            if (Has(unit, bible.ChapterSign)) {
                ++chapter;
                verse = 0;
                continue;
            }
            if (!Has(unit, bible.VerseSign))
                continue;
            ++verse;
            std::string t = unit;
            // For whole words each byte goes through WordCharTable and the text is padded with
            // blanks, so a word at either end is bounded like the padded query word.
            if (!(flags & sfParts)) {
                for (char& c : t)
                    c = static_cast<char>(bible.WordCharTable[static_cast<unsigned char>(c)]);
                t = ' ' + t + ' ';
            }
            if (flags & sfIgnoreCase)
                t = AnsiLowerCase(t);
            // Without sfAllWords any one word is enough. With it, every word must occur and,
            // unless sfAnyOrder is set, each at or after the position of the word before. So "love
            // love" matches a single occurrence, because p equals last.
            bool matches = (flags & sfAllWords) != 0;
            std::size_t last = 0;
            for (std::string w : words) {
                if (flags & sfIgnoreCase)
                    w = AnsiLowerCase(w);
                // Only the first occurrence of each word is tested, so the order rule compares
                // first positions.
                std::size_t p = t.find(w);
                if (!(flags & sfAllWords)) {
                    if (p != std::string::npos) {
                        matches = true;
                        break;
                    }
                } else if (p == std::string::npos || (!(flags & sfAnyOrder) && p < last)) {
                    matches = false;
                    break;
                } else {
                    last = p;
                }
            }
            // Verses before the first chapter sign are never hits.
            if (matches && chapter > 0)
                hits.push_back({q, chapter, verse, unit});
        }
        // Assigned for each book, so it ends holding the units of the last book read.
        lastUnits = units;
    }
    return hits;
}

// Writes lines of 0 to 7 random pieces, each preceded by a blank two times in three. Lines end in
// one of four break styles, lone CR and a blank line among them, and the text may end without a
// break.
std::string RandomBook(std::mt19937& random, const std::vector<std::string>& pieces) {
    static const char* const Breaks[] = {"\r\n", "\n", "\r", "\r\n\r\n"};
    std::string text;
    int lines = static_cast<int>(random() % 60);
    for (int l = 0; l < lines; ++l) {
        int count = static_cast<int>(random() % 8);
        for (int p = 0; p < count; ++p) {
            if (random() % 3 != 0)
                text += ' ';
            text += pieces[random() % pieces.size()];
        }
        text += Breaks[random() % 4];
    }
    if (random() % 2)
        text += pieces[random() % pieces.size()]; // a last line without a break
    return text;
}

class SearchEquivalence : public ::testing::TestWithParam<int> {};

// The parameter picks the seed and the module's shape. One parameter in four uses a chapter sign
// holding a blank, one in five a bare v as the verse sign, and one in three adds an Alphabet line.
TEST_P(SearchEquivalence, EngineAgreesWithLiteralAlgorithm) {
    std::mt19937 random(static_cast<unsigned>(GetParam()));
    const bool blankSign = GetParam() % 4 == 3;
    const std::string chapterSign = blankSign ? "c d" : "<c>";
    const std::string verseSign = GetParam() % 5 == 4 ? "v" : "<v>";
    // The pieces mix case variants, parts of words, sign text, the signs themselves, punctuation
    // and high bytes, so signs land mid-line and inside words.
    const std::vector<std::string> pieces = {"<c>",
                                             "<v>",
                                             "<c><v>",
                                             "love",
                                             "Love",
                                             "LOVE",
                                             "loved",
                                             "beloved",
                                             "light",
                                             "Light",
                                             "lo",
                                             "ve",
                                             "c",
                                             "d",
                                             "c d",
                                             "v",
                                             "x-ray",
                                             "don't",
                                             "42",
                                             "<b>love</b>",
                                             "\xEB\xFE\xE1\xEE\xE2\xFC",
                                             "\xCB\xDE\xC1\xCE\xC2\xDC",
                                             "\xA8\xEB\xEA\xE0",
                                             "\xB8\xEB\xEA\xE0",
                                             ",",
                                             ".",
                                             "\t",
                                             "love,light"};
    // The queries include doubled and edge blanks, a repeated word, punctuation inside a word, and
    // the empty query.
    const std::vector<std::string> queries = {"love",
                                              "LOVE light",
                                              "light love",
                                              "love love",
                                              "lo",
                                              "ve lo",
                                              "x-ray",
                                              "42",
                                              "\xEB\xFE\xE1\xEE\xE2\xFC",
                                              "\xB8\xEB\xEA\xE0",
                                              "<b>",
                                              "love  light",
                                              "love ",
                                              " light",
                                              "c d",
                                              "d",
                                              "love,light",
                                              "o",
                                              ""};

    TTempFolder temp;
    std::vector<test::TFixtureBook> books;
    for (int b = 1; b <= 4; ++b)
        books.push_back({std::to_string(b) + ".htm", "B", "b", 1, RandomBook(random, pieces)});
    std::string header =
        "ChapterSign = " + chapterSign + "\r\nVerseSign = " + verseSign + "\r\nBookQty = 4\r\n";
    if (GetParam() % 3 == 2)
        header += "Alphabet = abcdefghijklmnopqrstuvwxyz'-\r\n";
    TBible bible;
    bible.LoadIniFile(WriteModule(temp, "M", header, books));

    std::vector<TReferenceHit> hits;
    // Callbacks for chapter 0 are not hits, matching the chapter > 0 rule of ReferenceSearch.
    bible.OnVerseFound = [&](TBible&, int, int book, int chapter, int verse, std::string_view s) {
        if (chapter != 0)
            hits.push_back({book, chapter, verse, std::string(s)});
    };
    for (const std::string& query : queries) {
        for (int flags = 0; flags < 16; ++flags) {
            hits.clear();
            std::vector<std::string> lastUnits;
            // The literal search reads the same descriptor and files through the loaded TBible's
            // paths and signs.
            std::vector<TReferenceHit> expected =
                ReferenceSearch(bible, query, static_cast<std::uint8_t>(flags), lastUnits);
            bible.Search(query, static_cast<std::uint8_t>(flags), TBookSet().set());
            ASSERT_EQ(hits, expected) << "query '" << query << "' flags " << flags;
            if (!query.empty()) {
                ASSERT_EQ(bible.BookLines, lastUnits) << "query '" << query << "' flags " << flags;
            }
        }
    }
}

// Seeds 1 to 24.
INSTANTIATE_TEST_SUITE_P(RandomModules, SearchEquivalence, ::testing::Range(1, 25));

// Every query with every set of flags finds in the engine the verses the literal rules find,
// and leaves the last book's units as they do.
void ExpectLiteralResults(TBible& bible, std::initializer_list<const char*> queries) {
    std::vector<TReferenceHit> hits;
    bible.OnVerseFound = [&](TBible&, int, int book, int chapter, int verse, std::string_view s) {
        if (chapter != 0)
            hits.push_back({book, chapter, verse, std::string(s)});
    };
    for (const std::string query : queries) {
        for (int flags = 0; flags < 16; ++flags) {
            SCOPED_TRACE("query '" + query + "' flags " + std::to_string(flags));
            hits.clear();
            std::vector<std::string> lastUnits;
            const std::vector<TReferenceHit> expected =
                ReferenceSearch(bible, query, static_cast<std::uint8_t>(flags), lastUnits);
            bible.Search(query, static_cast<std::uint8_t>(flags), TBookSet().set());
            // Sizes are compared first, so a mismatch reports both counts before the full
            // comparison.
            ASSERT_EQ(hits.size(), expected.size());
            ASSERT_TRUE(hits == expected);
            ASSERT_TRUE(bible.BookLines == lastUnits);
        }
    }
    // The callback holds a reference to the local hits vector, so it is cleared before hits goes
    // out of scope.
    bible.OnVerseFound = nullptr;
}

// Books of several hundred kilobytes are read in pieces: verses and words are cut by the
// pieces' ends, and the hits must not change for it.
TEST(SearchEquivalence, BooksReadInPiecesAgreeWithLiteralAlgorithm) {
    std::mt19937 random(3);
    const std::vector<std::string> pieces = {"<c>", "<v>",  "love", "Love", "loved", "light", "the",   "The",
                                             "and", "rare", ",",    ".",    "<b>",   "</b>",  "x-ray", "\t"};
    const char* const breaks[] = {"\r\n", "\n", "\r", "\r\n\r\n"};
    TTempFolder temp;
    std::vector<test::TFixtureBook> books;
    for (int b = 1; b <= 2; ++b) {
        std::string text;
        while (text.size() < 300000) {
            // About one line in three starts with a verse sign, and a few of the others start with
            // a chapter sign.
            text += random() % 3 == 0 ? "<v>" : random() % 40 == 0 ? "<c>" : "";
            // Now and then a verse longer than a piece.
            for (int words = random() % 200 == 0 ? 40000 : static_cast<int>(random() % 12); words > 0;
                 --words)
                text += (random() % 4 ? " " : "") + pieces[random() % pieces.size()];
            text += breaks[random() % 4];
        }
        books.push_back({std::to_string(b) + ".htm", "B", "b", 1, text});
    }
    TBible bible;
    bible.LoadIniFile(WriteModule(temp, "M", test::BibleHeader(2, "<c>", "<v>"), books));
    ExpectLiteralResults(bible, {"love", "rare", "the love", "rare light", "light rare the", "x-ray", "<b>"});
    // Stopped at its first hit in either book, the search leaves that book's units in BookLines.
    for (int book : {1, 2}) {
        bible.OnVerseFound = nullptr;
        // A search for a word absent from the book, limited to that book, fills BookLines with the
        // whole book's units as the reference.
        bible.Search("nothing", sfParts, TBookSet().set(static_cast<std::size_t>(book - 1)));
        const std::vector<std::string> units = bible.BookLines;
        // Stopping at the first hit in this book must leave the same units, so the book's units
        // are complete by the time its first hit is reported.
        bible.OnVerseFound = [book](TBible& sender, int, int b, int chapter, int, std::string_view) {
            if (chapter != 0 && b == book)
                sender.StopSearch();
        };
        bible.Search("love", sfParts, TBookSet().set());
        EXPECT_EQ(bible.BookLines.size(), units.size()) << book;
        EXPECT_TRUE(bible.BookLines == units) << book;
    }
}

// A Bible marked up as the imported ones are: signs that start their lines, words in elements
// that carry Strong's numbers, "the" in nearly every verse and "LORD" in one of six. Each
// shape of query (case-sensitive words, an ordered phrase whose second word is everywhere,
// parts of words) agrees with the literal rules on every flag.
TEST(SearchEquivalence, BooksMarkedUpWithStrongsNumbersAgreeWithLiteralAlgorithm) {
    std::mt19937 random(8);
    const std::vector<std::string> words = {"<w s=\"H430\">God</w>",
                                            "<w s=\"H3068\">LORD</w>",
                                            "the",
                                            "The",
                                            "<w s=\"H776\">earth</w>",
                                            "faith",
                                            "hope",
                                            "<w s=\"G25 G26\">loved</w>",
                                            "<i>was</i>",
                                            "and",
                                            "thee,"};
    TTempFolder temp;
    std::string text = "<html><head><title>B</title></head><body>\r\n";
    // Chapters of 30 verses are added until the text passes 200000 bytes. Each verse holds 4 to 23
    // words, with LORD chosen about one time in six and "the" often. This tests an ordered query
    // whose second word is nearly everywhere.
    for (int chapter = 1; text.size() < 200000; ++chapter) {
        text += "<h4>B " + std::to_string(chapter) + "\r\n";
        for (int verse = 1; verse <= 30; ++verse) {
            text += "<p>" + std::to_string(verse);
            for (int w = 4 + static_cast<int>(random() % 20); w > 0; --w)
                text += ' ' + (random() % 6 == 0   ? words[1]
                               : random() % 3 == 0 ? words[2]
                                                   : words[random() % words.size()]);
            text += "\r\n";
        }
    }
    TBible bible;
    bible.LoadIniFile(
        WriteModule(temp, "M", test::BibleHeader(1, "<h4>", "<p>"), {{"1.htm", "B", "b", 1, text}}));
    // The queries cover case-sensitive single words, ordered pairs, and a three-word set, each
    // under all 16 flag sets.
    ExpectLiteralResults(bible, {"LORD", "the LORD", "the", "God the", "faith hope", "LORD the thee"});
}

} // namespace
} // namespace versaro
