// A module made of a fuzzed descriptor and book file: opened, read chapter by chapter, counted
// and searched with fuzzed words and options. The input is the descriptor, the book file
// ("book.htm") and the search words, separated by "\n--\n" lines, then bytes for the options.
// Engine errors are expected answers; any other exception or a sanitizer report is a fault.
#include "engine/bible.h"
#include "engine/passage.h"
#include "tests/fuzz/fuzz_support.h"

#include <algorithm>
#include <filesystem>

using namespace versaro;

namespace {

template <class F> void Try(F&& f) {
    try {
        f();
    } catch (const TEngineError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool folderMade = std::filesystem::create_directories(fuzz::WorkFolder() + "m");
    (void)folderMade;
    fuzz::TInput input(data, size);
    const std::string descriptor = fuzz::WriteWorkFile("m/versaro.ini", input.Part());
    fuzz::WriteWorkFile("m/book.htm", input.Part());
    const std::string words = input.Part();

    TBible bible;
    try {
        bible.LoadIniFile(descriptor);
    } catch (const TEngineError&) {
        return 0;
    }
    bible.Filtered = input.Number(2) == 0;
    const int books = std::min(bible.BooksDescribed(), 4);
    for (int book = 1; book <= books; ++book) {
        const int chapters = std::min(bible.ChapterQty[book], 20);
        for (int chapter = 0; chapter <= chapters + 1; ++chapter) {
            Try([&] { bible.OpenChapter(book, chapter); });
            Try([&] { bible.CountVerses(book, chapter); });
            bible.ShortReference(book, chapter, input.Number(4), input.Number(4));
            bible.FullReference(book, chapter, 1, 0);
            int b = 0, c = 0, v = 0;
            if (bible.ToCanonical(book, chapter, 1, b, c, v))
                bible.FromCanonical(b, c, v, b, c, v);
        }
        Try([&] {
            OpenPassageOrStart(bible, book + input.Number(300), input.Number(200), input.Number(50) - 5,
                               input.Number(50) - 5);
        });
    }
    int book = 0, chapter = 0, verse = 0, endVerse = 0;
    if (bible.ParseReference(words, book, chapter, verse, endVerse))
        Try([&] { OpenPassage(bible, book, chapter, verse, endVerse); });

    const auto flags = static_cast<std::uint8_t>(input.Number(256));
    TBookSet chosen;
    for (int b = 0; b < 8; ++b)
        chosen.set(static_cast<std::size_t>(b), input.Empty() || input.Number(2) == 1);
    int reported = 0;
    bible.OnVerseFound = [&](TBible& sender, int found, int, int hitChapter, int, std::string_view) {
        reported += hitChapter != 0;
        if (found > 100000)
            sender.StopSearch();
    };
    Try([&] { bible.Search(words, flags, chosen); });
    if (reported > bible.VersesFound())
        __builtin_trap(); // every reported verse is counted
    return 0;
}
