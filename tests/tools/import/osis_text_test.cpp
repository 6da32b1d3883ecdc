/*
 * Tests ReduceMarkup, which turns a verse's raw OSIS or ThML markup into reader text. Notes,
 * section titles, morphology and stray tags go; added words and canonical titles become italics;
 * entities are kept escaped or decoded; blanks collapse. With Strong's numbers kept, each numbered
 * word becomes a w tag with an s attribute, and every other case must give the same text as
 * without numbers. TitlesOnly mode returns only the canonical titles. Each table row runs as its
 * own parameterized test named by its Name field.
 */
#include "tools/import/osis_text.h"

#include <gtest/gtest.h>

namespace versaro {
namespace {

// One case: a test name, the raw markup and the text ReduceMarkup must return.
struct TReduceCase {
    const char* Name;
    const char* Raw;
    const char* Expected;
};

// A removed note leaves one blank between words, after a comma and before an opening quote, but
// none before a comma or a closing quote. Markup glued to words gets blanks, and poetry lines and
// paragraph ends are joined with one blank. Only canonical titles stay, in italics. Escaped
// characters stay escaped, numeric entities are decoded, and a lone < becomes &lt;.
const TReduceCase VerseCases[] = {
    {"PlainTextStays", "A plain line.", "A plain line."},
    {"AddedWordsBecomeItalic", "the maker <transChange type=\"added\">truly</transChange> formed",
     "the maker <i>truly</i> formed"},
    {"StrongsAndMorphologyGo", "<w lemma=\"strong:H1\" morph=\"robinson:V\">At</w> the start",
     "At the start"},
    {"FootnoteGoesWithItsText", "the land.<note placement=\"foot\">A <i>note</i>.</note> Then",
     "the land. Then"},
    {"CrossReferenceNoteGoes",
     "wind<note type=\"crossReference\"><reference osisRef=\"Gen.1.1\">Gen 1:1</reference></note>.", "wind."},
    {"RemovedNoteBetweenWordsLeavesBlank", "the sky<note>n</note>and the land", "the sky and the land"},
    {"RemovedNoteBeforeCommaLeavesNone", "the sky<note>n</note>, and", "the sky, and"},
    {"RemovedNoteAfterCommaLeavesBlank", "the sky,<note>n</note>and", "the sky, and"},
    {"RemovedNoteBeforeClosingQuoteLeavesNone", "“No help<note>n</note>”", "“No help”"},
    {"RemovedNoteBeforeOpeningQuoteLeavesBlank", "said<note>n</note>“Go”", "said “Go”"},
    {"ItalicGluedToWordsGetsBlanks",
     "una casa<transChange type=\"added\">muy grande</transChange><w>de</w> piedra",
     "una casa <i>muy grande</i> de piedra"},
    {"PoetryLinesJoinedWithBlanks",
     "<l level=\"1\" sID=\"a\"/>First line,<l eID=\"a\"/><l sID=\"b\"/>second.<l eID=\"b\"/>",
     "First line, second."},
    {"ContainerPoetryLinesJoined", "<lg><l>One,</l><l>two.</l></lg>", "One, two."},
    {"ParagraphEndSeparates", "<p>One.</p>Two.", "One. Two."},
    {"CanonicalTitleKeptInItalics",
     "<div type=\"x-milestone\" subType=\"x-preverse\" sID=\"p\"/><title canonical=\"true\" type=\"psalm\">A "
     "song.</title>"
     "<div type=\"x-milestone\" subType=\"x-preverse\" eID=\"p\"/>Help me.",
     "<i>A song.</i> Help me."},
    {"SectionTitleGoes", "<title type=\"section\">Editors' heading</title>Many say.", "Many say."},
    {"TitleWithoutCanonicalGoes", "<title><foreign>ב Part two.</foreign></title> Then", "Then"},
    {"HtmlSpecialCharactersEscaped", "a &lt; b &amp; c &gt; d", "a &lt; b &amp; c &gt; d"},
    {"NumericEntitiesDecoded", "caf&#233; &#x3C9;", "café ω"},
    {"BlanksCollapsedAndTrimmed", "  one \n\t two   ", "one two"},
    {"EmptyMarkupGivesEmptyText", "<div sID=\"x\" type=\"x-p\"/> <chapter eID=\"Gen.1\"/>", ""},
    {"NestedItalicsOpenOnce",
     "<title canonical=\"true\">A <transChange>psalm</transChange> of David.</title> Go.",
     "<i>A psalm of David.</i> Go."},
    {"EmptyAddedWordsLeaveNoTags", "a <transChange type=\"added\"></transChange>b", "a b"},
    {"ItalicHighlightIsItalic", "<hi type=\"italic\">so</hi> be it", "<i>so</i> be it"},
    {"StrayEndTagIgnored", "the <w>Maker</w></divineName> spoke", "the Maker spoke"},
    {"LeakedUsfmMarkersDropped", "For the \\nd Maker\\nd* spoke", "For the Maker spoke"},
    {"ThmlNoteAndSyncGo", "In<sync type=\"Strongs\" value=\"H1\"/> the <note>n</note>start", "In the start"},
    {"ThmlSectionHeadGoes", "<div class=\"sechead\">Heading</div>Text.", "Text."},
    {"UnclosedBracketIsText", "a < b", "a &lt; b"},
};

// Parameterized fixture: each TReduceCase becomes one test instance.
class ReduceVerseMarkup : public testing::TestWithParam<TReduceCase> {};

TEST_P(ReduceVerseMarkup, GivesReaderText) {
    // The one-argument call gives text without any w tags, as the StrongsAndMorphologyGo row
    // shows.
    EXPECT_EQ(ReduceMarkup(GetParam().Raw), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReduceVerseMarkup, testing::ValuesIn(VerseCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Numbers are kept without the strong: prefix or leading zeros, and a number repeated on one word
// is kept once. When added words split a numbered word, each piece gets the number. Blanks move
// outside the tag, numbers on empty words or inside notes go, and an unclosed word is closed at
// the end of the text.
const TReduceCase NumberedCases[] = {
    {"OneNumber", "so <w lemma=\"strong:G0025\">loved</w> them", "so <w s=\"G25\">loved</w> them"},
    {"TwoNumbersOnOneWord", "<w lemma=\"strong:H0853 strong:H01254\" morph=\"x-test:1\">created</w>",
     "<w s=\"H853 H1254\">created</w>"},
    {"WordWithoutNumberStaysBare", "<w morph=\"x-test:1\">In</w> the <w lemma=\"lemma.TR:x\">start</w>",
     "In the start"},
    {"NumberRepeatedOnceKept", "<w lemma=\"strong:G1 strong:G0001\">a</w>", "<w s=\"G1\">a</w>"},
    {"NumberOverSeveralWords", "<w lemma=\"strong:G2889\">the world</w>, that",
     "<w s=\"G2889\">the world</w>, that"},
    {"NumberInACanonicalTitle",
     "<title canonical=\"true\">A <w lemma=\"strong:H4210\">Psalm</w>.</title> Go.",
     "<i>A <w s=\"H4210\">Psalm</w>.</i> Go."},
    {"NumberedWordInAddedWords",
     "<transChange type=\"added\"><w lemma=\"strong:H1961\">was</w></transChange> here",
     "<i><w s=\"H1961\">was</w></i> here"},
    {"AddedWordsInsideANumberedWord", "<w lemma=\"strong:G1\">a <transChange>b</transChange> c</w>",
     "<w s=\"G1\">a</w> <i><w s=\"G1\">b</w></i> <w s=\"G1\">c</w>"},
    {"BlanksStayOutsideTheWord", "so<w lemma=\"strong:G25\"> loved </w>them",
     "so <w s=\"G25\">loved</w> them"},
    {"NumberWithoutAWordGoes", "a <w lemma=\"strong:H853\"></w> b <w lemma=\"strong:H853\"/> c", "a b c"},
    {"NumberedWordInANoteGoes", "x<note><w lemma=\"strong:G1\">n</w></note> y", "x y"},
    {"NumberBesideDivineName", "<divineName><w lemma=\"strong:H3068\">LORD</w></divineName>, how",
     "<w s=\"H3068\">LORD</w>, how"},
    {"EscapedTextInsideTheWord", "<w lemma=\"strong:G1\">a&lt;b</w>", "<w s=\"G1\">a&lt;b</w>"},
    {"UnclosedWordEndsWithTheText", "<w lemma=\"strong:G1\">a", "<w s=\"G1\">a</w>"},
};

class ReduceNumberedMarkup : public testing::TestWithParam<TReduceCase> {};

TEST_P(ReduceNumberedMarkup, KeepsEachWordsNumbers) {
    // Verse mode with Keep must turn each lemma into the numbered tag shown.
    EXPECT_EQ(ReduceMarkup(GetParam().Raw, TReduceMode::Verse, TStrongsNumbers::Keep), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReduceNumberedMarkup, testing::ValuesIn(NumberedCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ReduceNumberedMarkup, EveryOtherCaseReadsAsWithoutNumbers) {
    for (const TReduceCase& c : VerseCases)
        EXPECT_EQ(ReduceMarkup(c.Raw, TReduceMode::Verse, TStrongsNumbers::Keep),
                  c.Name == std::string("StrongsAndMorphologyGo") ? "<w s=\"H1\">At</w> the start"
                                                                  : c.Expected)
            << c.Name;
}

TEST(ReduceTitlesOnly, KeepsNumbersOfTitleWordsOnly) {
    // TitlesOnly drops all text outside canonical titles, the numbered Kiss included, but keeps
    // the numbers of words inside the title.
    EXPECT_EQ(ReduceMarkup("<w lemma=\"strong:H5401\">Kiss</w> <title canonical=\"true\">Of "
                           "<w lemma=\"strong:H1732\">David</w>.</title>",
                           TReduceMode::TitlesOnly, TStrongsNumbers::Keep),
              "<i>Of <w s=\"H1732\">David</w>.</i>");
}

TEST(ReduceTitlesOnly, KeepsOnlyCanonicalTitles) {
    EXPECT_EQ(ReduceMarkup(
                  "<chapter sID=\"c\"/><title canonical=\"true\">Of David.</title> <title>Heading</title> x",
                  TReduceMode::TitlesOnly),
              "<i>Of David.</i>");
    // A chapter title without the canonical attribute gives empty text.
    EXPECT_EQ(ReduceMarkup("<chapter sID=\"c\"/><title type=\"chapter\">Chapter 1</title>",
                           TReduceMode::TitlesOnly),
              "");
}

} // namespace
} // namespace versaro
