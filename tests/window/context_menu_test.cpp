// The viewer's context menu: the verse under a right click and the verses under the
// selection decide which items are enabled and what their captions say.
#include "study_helpers.h"

#include "platform/text_convert.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace versaro {
namespace {

// Every test starts on John 3 of other66, so the phrases below fall in fixed verses.
class ContextMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        Window = &Fixture.Open();
        Window->ProcessCommand("go other66 43 3");
    }
    QString Caption(const char* name) const { return Fixture.Find<QAction>(name)->text(); }
    bool Enabled(const char* name) const { return Fixture.Find<QAction>(name)->isEnabled(); }
    // The position is two characters past the start of the phrase, so it lies inside the phrase's
    // first word rather than at its edge.
    int At(const char* text) const { return PagePosition(*Window, QString::fromUtf8(text)) + 2; }

    TWindowFixture Fixture;
    TMainForm* Window = nullptr;
};

TEST_F(ContextMenuTest, TheVerseUnderARightClickCaptionsTheVerseItems) {
    struct Case {
        const char* Text;
        int Verse;
    };
    // The phrases come from verses 3, 8 and 11 and then verse 3 again, after the captions have
    // been set for verse 11.
    for (const Case& c : {Case{"good Shepherd", 3}, Case{"lamp burned", 8}, Case{"children counted", 11},
                          Case{"good Shepherd", 3}}) {
        // Each right click recaptions the verse items with the reference of the verse under the
        // mouse, quoted after two blanks.
        RightClickOn(*Window, QString::fromUtf8(c.Text));
        const QString reference = QStringLiteral("John 3:%1").arg(c.Verse);
        // Taken again from the caption it decorated: the reference is replaced, not added.
        EXPECT_EQ(Caption("miAddBookmark"),
                  QStringLiteral("Поставить закладку  \"") + reference + QLatin1Char('"'));
        EXPECT_EQ(Caption("miAddMemo"),
                  QStringLiteral("Написать заметку  \"") + reference + QLatin1Char('"'));
        EXPECT_EQ(Caption("miCopyVerse"), QStringLiteral("Копировать  \"") + reference + QLatin1Char('"'));
        EXPECT_TRUE(Enabled("miAddBookmark"));
        EXPECT_TRUE(Enabled("miAddMemo"));
        // The menu must actually be open. It is closed before the next case.
        EXPECT_TRUE(Child<QMenu>(*Window, "BrowserPopupMenu")->isVisible());
        CloseContextMenu(*Window);
    }
}

TEST_F(ContextMenuTest, ARightClickAboveTheFirstVerseDisablesTheVerseItems) {
    // The selection runs from a phrase in verse 2 to one in verse 4. Position 1 lies in the
    // heading, above verse 1.
    Select(*Window, At("small bird"), At("bright stars"));
    RightClickAt(*Window, 1); // the heading: no verse is under the mouse
    EXPECT_FALSE(Enabled("miAddBookmark"));
    EXPECT_FALSE(Enabled("miAddMemo"));
    // The selection still names its passage, and it can still be copied.
    EXPECT_EQ(Caption("miCopyPassage"), QStringLiteral("Копировать  \"John 3:2-4\""));
    EXPECT_TRUE(Enabled("miCopyPassage"));
    // With no verse under the mouse, the verse copy item is off, while the navigation item Back
    // stays on.
    EXPECT_FALSE(Enabled("miCopyVerse"));
    EXPECT_TRUE(Enabled("miGoBack"));
    CloseContextMenu(*Window);
}

TEST_F(ContextMenuTest, ASelectionGivesTheSamePassageForwardsAndBackwards) {
    for (const bool backwards : {false, true}) {
        // The selection runs from verse 2 to verse 8, and is then anchored the other way round.
        // Both orders must give "John 3:2-8".
        const int from = At("a small bird");
        const int to = At("lamp burned");
        Select(*Window, backwards ? to : from, backwards ? from : to);
        // The right click lands in verse 9, outside the selection. The verse item takes 3:9 while
        // the passage item takes the selection.
        RightClickOn(*Window, QStringLiteral("wind moved"));
        EXPECT_EQ(Caption("miCopyVerse"), QStringLiteral("Копировать  \"John 3:9\"")) << backwards;
        EXPECT_EQ(Caption("miCopyPassage"), QStringLiteral("Копировать  \"John 3:2-8\"")) << backwards;
        EXPECT_TRUE(Enabled("miCopyPassage")) << backwards;
        CloseContextMenu(*Window);
    }
    // A selection within one verse is no passage: the item keeps its caption.
    Select(*Window, At("good Shepherd"), At("knows the way"));
    RightClickOn(*Window, QStringLiteral("good Shepherd"));
    // The caption still reads 2-8 from the last iteration, because disabling the item leaves its
    // caption as it was.
    EXPECT_EQ(Caption("miCopyPassage"), QStringLiteral("Копировать  \"John 3:2-8\""));
    EXPECT_FALSE(Enabled("miCopyPassage"));
    CloseContextMenu(*Window);
}

// The verses a selection touches end with its last selected character: a selection that
// ends where the next verse begins does not touch that verse.
TEST_F(ContextMenuTest, ASelectionEndingAtAVersesEndCountsOnlyTheVersesSelected) {
    // Where a verse's line begins on screen: its number.
    const auto lineStart = [this](int verse) {
        // The same %1 fills both places. For verse 3 the searched text is "3 John 3:3 ", where the
        // verse's line starts.
        return PagePosition(*Window, QStringLiteral("%1 John 3:%1 ").arg(verse));
    };
    const int third = lineStart(3);
    const int fourth = lineStart(4);
    const int sixth = lineStart(6);
    // The rows rely on these three positions coming in order down the page.
    ASSERT_LT(third, fourth);
    ASSERT_LT(fourth, sixth);
    const struct {
        const char* Name;
        int From, To;
        // A selection from third to fourth ends where verse 4 begins, so it touches verse 3 only.
        // From third to sixth it gives verses 3 to 5, and one character more reaches verse 6.
        const char* Passage; // the copy item's passage; none when one verse is selected
    } rows[] = {
        {"one whole verse line", third, fourth, nullptr},
        {"one whole verse line, backwards", fourth, third, nullptr},
        {"three whole verse lines", third, sixth, "John 3:3-5"},
        {"one character into the next verse", third, sixth + 1, "John 3:3-6"},
    };
    for (const auto& row : rows) {
        Select(*Window, row.From, row.To);
        // The click on verse 2 lies outside each selection, so the passage comes from the
        // selection alone.
        RightClickOn(*Window, QStringLiteral("small bird"));
        EXPECT_EQ(Enabled("miCopyPassage"), row.Passage != nullptr) << row.Name;
        if (row.Passage != nullptr) {
            EXPECT_EQ(Caption("miCopyPassage"),
                      QStringLiteral("Копировать  \"%1\"").arg(QLatin1String(row.Passage)))
                << row.Name;
        }
        CloseContextMenu(*Window);
    }
    // The verse item copies the verse under the mouse, whatever is selected.
    Select(*Window, third, fourth);
    RightClickOn(*Window, QStringLiteral("small bird"));
    // The verse copied is the one clicked (verse 2), not the selected verse 3.
    Fixture.Trigger("miCopyVerse");
    EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("(John 3:2)")))
        << QGuiApplication::clipboard()->text().toStdString();
    CloseContextMenu(*Window);

    // A triple click selects the verse's line: only that verse is offered.
    const QPoint point = PointOf(*Window, At("good Shepherd"));
    QWidget* viewport = ViewerOf(*Window)->viewport();
    // A double click followed at once by a click at the same point counts as a triple click, which
    // selects the line.
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, point);
    ASSERT_TRUE(ViewerOf(*Window)->textCursor().selectedText().contains(
        QStringLiteral("good Shepherd knows the way")));
    RightClickOn(*Window, QStringLiteral("good Shepherd"));
    EXPECT_EQ(Caption("miCopyVerse"), QStringLiteral("Копировать  \"John 3:3\""));
    // The line holds one verse, so there is no passage to offer.
    EXPECT_FALSE(Enabled("miCopyPassage"));
    CloseContextMenu(*Window);
}

TEST_F(ContextMenuTest, OnAPassagePageTheVerseIsCountedFromTheFirstVerseShown) {
    // On a passage page of verses 16 to 18, the phrase "builder laid" lies in verse 17.
    Window->ProcessCommand("go other66 43 3 16 18");
    RightClickOn(*Window, QStringLiteral("builder laid"));
    EXPECT_EQ(Caption("miAddMemo"), QStringLiteral("Написать заметку  \"John 3:17\""));
    CloseContextMenu(*Window);
    // Above verse 16 lies the heading, not verse 15.
    RightClickAt(*Window, 1);
    EXPECT_FALSE(Enabled("miAddMemo"));
    CloseContextMenu(*Window);
}

TEST_F(ContextMenuTest, OnAFilePageTheVerseItemsAreDisabled) {
    // A file page has no verses, so every verse item is off. Items that do not need a verse stay
    // on.
    Fixture.WriteProgramFile("pages/notes.htm", "<title>Notes</title><p>garden words and more words");
    Window->ProcessCommand("file " + Fixture.ProgramFolder() + "pages/notes.htm $$$Notes");
    RightClickOn(*Window, QStringLiteral("garden words"));
    for (const char* item : {"miCopyPassage", "miCopyVerse", "miAddBookmark", "miAddMemo"})
        EXPECT_FALSE(Enabled(item)) << item;
    for (const char* item : {"miGoBack", "miCopySelection", "miDupXref", "miDupMemo"})
        EXPECT_TRUE(Enabled(item)) << item;
    CloseContextMenu(*Window);
}

TEST_F(ContextMenuTest, CopyItemsCopyThePassageSelectedAndTheVerseUnderTheMouse) {
    // The selection covers verses 2 to 4, and the click lands on verse 3.
    Select(*Window, At("small bird"), At("bright stars"));
    RightClickOn(*Window, QStringLiteral("good Shepherd"));
    for (const char* item : {"miCopySelection", "miCopyPassage", "miCopyVerse"})
        EXPECT_TRUE(Enabled(item)) << item;
    CloseContextMenu(*Window);

    // The items are triggered after the menu has closed, using what the right click found.
    Fixture.Trigger("miCopyPassage");
    const QString passage = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(passage.contains(QStringLiteral("John 3:2-4"))) << passage.toStdString();
    EXPECT_TRUE(passage.contains(QStringLiteral("small bird"))) << passage.toStdString();
    EXPECT_TRUE(passage.contains(QStringLiteral("bright stars"))) << passage.toStdString();

    Fixture.Trigger("miCopyVerse");
    const QString verse = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(verse.contains(QStringLiteral("John 3:3"))) << verse.toStdString();
    EXPECT_TRUE(verse.contains(QStringLiteral("good Shepherd"))) << verse.toStdString();
    // The verse copy holds only the clicked verse, none of the selection around it.
    EXPECT_FALSE(verse.contains(QStringLiteral("small bird"))) << verse.toStdString();
}

TEST_F(ContextMenuTest, TheCopiedItemsCarryTheCaptionsOfTheMainMenu) {
    RightClickOn(*Window, QStringLiteral("good Shepherd"));
    // Each duplicate item in the context menu must carry the main menu's caption, including all
    // ten favourite slots, 0 to 9.
    EXPECT_EQ(Caption("miDupMemo"), Caption("miMemo"));
    EXPECT_EQ(Caption("miDupXref"), Caption("miXref"));
    EXPECT_EQ(Fixture.Find<QMenu>("miDupFavorites")->title(), Fixture.Find<QMenu>("miFavorites")->title());
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_EQ(Child<QAction>(*Window, SlotName("miDupHot", slot))->text(),
                  Child<QAction>(*Window, SlotName("miHot", slot))->text())
            << slot;
    CloseContextMenu(*Window);
}

} // namespace
} // namespace versaro
