/*
 * Tests of ReduceStudyMarkup, which reduces a study entry's markup to bold, italic, br and links,
 * drops notes and escapes text. Its options add a Link resolver for each ref's href and a mode
 * that marks line breaks with LineBreakMark.
 */
#include "tools/import/study_markup.h"

#include <gtest/gtest.h>

namespace versaro {
namespace {

struct TMarkupCase {
    const char* Raw;
    const char* Html;
};

TEST(StudyMarkup, KeepsEmphasisBreaksAndEscapesText) {
    // Breaks and blanks at the ends are trimmed, paragraph milestones and list items are joined by
    // one br, and empty emphasis vanishes. A stray < is escaped, and &#946; becomes its character
    // while &lt; and &amp; stay as entities.
    const TMarkupCase cases[] = {
        {"<hi type=\"bold\">without form</hi> and <hi rend=\"italic\">void</hi>",
         "<b>without form</b> and <i>void</i>"},
        {"<orth>ἀγάπη</orth> <orth type=\"writing\">A)GA/PH</orth> <pron rend=\"italic\">ag-ah'-pay</pron>",
         "<b>ἀγάπη</b> A)GA/PH <i>ag-ah'-pay</i>"}, // the beta-code spelling, as SWORD shows it
        {"one<lb/>two", "one<br>two"},
        {"<div type=\"x-p\" sID=\"a\"/>first<div type=\"x-p\" eID=\"a\"/> <div type=\"x-p\" "
         "sID=\"b\"/>second",
         "first<br>second"},
        {"<lb/><lb/>  text  <lb/>", "text"},
        {"<title>Heading</title>Body", "<b>Heading</b><br>Body"},
        {"a<note type=\"x\">dropped <hi type=\"bold\">all</hi></note> b", "a b"},
        {"5 &lt; 6 &amp; &#946;", "5 &lt; 6 &amp; β"},
        {"<hi type=\"bold\"></hi>empty", "empty"},
        {"<list><item>one</item><item>two</item></list>", "one<br>two"},
        {"unclosed <b", "unclosed &lt;b"},
    };
    for (const TMarkupCase& c : cases)
        EXPECT_EQ(ReduceStudyMarkup(c.Raw, {}), c.Html) << c.Raw;
}

TEST(StudyMarkup, ReferencesBecomeLinksWhereTheResolverKnowsThem) {
    TStudyMarkupOptions options;
    std::vector<std::string> seen;
    options.Link = [&](const TMarkupTag& tag, const std::string& text) {
        seen.push_back(tag.Attribute("target") + "|" + text);
        // An empty result leaves the text unlinked, as for nowhere. The resolver is called once
        // for each ref, in order, with its tag and its text.
        return text == "G25" ? std::string("go gr 1 25") : std::string();
    };
    EXPECT_EQ(
        ReduceStudyMarkup("from <ref target=\"S:25\">G25</ref>; <ref target=\"S:9\">nowhere</ref>.", options),
        "from <a href=\"go gr 1 25\">G25</a>; nowhere.");
    EXPECT_EQ(seen, (std::vector<std::string>{"S:25|G25", "S:9|nowhere"}));
    // A link that holds emphasis encloses it whole.
    EXPECT_EQ(ReduceStudyMarkup("see <ref><hi type=\"bold\">G25</hi></ref>", options),
              "see <a href=\"go gr 1 25\"><b>G25</b></a>");
}

TEST(StudyMarkup, LineBreaksSplitWhenAskedAndNoElementStaysOpenAcrossThem) {
    TStudyMarkupOptions options;
    options.SplitAtLineBreaks = true;
    std::string mark(1, LineBreakMark);
    EXPECT_EQ(ReduceStudyMarkup("<lb/>→ one<lb/>→ two <list><item>a</item></list>", options),
              "→ one" + mark + "→ two<br>a");
    // Bold that is open at a break is closed before the mark and reopened after it.
    EXPECT_EQ(ReduceStudyMarkup("<hi type=\"bold\">x<lb/>y</hi>", options), "<b>x</b>" + mark + "<b>y</b>");
}

} // namespace
} // namespace versaro
