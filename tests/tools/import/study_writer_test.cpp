#include "tools/import/study_writer.h"

#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace versaro {
namespace {

TStudyModule ModuleOf(const std::vector<std::string>& lines) {
    TStudyModule module;
    module.Books.push_back({"x", "X", {"X"}, {lines}});
    return module;
}

TEST(StudyCharset, TheCodePageThatHoldsMostOfTheText) {
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"plain English"}, 0},
        {{"café, naïve — déjà vu"}, 0},
        {{"<b>ἀγάπη</b> agápē love", "λόγος word"}, 161},      // polytonic ἀ fits neither
        {{"<b>אֱלֹהִים</b> 'ĕlôhîym God", "אָב 'âb father"}, 177}, // pointed Hebrew
        {{"любовь, love"}, 204},
        {{"", ""}, 0},
    };
    for (const auto& [lines, charset] : cases)
        EXPECT_EQ(ChooseStudyCharset(ModuleOf(lines)), charset) << lines[0];
}

TEST(StudyCharset, HebrewLettersAndPointsAreWordCharacters) {
    // Windows-1255: 0xE0 alef, 0xFA tav, 0xC8 qamats.
    std::string alphabet = AlphabetOf(177);
    for (char c : {'\xE0', '\xFA', '\xC8', 'a', 'Z'})
        EXPECT_NE(alphabet.find(c), std::string::npos) << int(static_cast<unsigned char>(c));
    // A Hebrew letter at the very end of a text is not lost in the conversion.
    EXPECT_EQ(ToUtf8("\xE0", 177), "א");
    EXPECT_EQ(ToUtf8("ab\xF9", 177), "abש");
}

} // namespace
} // namespace versaro
