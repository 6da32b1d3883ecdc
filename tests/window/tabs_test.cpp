// Reading tabs: new tabs as copies, switching with the exact place restored, closing,
// and the single tab.
#include "window_fixture.h"

#include "platform/html_viewer.h"

#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace versaro {
namespace {

// Each test opens a new window. F4 adds a tab, Ctrl+F4 closes the shown one, and Ctrl+Tab or
// Ctrl+Shift+Backtab, sent to the viewer, move between tabs.
class TabsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Window = &Fixture.Open();
        Tabs = Fixture.Find<QTabBar>("MainTabs");
        Close = Fixture.Find<QToolButton>("CloseButton");
    }

    void NewTab() const { QTest::keyClick(Window, Qt::Key_F4); }
    void CloseTab() const { QTest::keyClick(Window, Qt::Key_F4, Qt::ControlModifier); }
    void NextTab() const { QTest::keyClick(ViewerOf(*Window), Qt::Key_Tab, Qt::ControlModifier); }
    void PreviousTab() const {
        QTest::keyClick(ViewerOf(*Window), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    }
    void ClickTab(int index) const {
        QTest::mouseClick(Tabs, Qt::LeftButton, {}, Tabs->tabRect(index).center());
    }
    // Reads on: the viewer scrolled by the reader, away from where the page opened.
    int ScrollBy(int pixels) const {
        QScrollBar* bar = ViewerOf(*Window)->verticalScrollBar();
        bar->setValue(bar->value() + pixels);
        // The viewer's Position after scrolling is returned, so tests can compare it with what a
        // tab restores.
        return ViewerOf(*Window)->Position();
    }
    QStringList Captions() const {
        QStringList captions;
        for (int i = 0; i < Tabs->count(); ++i)
            captions << Tabs->tabText(i);
        return captions;
    }

    TWindowFixture Fixture;
    TMainForm* Window = nullptr;
    QTabBar* Tabs = nullptr;
    QToolButton* Close = nullptr;
};

TEST_F(TabsTest, ANewTabIsACopyOfTheCurrentOneAtTheSamePlace) {
    // With one tab, the close button is disabled.
    EXPECT_FALSE(Close->isEnabled());
    Window->ProcessCommand("go canon66 52 8 20");
    const int position = ViewerOf(*Window)->Position();
    const QString text = Fixture.ViewerText();
    // A position above 0 shows the page opened scrolled to verse 20, so matching positions in the
    // copies mean the place was copied too.
    ASSERT_GT(position, 0);

    NewTab();
    NewTab();
    ASSERT_EQ(Tabs->count(), 3);
    // Each F4 copies the shown tab and shows the copy, so after two presses the third tab, index
    // 2, is current. All three share caption, command and position.
    EXPECT_EQ(Tabs->currentIndex(), 2);
    EXPECT_EQ(Window->ReadingTabs().Shown, 2);
    EXPECT_TRUE(Close->isEnabled());
    EXPECT_EQ(Captions(), QStringList(3, Captions()[0]));
    EXPECT_EQ(Window->ReadingTabs().Commands(),
              std::vector<std::string>(3, Window->ReaderSettings().LastAddress));
    EXPECT_EQ(Window->ReadingTabs().Positions(), std::vector<int>(3, position));
    EXPECT_EQ(Fixture.ViewerText(), text);
    EXPECT_EQ(ViewerOf(*Window)->Position(), position);
}

TEST_F(TabsTest, SwitchingShowsTheTabsPageAgainAtThePlaceWhereItWasLeft) {
    Window->ProcessCommand("go canon66 52 8 20");
    const int first = ScrollBy(40);
    NewTab();
    // The second tab runs two commands, and only the last is kept as its own.
    Window->ProcessCommand("go canon66 19 23");
    Window->ProcessCommand("go other66 45 8 5");
    const int second = ScrollBy(25);
    ASSERT_NE(first, second);

    ClickTab(0);
    EXPECT_EQ(Tabs->currentIndex(), 0);
    // LastAddress carries more after the command, so only its start is compared.
    EXPECT_TRUE(StartsWith(Window->ReaderSettings().LastAddress, "go canon66 52 8 20 0 $$$"))
        << Window->ReaderSettings().LastAddress;
    // Switching tabs appends the tab's stored command to the history.
    EXPECT_EQ(Window->HistoryEntries().Lines().back(), Window->ReadingTabs()[0].Command);
    EXPECT_EQ(ViewerOf(*Window)->Position(), first);
    // The tab left behind recorded the position it was scrolled to.
    EXPECT_EQ(Window->ReadingTabs()[1].Position, second);

    NextTab();
    EXPECT_EQ(Tabs->currentIndex(), 1);
    EXPECT_TRUE(StartsWith(Window->ReaderSettings().LastAddress, "go other66 45 8 5 0 $$$"))
        << Window->ReaderSettings().LastAddress;
    EXPECT_EQ(ViewerOf(*Window)->Position(), second);

    PreviousTab();
    EXPECT_EQ(ViewerOf(*Window)->Position(), first);
    // Going back from index 0 wraps round to the last tab, index 1.
    PreviousTab(); // wraps round to the last tab
    EXPECT_EQ(Tabs->currentIndex(), 1);
    EXPECT_EQ(ViewerOf(*Window)->Position(), second);
}

TEST_F(TabsTest, ClosingATabShowsItsRightNeighbourOrTheNewLastTab) {
    const char* const commands[] = {"go canon66 52 8 10", "go canon66 52 8 20", "go canon66 43 3 15"};
    int positions[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            NewTab();
        Window->ProcessCommand(commands[i]);
        // Scrolling by 10, 20 and 30 pixels gives each tab its own position.
        positions[i] = ScrollBy(10 + 10 * i);
    }
    const std::vector<std::string> opened = Window->ReadingTabs().Commands();

    ClickTab(1);
    // Closing the middle tab of three shows its right neighbour, which becomes index 1. The next
    // close removes that last tab and shows the new last one, index 0.
    CloseTab();
    ASSERT_EQ(Tabs->count(), 2);
    EXPECT_EQ(Tabs->currentIndex(), 1);
    EXPECT_EQ(Window->ReadingTabs().Commands(), (std::vector<std::string>{opened[0], opened[2]}));
    EXPECT_EQ(Window->ReaderSettings().LastAddress, opened[2]);
    EXPECT_EQ(ViewerOf(*Window)->Position(), positions[2]);
    EXPECT_TRUE(Close->isEnabled());

    CloseTab();
    ASSERT_EQ(Tabs->count(), 1);
    EXPECT_EQ(Window->ReadingTabs().Shown, 0);
    EXPECT_EQ(Window->ReaderSettings().LastAddress, opened[0]);
    EXPECT_EQ(ViewerOf(*Window)->Position(), positions[0]);
    EXPECT_FALSE(Close->isEnabled());
}

TEST_F(TabsTest, ASingleTabCannotBeClosedAndNextOrPreviousReloadItInPlace) {
    Window->ProcessCommand("go canon66 52 8 12");
    const int position = ScrollBy(30);
    const std::string shown = Window->ReaderSettings().LastAddress;

    // Ctrl+F4 on the only tab does nothing, and the view does not move.
    CloseTab();
    EXPECT_EQ(Tabs->count(), 1);
    EXPECT_FALSE(Close->isEnabled());
    EXPECT_EQ(ViewerOf(*Window)->Position(), position);

    // With one tab, both next and previous reload it in place. The address, the history's last
    // line, and the position in both the viewer and the tab's record stay the same.
    const std::function<void()> steps[] = {[this] { NextTab(); }, [this] { PreviousTab(); }};
    for (const auto& step : steps) {
        step();
        EXPECT_EQ(Tabs->count(), 1);
        EXPECT_EQ(Window->ReaderSettings().LastAddress, shown);
        EXPECT_EQ(Window->HistoryEntries().Lines().back(), shown);
        EXPECT_EQ(ViewerOf(*Window)->Position(), position);
        EXPECT_EQ(Window->ReadingTabs()[0].Position, position);
    }
}

} // namespace
} // namespace versaro
