/*
 * Builds a large generated module, loads it into a TBible and times whole-module searches for
 * "love" against an external grep run over the same book files. grep is started through
 * posix_spawnp with only LC_ALL=C in its environment and its standard output sent to /dev/null; if
 * it cannot be run the test is skipped. Each flag set is timed as the best of nine runs
 * alternating grep and search. The search must find at least one verse and take no more than twice
 * grep's time plus 2 ms.
 */
#include "engine/bible.h"

#include "module_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace versaro {
namespace {

using test::TTempFolder;

// A Bible-sized module (66 books, about 4 MB) of generated English-like verses.
std::string WriteBigModule(const TTempFolder& temp) {
    // The order matters: the index below favours low positions, so the "love" family near the end
    // of the list is comparatively rare.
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
    // 81 entries, nine per row.
    constexpr int WordCount = sizeof Words / sizeof Words[0];
    // A fixed seed makes every run write the same module, so timings stay comparable between runs.
    std::mt19937 random(2024);
    // CRLF-separated descriptor; the loop appends one PathName and one ChapterQty line per book.
    std::string descriptor = "BibleName = Big\r\nChapterSign = <h4>\r\nVerseSign = <p>\r\nBookQty = 66\r\n";
    for (int book = 1; book <= 66; ++book) {
        std::string name = std::to_string(book) + ".htm";
        std::string text = "<html><head><title>Book " + std::to_string(book) + "</title></head><body>\r\n";
        for (int chapter = 1; chapter <= 20; ++chapter) {
            text += "<h4>Chapter " + std::to_string(chapter) + "</h4>\r\n";
            for (int verse = 1; verse <= 24; ++verse) {
                text += "<p><sup>" + std::to_string(verse) + "</sup>";
                // Verse length is 10 to 39 words.
                int length = 10 + static_cast<int>(random() % 30);
                // The minimum of two uniform draws keeps index i or above with probability ((81 -
                // i) / 81) squared, so index 0 is drawn about 2.5% of the time and index 80 only
                // once in 6561.
                for (int w = 0; w < length; ++w) {
                    // Low indexes are common words, as in real text.
                    int index = static_cast<int>(std::min(random() % WordCount, random() % WordCount));
                    text += ' ';
                    text += Words[index];
                }
                text += ".\r\n";
            }
        }
        // Each book holds 20 chapters of 24 verses, 31680 verses across the 66 books.
        temp.WriteFile("Big/" + name, text + "</body></html>\r\n");
        descriptor += "PathName = " + name + "\r\nChapterQty = 20\r\n";
    }
    // The returned path is what LoadIniFile is given.
    return temp.WriteFile("Big/versaro.ini", descriptor);
}

// steady_clock is monotonic, so a wall-clock adjustment during a run cannot distort the measured
// time.
double Milliseconds(const std::function<void()>& f) {
    auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Runs grep (found on PATH, byte-wise as for a single-byte code page) and waits for it.
bool RunGrep(const std::vector<std::string>& arguments) {
    // posix_spawnp takes char* const[], hence the const_cast; the pointers stay valid only while
    // arguments is alive and unchanged.
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // An environment holding only LC_ALL=C makes grep compare bytes rather than decode a multibyte
    // locale.
    std::string locale = "LC_ALL=C";
    char* envp[] = {locale.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // grep -c prints a count per file; sending descriptor 1 to /dev/null keeps that output out of
    // the test log.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int failed = posix_spawnp(&pid, "grep", &actions, nullptr, argv.data(), envp);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // grep exits with 1 when nothing matched, which still counts as a successful run; 2 or a
    // signal counts as failure.
    return failed == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) <= 1;
}

// grep here is always case-insensitive whole-word counting, used as the same yardstick for every
// flag set below.
TEST(SearchSpeed, WholeBibleSearchTakesAtMostTwiceGrep) {
    TTempFolder temp;
    TBible bible;
    bible.LoadIniFile(WriteBigModule(temp));
    std::vector<std::string> grep = {"grep", "-c", "-i", "-w", "love"};
    for (int book = 1; book <= 66; ++book)
        grep.push_back(bible.ModulePath + bible.PathName[book]);
    // Besides checking that grep starts, this run reads every book file once before any timing
    // begins.
    if (!RunGrep(grep))
        GTEST_SKIP() << "grep cannot be run";
    int hits = 0;
    // Reports with chapter 0 are per-book progress reports, so only real hits are counted.
    bible.OnVerseFound = [&](TBible&, int, int, int chapter, int, const std::string&) {
        hits += chapter != 0;
    };

    // Four flag sets: ignoring case; all words in any order ignoring case; parts ignoring case;
    // and none.
    for (std::uint8_t flags :
         {std::uint8_t(sfIgnoreCase), std::uint8_t(sfIgnoreCase | sfAllWords | sfAnyOrder),
          std::uint8_t(sfParts | sfIgnoreCase), std::uint8_t(0)}) {
        // Best of several runs, the two alternating, so a busy machine slows both alike.
        double grepTime = 1e9;
        double searchTime = 1e9;
        for (int run = 0; run < 9; ++run) {
            grepTime = std::min(grepTime, Milliseconds([&] { RunGrep(grep); }));
            searchTime = std::min(searchTime, Milliseconds([&] {
                                      // Resetting inside the timed call leaves hits holding the
                                      // count of the last search only.
                                      hits = 0;
                                      bible.Search("love", flags, TBookSet().set());
                                  }));
        }
        // Guards against a search that is fast because it finds nothing.
        EXPECT_GT(hits, 0);
        // A little slack keeps timer noise from failing the test.
        EXPECT_LE(searchTime, 2 * grepTime + 2.0)
            << "flags " << int(flags) << ": search " << searchTime << " ms, grep " << grepTime << " ms";
    }
}

} // namespace
} // namespace versaro
