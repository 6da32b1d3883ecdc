// Reading the imported King James Version from its first chapter to its last with the
// next-chapter command. Skipped when the build has not made the module.
#include "kjv_folder.h"
#include "window_fixture.h"

#include "platform/html_viewer.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace versaro {
namespace {

// The window on the imported KJV at Genesis 1.
class KjvReadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string modules = KjvModulesFolder();
        if (modules.empty())
            GTEST_SKIP() << "no kjv module beside the program; run scripts/make-modules";
        Fixture.WriteConfigFile("versaro.ini", "tester.SecondPath = " + modules + "\r\n");
        Window = &Fixture.Open();
        Window->ProcessCommand("go kjv 1 1");
    }
    TWindowFixture Fixture;
    TMainForm* Window = nullptr;
};

TEST_F(KjvReadingTest, NextChapterPagesThroughEveryChapterAndEndsAtRevelation22) {
    TMainForm& window = *Window;
    const TBible& kjv = window.OpenModule();
    ASSERT_EQ(kjv.ShortPath, "kjv");
    ASSERT_EQ(kjv.BookQty, 66);
    auto* next = Fixture.Find<QToolButton>("NextChapterButton");

    int steps = 0;
    while (next->isEnabled() && steps < 2000) {
        const int book =
            kjv.CurrentChapter < kjv.ChapterQty[kjv.CurrentBook] ? kjv.CurrentBook : kjv.CurrentBook + 1;
        const int chapter = book == kjv.CurrentBook ? kjv.CurrentChapter + 1 : 1;
        Fixture.Trigger("miNextChapter");
        ++steps;
        ASSERT_EQ(kjv.CurrentBook, book) << "step " << steps;
        ASSERT_EQ(kjv.CurrentChapter, chapter) << "step " << steps;
        ASSERT_GT(kjv.VerseCount, 0) << "step " << steps;
        ASSERT_EQ(window.VersesShown().Last, kjv.VerseCount) << "step " << steps;
        const std::string heading =
            kjv.ChapterQty[book] == 1 ? kjv.FullName[book] : kjv.FullReference(book, chapter, 1, 0);
        ASSERT_EQ(ViewerOf(window)->DocumentTitle(), window.ModuleText(heading)) << "step " << steps;
    }

    EXPECT_EQ(steps, 1188);
    EXPECT_EQ(kjv.CurrentBook, 66);
    EXPECT_EQ(kjv.CurrentChapter, 22);
    EXPECT_FALSE(next->isEnabled());
    EXPECT_EQ(window.ReaderSettings().LastAddress.rfind("go kjv 66 22 1 0 $$$", 0), 0u);
}

// Book names with a blank, as the imported module lists them, typed into the address panel.
TEST_F(KjvReadingTest, TypedNamesWithABlankOpenTheirBook) {
    TMainForm& window = *Window;
    const struct {
        const char* Typed;
        int Book, Chapter, Verse;
    } rows[] = {
        {"1 Cor 13", 46, 13, 1},    {"1 Jn 4:8", 62, 4, 8}, {"2 Ki 3", 12, 3, 1},
        {"1 Cor. 13:4", 46, 13, 4}, {"1Co 13", 46, 13, 1},  {"Song 2:1", 22, 2, 1},
    };
    auto* edit = Fixture.Find<QLineEdit>("GoEdit");
    for (const auto& row : rows) {
        Fixture.Trigger("miOpenPassage");
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(row.Typed));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(window.OpenModule().CurrentBook, row.Book) << row.Typed;
        EXPECT_EQ(window.OpenModule().CurrentChapter, row.Chapter) << row.Typed;
        EXPECT_EQ(window.VersesShown().Start, row.Verse) << row.Typed;
    }
    EXPECT_TRUE(Fixture.MessagesSeen.isEmpty());
}

// A reference typed over the page opens the address panel with its first character, a
// digit as well as a letter.
TEST_F(KjvReadingTest, ReferencesTypedOverThePageKeepTheirLeadingDigit) {
    TMainForm& window = *Window;
    const struct {
        const char* Typed;
        int Book, Chapter, Verse;
    } rows[] = {
        {"1Jn 4:8", 62, 4, 8},
        {"2 Cor 5:17", 47, 5, 17},
        {"2 Ki 5", 12, 5, 1},
    };
    for (const auto& row : rows) {
        window.ProcessCommand("go kjv 43 1");
        ASSERT_TRUE(ViewerOf(window)->hasFocus());
        // Each key goes where the focus is, as the reader's keys do.
        for (const char c : std::string(row.Typed))
            QTest::keyClick(QApplication::focusWidget(), c);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(window.OpenModule().CurrentBook, row.Book) << row.Typed;
        EXPECT_EQ(window.OpenModule().CurrentChapter, row.Chapter) << row.Typed;
        EXPECT_EQ(window.VersesShown().Start, row.Verse) << row.Typed;
    }
}

} // namespace
} // namespace versaro
