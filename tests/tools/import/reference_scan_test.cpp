/*
 * Tests of FindReferences, which lists the reference and scripRef elements in an entry's markup.
 * For each one it reports a target, whether that target came from osisRef, whether a
 * cross-reference note holds it, and the annotateRef of the enclosing section.
 */
#include "tools/import/reference_scan.h"

#include <gtest/gtest.h>

namespace versaro {
namespace {

TEST(FindReferences, TakesOsisRefOverTheTextForPeople) {
    auto found = FindReferences("See <reference osisRef=\"Rom.1.1\">Romans one</reference>.");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Target, "Rom.1.1");
    EXPECT_TRUE(found[0].IsOsisRef);
    EXPECT_FALSE(found[0].InCrossReferenceNote);
}

TEST(FindReferences, TakesTheTextWhenThereIsNoOsisRef) {
    auto found = FindReferences("<note type=\"crossReference\"><reference>Ezra 4:24; 5:1</reference></note>");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Target, "Ezra 4:24; 5:1");
    EXPECT_FALSE(found[0].IsOsisRef);
    EXPECT_TRUE(found[0].InCrossReferenceNote);
}

// The first reference, of subType x-origin, names the note's own verse and is skipped. Gen 2:2,
// after the closing note tag, counts as outside the note.
TEST(FindReferences, LeavesOutTheNotesOwnVerse) {
    auto found =
        FindReferences("<note type=\"crossReference\"><reference subType=\"x-origin\" type=\"annotateRef\">"
                       "12:4 </reference><reference>Exodus 30:12</reference></note> after "
                       "<reference>Gen 2:2</reference>");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].Target, "Exodus 30:12");
    EXPECT_TRUE(found[0].InCrossReferenceNote);
    EXPECT_EQ(found[1].Target, "Gen 2:2");
    EXPECT_FALSE(found[1].InCrossReferenceNote);
}

// Results follow document order, not the sorted targets, and both self-closing references and a
// scripRef's passage attribute count.
TEST(FindReferences, KeepsTheOrderOfTheEntry) {
    auto found = FindReferences("<reference osisRef=\"B.1.1\"/> <reference osisRef=\"A.1.1\">a</reference>"
                                " <scripRef passage=\"C 1:1\">c</scripRef>");
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].Target, "B.1.1");
    EXPECT_EQ(found[1].Target, "A.1.1");
    EXPECT_EQ(found[2].Target, "C 1:1");
}

// The first section is a milestone pair joined by sID and eID, the second a container div, and the
// reference after both belongs to no section.
TEST(FindReferences, NamesTheEnclosingCommentarySection) {
    auto found = FindReferences(
        "<div annotateRef=\"Gen.1\" sID=\"a\" type=\"section\"/><reference osisRef=\"Ps.8.3\"/>"
        "<div annotateRef=\"Gen.1\" eID=\"a\" type=\"section\"/>"
        "<div annotateRef=\"Gen.1.3\" type=\"section\"><reference osisRef=\"John.1.1\"/></div>"
        "<reference osisRef=\"Heb.1.1\"/>");
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].AnnotateRef, "Gen.1");
    EXPECT_EQ(found[1].AnnotateRef, "Gen.1.3");
    EXPECT_EQ(found[2].AnnotateRef, "");
}

} // namespace
} // namespace versaro
