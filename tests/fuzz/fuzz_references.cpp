// The reference splitter and parser on fuzzed typed references, and the reference forms on
// fuzzed numbers. The input is the typed reference; its first bytes also give the numbers.
#include "engine/bible.h"
#include "engine/reference_split.h"
#include "engine/string_procs.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstring>
#include <limits>

using namespace versaro;

namespace {

// Builds the four-book module once, on the first call, and hands the same object to every run.
// Books sit at indices 1 to 4, matching BookQty, so index 0 of each array is never filled here.
const TBible& Module() {
    static TBible bible = [] {
        TBible b;
        // Each row gives a full name, its short names separated by spaces, and the chapter count
        // as text for StrToInt.
        const char* names[][3] = {{"Genesis", "Gen Ge Gn", "1"},
                                  {"Exodus", "Ex Exod", "40"},
                                  {"1 John", "1Jn 1John 1 Jn", "5"},
                                  {"\xC1\xFB\xF2\xE8\xE5", "\xC1\xFB\xF2 \xC1\xFB", "50"}};
        b.BookQty = 4;
        for (int i = 0; i < 4; ++i) {
            b.FullName[i + 1] = names[i][0];
            b.ShortName[i + 1] = names[i][1];
            // FirstShortName gets FirstWord of the space-separated short names.
            b.FirstShortName[i + 1] = FirstWord(names[i][1]);
            b.ChapterQty[i + 1] = StrToInt(names[i][2]);
        }
        b.Bible = b.OldTestament = b.NewTestament = true;
        return b;
    }();
    return bible;
}

// Copies sizeof(int) bytes at offset at, in host byte order; memcpy avoids an unaligned read. Too
// short an input gives 0: with a four-byte int, size 10 and at 8 need 12 bytes, so the result is
// 0.
int IntAt(const std::uint8_t* data, std::size_t size, std::size_t at) {
    int value = 0;
    if (size >= at + sizeof value)
        std::memcpy(&value, data + at, sizeof value);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The whole input, NUL bytes included, is the reference text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string name;
    int chapter = 0, verse = 0, endVerse = 0;
    if (SplitReference(text, name, chapter, verse, endVerse) && name.size() > text.size())
        __builtin_trap(); // the name is a piece of the text

    const TBible& bible = Module();
    int book = 0;
    // A parse that succeeds must name a book of this module, from 1 to BookQty.
    if (bible.ParseReference(text, book, chapter, verse, endVerse) && (book < 1 || book > bible.BookQty))
        __builtin_trap();

    // Four numbers from the input bytes, plus the two int extremes, so overflow paths are reached
    // even on short inputs.
    const int numbers[] = {IntAt(data, size, 0),
                           IntAt(data, size, 4),
                           IntAt(data, size, 8),
                           IntAt(data, size, 12),
                           std::numeric_limits<int>::max(),
                           std::numeric_limits<int>::min()};
    // Three books by six starts by three ends makes 54 calls of each form. The results are
    // dropped, so only crashes and sanitizer reports count. The ends include 0 and the start
    // itself.
    for (int b : {numbers[0], 1, 4})
        for (int from : numbers)
            for (int to : {numbers[3], 0, from}) {
                bible.ShortReference(b, numbers[1], from, to);
                bible.FullReference(b, numbers[2], from, to);
            }
    int outBook = 0, outChapter = 0, outVerse = 0;
    // The same three input numbers go to both conversions, and their outputs are dropped.
    bible.ToCanonical(numbers[0], numbers[1], numbers[2], outBook, outChapter, outVerse);
    bible.FromCanonical(numbers[0], numbers[1], numbers[2], outBook, outChapter, outVerse);
    return 0;
}
