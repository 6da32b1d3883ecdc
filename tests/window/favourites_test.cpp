// Favourite modules: chosen in their panel, reached by Ctrl+1 ... Ctrl+0 and both menus,
// and kept in the settings.
#include "study_helpers.h"

#include "platform/text_convert.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace versaro {
namespace {

// The display names of other66 and canon66, as the menus and the slot combo boxes list them.
const QString Other = QStringLiteral("Versaro Test Bible (Romans after Acts)");
const QString Canon = QStringLiteral("Тестовая Библия (канонический порядок)");

class FavouritesTest : public ::testing::Test {
protected:
    void SetUp() override { Window = &Fixture.Open(); }
    // Every item offered in one slot's combo box, in list order.
    QStringList Entries(int slot) const {
        QStringList names;
        for (int i = 0; i < Child<QComboBox>(*Window, SlotName("HotCB", slot))->count(); ++i)
            names << Child<QComboBox>(*Window, SlotName("HotCB", slot))->itemText(i);
        return names;
    }
    // The modules of a menu: the items that name one ("Import books..." and the Strong's toggle do not).
    QStringList MenuNames(const char* menu) const {
        // Qt shows a literal ampersand in a menu item's text as "&&", so the text is unescaped to
        // compare it with the combo items.
        QStringList names;
        for (const QAction* item : Fixture.Find<QMenu>(menu)->actions())
            if (item->isCheckable() && item->data().isValid())
                names << item->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
        return names;
    }

    TWindowFixture Fixture;
    TMainForm* Window = nullptr;
};

TEST_F(FavouritesTest, ChosenFavouritesReachBothMenusAndTheirKeys) {
    // Triggering miHotKey opens the panel; triggering it a second time closes it, as the cancel
    // test shows.
    Fixture.Trigger("miHotKey");
    ASSERT_TRUE(Child<QFrame>(*Window, "HotKeyPanel")->isVisible());
    EXPECT_EQ(Child<QLabel>(*Window, "HotKeyLabel")->text(), Fixture.Find<QAction>("miHotKey")->text());
    // Bibles first, then the other books.
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_EQ(Entries(slot), MenuNames("miBibleModules") + MenuNames("miTextModules")) << slot;
    // The same module may sit on several slots.
    Child<QComboBox>(*Window, SlotName("HotCB", 0))->setCurrentText(Canon);
    Child<QComboBox>(*Window, SlotName("HotCB", 1))->setCurrentText(Other);
    Child<QComboBox>(*Window, SlotName("HotCB", 9))->setCurrentText(Other);
    // Slots are zero-based here and Ctrl+1 … Ctrl+9, Ctrl+0 reach slots 0 … 9. So slot 1 is
    // Ctrl+2, and slot 9 is Ctrl+0.
    Child<QPushButton>(*Window, "HotKeyOKButton")->click();
    EXPECT_FALSE(Child<QFrame>(*Window, "HotKeyPanel")->isVisible());
    EXPECT_EQ(Child<QAction>(*Window, SlotName("miHot", 1))->text(), Other);
    // miDupHot is the second menu's copy of each slot's item. Both copies must show the chosen
    // name.
    EXPECT_EQ(Child<QAction>(*Window, SlotName("miDupHot", 1))->text(), Other);
    EXPECT_EQ(Child<QAction>(*Window, SlotName("miHot", 9))->text(), Other);
    EXPECT_EQ(Child<QAction>(*Window, SlotName("miHot", 0))->text(), Canon);

    Window->ProcessCommand("go canon66 43 3 16");
    // Ctrl+2 reaches slot 1, which holds Other, so other66 opens at the same book, 43.
    QTest::keyClick(Window, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(Window->OpenModule().ShortPath, "other66");
    EXPECT_EQ(Window->OpenModule().CurrentBook, 43); // the same place
    QTest::keyClick(Window, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(Window->OpenModule().ShortPath, "canon66");
    QTest::keyClick(Window, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(Window->OpenModule().ShortPath, "other66");
    // The second menu's item for slot 0 switches modules just as Ctrl+1 does.
    Child<QAction>(*Window, SlotName("miDupHot", 0))->trigger();
    EXPECT_EQ(Window->OpenModule().ShortPath, "canon66");
}

TEST_F(FavouritesTest, CancelDiscardsAndASecondOpeningCloses) {
    // The slot's name before the panel opens. Cancel must leave the menu item at this name.
    const QString before = Child<QAction>(*Window, SlotName("miHot", 2))->text();
    Fixture.Trigger("miHotKey");
    Child<QComboBox>(*Window, SlotName("HotCB", 2))->setCurrentText(Other);
    Child<QPushButton>(*Window, "HotKeyCancelButton")->click();
    EXPECT_FALSE(Child<QFrame>(*Window, "HotKeyPanel")->isVisible());
    EXPECT_EQ(Child<QAction>(*Window, SlotName("miHot", 2))->text(), before);

    Fixture.Trigger("miHotKey");
    // Reopening shows what is stored, not the choice that was cancelled.
    EXPECT_EQ(Child<QComboBox>(*Window, SlotName("HotCB", 2))->currentText(), before);
    Fixture.Trigger("miHotKey");
    EXPECT_FALSE(Child<QFrame>(*Window, "HotKeyPanel")->isVisible());
}

TEST_F(FavouritesTest, FavouritesAreKeptAfterARestart) {
    Fixture.Trigger("miHotKey");
    Child<QComboBox>(*Window, SlotName("HotCB", 4))->setCurrentText(Other);
    Child<QPushButton>(*Window, "HotKeyOKButton")->click();
    Fixture.Close();
    // The settings key is one-based: slot 4 is saved as HotAddress5. The value is the name passed
    // through QToAnsi.
    EXPECT_EQ(Fixture.SettingsValue(".HotAddress5"), QToAnsi(Other));
    Window = &Fixture.Open();
    EXPECT_EQ(Child<QAction>(*Window, SlotName("miHot", 4))->text(), Other);
    EXPECT_EQ(Child<QAction>(*Window, SlotName("miDupHot", 4))->text(), Other);
}

TEST_F(FavouritesTest, AFavouriteHoldsModulesSideBySideAndOpensThemAtTheChapterRead) {
    // With two modules open side by side, their paired path is offered as one more entry in the
    // slot lists.
    Window->ProcessCommand("go canon66+other66 43 3");
    Fixture.Trigger("miHotKey");
    const QString both = QStringLiteral("canon66+other66");
    // The pair must be offered exactly once, not duplicated.
    ASSERT_EQ(Entries(1).count(both), 1) << Entries(1).join(QLatin1Char('|')).toStdString();
    Child<QComboBox>(*Window, SlotName("HotCB", 1))->setCurrentText(both);
    Child<QPushButton>(*Window, "HotKeyOKButton")->click();
    EXPECT_EQ(Child<QAction>(*Window, SlotName("miHot", 1))->text(), both);

    Window->ProcessCommand("go other66 45 1"); // Romans, in the order of the other Bible
    // Book 45 of other66 is opened as book 52 in canon66+other66, as the newest history command
    // shows. The book is therefore carried by what it is, not by its number.
    QTest::keyClick(ViewerOf(*Window), Qt::Key_2, Qt::ControlModifier);
    EXPECT_TRUE(StartsWith(std::string(Window->HistoryEntries().FromNewest(0)), "go canon66+other66 52 1 "))
        << Window->HistoryEntries().FromNewest(0);

    Fixture.Close();
    EXPECT_EQ(Fixture.SettingsValue(".HotAddress2"), "canon66+other66");
    Window = &Fixture.Open();
    // The pair stays offered and chosen in slot 1 even when a single module is shown.
    Window->ProcessCommand("go canon66 1 1"); // a single page: the favourite is still offered
    Fixture.Trigger("miHotKey");
    EXPECT_EQ(Child<QComboBox>(*Window, SlotName("HotCB", 1))->currentText(), both);
    EXPECT_EQ(Entries(1).count(both), 1);
}

TEST_F(FavouritesTest, AFavouriteWhoseModuleIsGoneDoesNothingAndThePanelOffersTheFirstModule) {
    Fixture.Close();
    // Written while the window is closed, so the next Open reads it. HotAddress3 and HotAddress4
    // feed slots 2 and 3.
    Fixture.WriteConfigFile("versaro.ini", "tester.HotAddress3 = Gone Bible\r\n"
                                           "tester.HotAddress4 = versaro test bible (ROMANS after acts)\r\n"
                                           "tester.LastAddress = go canon66 1 1\r\n");
    Window = &Fixture.Open();
    EXPECT_EQ(Child<QAction>(*Window, SlotName("miHot", 2))->text(), QStringLiteral("Gone Bible"));
    // The slot names a module that does not exist, so Ctrl+3 leaves canon66, opened by
    // LastAddress, in place.
    QTest::keyClick(Window, Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(Window->OpenModule().ShortPath, "canon66");

    Fixture.Trigger("miHotKey");
    // A name that is not in the list falls back to the first item.
    EXPECT_EQ(Child<QComboBox>(*Window, SlotName("HotCB", 2))->currentIndex(), 0);
    // Found without regard to case; OK keeps the list's spelling.
    EXPECT_EQ(Child<QComboBox>(*Window, SlotName("HotCB", 3))->currentText(), Other);
    Child<QPushButton>(*Window, "HotKeyOKButton")->click();
    // OK replaces the missing name with item 0's text.
    EXPECT_EQ(Child<QAction>(*Window, SlotName("miHot", 2))->text(),
              Child<QComboBox>(*Window, SlotName("HotCB", 2))->itemText(0));
    EXPECT_EQ(Child<QAction>(*Window, SlotName("miHot", 3))->text(), Other);
}

} // namespace
} // namespace versaro
