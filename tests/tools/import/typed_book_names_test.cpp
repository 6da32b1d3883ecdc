// Every book name the importer writes into an English Bible (the KJV's lists) can be typed
// as a reference and finds its book, with or without a blank after the number.
#include "engine/bible.h"
#include "tools/import/book_names.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace versaro {
namespace {

const char* const CanonicalOrder[66] = {
    "Gen",   "Exod", "Lev",  "Num",  "Deut", "Josh", "Judg",  "Ruth",   "1Sam",   "2Sam",  "1Kgs",
    "2Kgs",  "1Chr", "2Chr", "Ezra", "Neh",  "Esth", "Job",   "Ps",     "Prov",   "Eccl",  "Song",
    "Isa",   "Jer",  "Lam",  "Ezek", "Dan",  "Hos",  "Joel",  "Amos",   "Obad",   "Jonah", "Mic",
    "Nah",   "Hab",  "Zeph", "Hag",  "Zech", "Mal",  "Matt",  "Mark",   "Luke",   "John",  "Acts",
    "Rom",   "1Cor", "2Cor", "Gal",  "Eph",  "Phil", "Col",   "1Thess", "2Thess", "1Tim",  "2Tim",
    "Titus", "Phlm", "Heb",  "Jas",  "1Pet", "2Pet", "1John", "2John",  "3John",  "Jude",  "Rev"};

std::vector<std::string> Words(const std::string& list) {
    std::istringstream in(list);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

TEST(TypedBookNames, EveryListedNameOfTheKjvFindsItsBook) {
    TBible bible;
    bible.BookQty = 66;
    for (int b = 1; b <= 66; ++b)
        bible.ShortName[b] = ShortNameList(CommonAbbreviations(CanonicalOrder[b - 1], "en"), "");

    int typedWithBlank = 0;
    for (int b = 1; b <= 66; ++b) {
        const std::vector<std::string> words = Words(bible.ShortName[b]);
        ASSERT_FALSE(words.empty()) << CanonicalOrder[b - 1];
        for (std::size_t w = 0; w < words.size(); ++w) {
            // A lone number is the first half of a name with a blank ("1 Cor"): typed as one.
            std::string name = words[w];
            if (name.find_first_not_of("0123456789") == std::string::npos && w + 1 < words.size()) {
                name += ' ' + words[++w];
                ++typedWithBlank;
            }
            for (const std::string& rest : {std::string(" 3"), std::string(" 3:4"), std::string(" 3:4-6")}) {
                int book = 0, chapter = 0, verse = 0, endVerse = 0;
                ASSERT_TRUE(bible.ParseReference(name + rest, book, chapter, verse, endVerse)) << name + rest;
                EXPECT_EQ(book, b) << name + rest;
                EXPECT_EQ(chapter, 3) << name + rest;
            }
        }
    }
    EXPECT_GT(typedWithBlank, 50); // the numbered books' names with a blank were all typed
}

} // namespace
} // namespace versaro
