/*
 * Tests TReferenceResolver, which turns a cross reference into places of a versification. It reads
 * the attribute as OSIS ids, ranges and lists or as book abbreviations. When the attribute names
 * no existing place, it falls back to the visible text, and a missing book is taken from the
 * entry's context. Shown flattens the places into one string for comparison.
 */
#include "tools/import/reference_resolver.h"

#include <gtest/gtest.h>

namespace versaro {
namespace {

// Each place is written as an optional Work: prefix, the book and the chapter, then (chapters) for
// whole chapters, or :verse and -endVerse when those are set. Places are joined with "; ", and no
// places give the empty string.
std::string Shown(const std::vector<TPlace>& places) {
    std::string text;
    for (const TPlace& p : places) {
        text += text.empty() ? "" : "; ";
        text += (p.Work.empty() ? "" : p.Work + ":") + p.Book + " " + std::to_string(p.Chapter);
        if (p.WholeChapters)
            text += " (chapters)";
        else if (p.Verse > 0)
            text += ":" + std::to_string(p.Verse) + (p.EndVerse > 0 ? "-" + std::to_string(p.EndVerse) : "");
    }
    return text;
}

struct TResolveCase {
    const char* Name;
    const char* Attribute;
    const char* Text;
    const char* Context;
    const char* Places;
};

// The shapes in which the commentaries and dictionaries of Debian's packages write references.
const TResolveCase ResolveCases[] = {
    {"OsisId", "Gen.1.1", "Ge 1:1", "", "Gen 1:1"},
    {"OsisRange", "Gen.1.1-Gen.1.5", "Ge 1:1-5", "", "Gen 1:1-5"},
    {"OsisChapter", "Ps.23", "Ps 23", "", "Ps 23 (chapters)"},
    {"OsisList", "Luke.17.26-Luke.17.29 Luke.17.32", "", "", "Luke 17:26-29; Luke 17:32"},
    {"Abbreviation", "mt 19:4-6", "", "", "Matt 19:4-6"},
    {"AbbreviationChapter", "ge 1", "Read first chapter of Genesis", "", "Gen 1 (chapters)"},
    {"NoAttribute", "", "Romans 8:28", "", "Rom 8:28"},
    {"TextWithoutBookTakesTheEntrysBook", "", "16:28", "Judg.16.1", "Judg 16:28"},
    // "jud" is Jude to libsword: a chapter Jude has not falls back to the text.
    {"MissingPlaceFallsBackToTheText", "jud 6:24", "Judges 6:24", "", "Judg 6:24"},
    {"MissingPlacesOfAListFallBackToTheText", "jud 6:17 jud 6:37", "Judges 6:17,37", "",
     "Judg 6:17; Judg 6:37"},
    {"MissingPlaceAndTextWithoutBook", "jud 16:28", " 16:28", "Judg.16.1", "Judg 16:28"},
    // A place that exists in both books: the text names Judges.
    {"TextNamesTheOtherBookOfTheAbbreviation", "jud 1", "Read first chapter of Judges", "",
     "Judg 1 (chapters)"},
    {"TextNamesTheSameBook", "jud 1:3", "Jude 1:3", "", "Jude 1:3"},
    {"WorkPrefixWithNoBreakSpace", "Scofield:Ge 1:26", "Genesis\u00a01:26", "", "Scofield:Gen 1:26"},
    {"NoBreakSpaceInTheText", "", "Genesis\u00a01:26", "", "Gen 1:26"},
    {"NoBreakSpaceAsEntity", "", "Genesis&#160;1:26", "", "Gen 1:26"},
    // Faults of the modules themselves: no such place, whatever the text says.
    {"NeitherAttributeNorTextExists", "Scofield:Is 4:23", "Is 4:23", "", ""},
    {"OsisIdOfNoPlace", "Jude.5.14", "Jude 5:14", "", ""},
};

class ReferenceResolver : public testing::TestWithParam<TResolveCase> {};

TEST_P(ReferenceResolver, FindsThePlacesAReaderMeans) {
    const TResolveCase& c = GetParam();
    // Every case resolves in the KJV versification with English book names.
    TReferenceResolver resolver("KJV", "en");
    EXPECT_EQ(Shown(resolver.Places(c.Attribute, c.Text, c.Context)), c.Places);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReferenceResolver, testing::ValuesIn(ResolveCases),
                         [](const testing::TestParamInfo<TResolveCase>& info) { return info.param.Name; });

TEST(ReferenceResolverTables, ChaptersAndExistenceFollowTheVersification) {
    TReferenceResolver kjv("KJV", "en");
    EXPECT_EQ(kjv.ChapterCount("Ps"), 150);
    EXPECT_EQ(kjv.ChapterCount("Tob"), 0);
    // The fields are work, book, chapter, verse, end verse and the whole-chapters flag; Jude 1 has
    // 25 verses in KJV, so 1:26 does not exist.
    EXPECT_TRUE(kjv.Exists({"", "Jude", 1, 25, 0, false}));
    EXPECT_FALSE(kjv.Exists({"", "Jude", 1, 26, 0, false}));
    EXPECT_TRUE(kjv.Exists({"", "Ps", 150, 0, 0, true}));
    // KJV gives Tobit 0 chapters but KJVA gives it 14, so the chapter table follows the
    // versification name.
    TReferenceResolver catholic("KJVA", "en");
    EXPECT_EQ(catholic.ChapterCount("Tob"), 14);
}

} // namespace
} // namespace versaro
