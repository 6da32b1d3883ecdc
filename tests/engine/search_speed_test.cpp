#include "engine/bible.h"

#include "module_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>

namespace versaro {
namespace {

using test::TTempFolder;

// A Bible-sized module (66 books, about 4 MB) of generated English-like verses.
std::string WriteBigModule(const TTempFolder& temp) {
    static const char* const Words[] = {
        "the",   "and",    "of",       "to",     "that",   "in",    "he",       "shall",   "unto",
        "for",   "i",      "his",      "a",      "lord",   "they",  "be",       "is",      "him",
        "not",   "them",   "it",       "with",   "all",    "thou",  "thy",      "was",     "god",
        "which", "my",     "me",       "said",   "but",    "ye",    "their",    "have",    "will",
        "thee",  "from",   "as",       "are",    "when",   "this",  "out",      "were",    "upon",
        "man",   "by",     "you",      "israel", "king",   "son",   "up",       "there",   "hath",
        "then",  "people", "came",     "had",    "house",  "into",  "on",       "her",     "come",
        "one",   "we",     "children", "s",      "before", "your",  "also",     "day",     "land",
        "men",   "let",    "go",       "Love",   "love",   "light", "darkness", "beloved", "lovely"};
    constexpr int WordCount = sizeof Words / sizeof Words[0];
    std::mt19937 random(2024);
    std::string descriptor = "BibleName = Big\r\nChapterSign = <h4>\r\nVerseSign = <p>\r\nBookQty = 66\r\n";
    for (int book = 1; book <= 66; ++book) {
        std::string name = std::to_string(book) + ".htm";
        std::string text = "<html><head><title>Book " + std::to_string(book) + "</title></head><body>\r\n";
        for (int chapter = 1; chapter <= 20; ++chapter) {
            text += "<h4>Chapter " + std::to_string(chapter) + "</h4>\r\n";
            for (int verse = 1; verse <= 24; ++verse) {
                text += "<p><sup>" + std::to_string(verse) + "</sup>";
                int length = 10 + static_cast<int>(random() % 30);
                for (int w = 0; w < length; ++w) {
                    // Low indexes are common words, as in real text.
                    int index = static_cast<int>(std::min(random() % WordCount, random() % WordCount));
                    text += ' ';
                    text += Words[index];
                }
                text += ".\r\n";
            }
        }
        temp.WriteFile("Big/" + name, text + "</body></html>\r\n");
        descriptor += "PathName = " + name + "\r\nChapterQty = 20\r\n";
    }
    return temp.WriteFile("Big/versaro.ini", descriptor);
}

template <class F> double BestMilliseconds(int runs, F&& f) {
    double best = 1e9;
    for (int r = 0; r < runs; ++r) {
        auto start = std::chrono::steady_clock::now();
        f();
        best = std::min(
            best,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

TEST(SearchSpeed, WholeBibleSearchTakesAtMostTwiceGrep) {
    if (std::system("grep --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "grep is not installed";
    TTempFolder temp;
    TBible bible;
    bible.LoadIniFile(WriteBigModule(temp));
    int hits = 0;
    bible.OnVerseFound = [&](TBible&, int, int, int chapter, int, const std::string&) {
        hits += chapter != 0;
    };

    const std::string grep = "grep -c -i -w love " + temp.Path() + "Big/*.htm > /dev/null";
    double grepTime = BestMilliseconds(7, [&] { ASSERT_EQ(std::system(grep.c_str()), 0); });
    for (std::uint8_t flags :
         {std::uint8_t(sfIgnoreCase), std::uint8_t(sfIgnoreCase | sfAllWords | sfAnyOrder),
          std::uint8_t(sfParts | sfIgnoreCase), std::uint8_t(0)}) {
        double searchTime = BestMilliseconds(7, [&] {
            hits = 0;
            bible.Search("love", flags, TBookSet().set());
        });
        EXPECT_GT(hits, 0);
        // A little slack keeps a busy machine's timer noise from failing the test.
        EXPECT_LE(searchTime, 2 * grepTime + 2.0)
            << "flags " << int(flags) << ": search " << searchTime << " ms, grep " << grepTime << " ms";
    }
}

} // namespace
} // namespace versaro
