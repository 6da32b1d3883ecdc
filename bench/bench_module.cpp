/*
 * Generates a benchmark module that comes out the same on every run: a versaro.ini descriptor
 * listing 66 book files, and each book as HTML with an <h4> per chapter and a <p> per verse,
 * filled from the word list by a seeded xorshift generator. WriteBenchModule passes one generator
 * through all books in order, so each book's text depends on every book written before it.
 * EnsureBenchModule builds the module in a side folder and renames it into place only when the
 * descriptor is missing.
 */
#include "bench/bench_module.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace versaro {
namespace {

// Chapters of the 66 books, Genesis to Revelation with Romans after Acts.
constexpr std::array<int, 66> Chapters = {50, 40,  27, 36, 34, 24, 21, 4,  31, 24, 22, 25, 29, 36, 10, 13, 10,
                                          42, 150, 31, 12, 8,  66, 52, 5,  48, 12, 14, 3,  9,  1,  4,  7,  3,
                                          3,  3,   2,  14, 4,  28, 16, 24, 21, 28, 16, 16, 13, 6,  6,  4,  4,
                                          5,  3,   6,  4,  3,  1,  13, 5,  5,  3,  5,  1,  1,  1,  22};

// Common words first: the draw below favours the front of the list, as real text does.
constexpr const char* Words[] = {
    "the",      "and",    "of",       "to",     "that",       "in",       "he",       "shall",   "unto",
    "for",      "his",    "a",        "they",   "be",         "is",       "him",      "not",     "them",
    "it",       "with",   "all",      "thou",   "thy",        "was",      "which",    "my",      "me",
    "said",     "but",    "ye",       "their",  "have",       "will",     "thee",     "from",    "as",
    "are",      "when",   "this",     "out",    "were",       "upon",     "by",       "you",     "there",
    "people",   "house",  "light",    "came",   "land",       "before",   "hand",     "day",     "children",
    "king",     "city",   "word",     "water",  "earth",      "heaven",   "voice",    "bread",   "stone",
    "river",    "field",  "mountain", "fire",   "morning",    "evening",  "servant",  "brother", "father",
    "mother",   "son",    "daughter", "gate",   "temple",     "sword",    "shepherd", "flock",   "vineyard",
    "harvest",  "seed",   "tree",     "garden", "wilderness", "sea",      "ship",     "wind",    "cloud",
    "rain",     "star",   "moon",     "sun",    "gold",       "silver",   "bronze",   "cedar",   "olive",
    "wheat",    "barley", "lamp",     "oil",    "wine",       "salt",     "path",     "road",    "journey",
    "stranger", "elder",  "prophet",  "priest", "altar",      "covenant", "promise",  "mercy",   "peace",
    "judgment", "wisdom", "glory",    "truth"};

// A fixed xorshift generator: the same module on every machine and compiler.
class TDraw {
public:
    // Shifts by 13, 7 and 17, then returns the state modulo n. n must be above zero, since a
    // remainder by zero is undefined.
    int Below(int n) {
        State ^= State << 13;
        State ^= State >> 7;
        State ^= State << 17;
        return static_cast<int>(State % static_cast<std::uint64_t>(n));
    }
    // Both ends are included: Between(10, 43) yields one of 34 values, 10 through 43.
    int Between(int low, int high) { return low + Below(high - low + 1); }
    const char* Word() {
        // The smaller of two draws: early words come up far more often.
        constexpr int count = static_cast<int>(std::size(Words));
        // Index i is the minimum when both draws are at least i, so its weight falls steadily down
        // the list and index 0 is the likeliest.
        int a = Below(count), b = Below(count);
        return Words[a < b ? a : b];
    }

private:
    // Must not be zero: xorshift keeps a zero state at zero forever.
    std::uint64_t State = 0x5EED2024ULL;
};

// book is 1-based. Each chapter gets 10 to 43 verses, except the long chapter, which gets 176.
// Each verse gets 15 to 31 words, about one word in 40 in italics. Binary mode keeps the \r\n
// endings untranslated.
void WriteBook(const std::filesystem::path& file, int book, TDraw& draw) {
    std::ofstream out(file, std::ios::binary);
    out << "<html><body>\r\n<h2>Book " << book << "</h2>\r\n";
    for (int c = 1; c <= Chapters[book - 1]; ++c) {
        out << "<h4>Chapter " << c << "</h4>\r\n";
        // Chapters[18] is 150, so chapter 119 of book 19 exists.
        bool longOne = book == LongChapterBook && c == LongChapterNumber;
        int verses = longOne ? 176 : draw.Between(10, 43);
        for (int v = 1; v <= verses; ++v) {
            out << "<p>" << v;
            int words = draw.Between(15, 31);
            for (int w = 0; w < words; ++w) {
                const char* word = draw.Word();
                if (draw.Below(40) == 0)
                    out << " <i>" << word << "</i>";
                else
                    out << ' ' << word;
            }
            out << ".\r\n";
        }
    }
    out << "</body></html>\r\n";
    // A failed open or write leaves the stream failed, so a single check after all writes catches
    // any of them.
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

void WriteBenchModule(const std::string& dir) {
    std::filesystem::create_directories(dir);
    // BookQty and each ChapterQty come from the same constants the book files are written from, so
    // descriptor and files agree.
    std::ofstream ini(std::filesystem::path(dir) / "versaro.ini", std::ios::binary);
    ini << "BibleName=Generated Benchmark Bible\r\nBibleShortName=Bench\r\nBible=y\r\n"
           "OldTestament=y\r\nNewTestament=y\r\nChapterSign=<h4>\r\nVerseSign=<p>\r\n"
           "DesiredFontCharset=0\r\nBookQty=66\r\n";
    TDraw draw;
    for (int b = 1; b <= 66; ++b) {
        // Pads one-digit numbers: book 7 gives "07.htm", book 12 gives "12.htm".
        std::string name = (b < 10 ? "0" : "") + std::to_string(b) + ".htm";
        ini << "PathName=" << name << "\r\nFullName=Book " << b << "\r\nShortName=B" << b
            << "\r\nChapterQty=" << Chapters[b - 1] << "\r\n";
        WriteBook(std::filesystem::path(dir) / name, b, draw);
    }
    if (!ini)
        throw std::runtime_error("cannot write the descriptor in " + dir);
}

std::string EnsureBenchModule(const std::string& dir) {
    std::filesystem::path ini = std::filesystem::path(dir) / "versaro.ini";
    // Only the descriptor is looked for, so an existing folder holding versaro.ini is used as it
    // stands.
    if (!std::filesystem::exists(ini)) {
        // Written aside and renamed, so an interrupted run never leaves half a module.
        std::string aside = dir + ".part";
        // Clears a side folder left by an earlier interrupted run.
        std::filesystem::remove_all(aside);
        WriteBenchModule(aside);
        // The target is removed first because renaming a folder onto a non-empty one fails.
        std::filesystem::remove_all(dir);
        std::filesystem::rename(aside, dir);
    }
    return ini.string();
}

} // namespace versaro
