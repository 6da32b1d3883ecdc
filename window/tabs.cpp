// Reading tabs: one command and one saved viewer position per tab; only the page of the
// current tab is loaded in the viewer.
#include "window/main_form.h"

#include "engine/string_procs.h"
#include "platform/html_viewer.h"

#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>

namespace versaro {

namespace {

// Selects a tab from code: only the user's pick is a tab change of its own.
void SelectTab(QTabBar* tabs, int index) {
    const QSignalBlocker quiet(tabs);
    tabs->setCurrentIndex(index);
}

// The saved position of a tab; a text that is no number leaves the viewer at the top.
int SavedPosition(const std::string& text) {
    int position = 0;
    return TryStrToInt(text, position) ? position : 0;
}

} // namespace

void TMainForm::NewButtonClick() {
    if (PreviewShown())
        return;
    int index = 0;
    {
        const QSignalBlocker quiet(MainTabs);
        index = MainTabs->addTab(QString());
        MainTabs->setCurrentIndex(index);
    }
    TabScrollPositions[ShownTabIndex] = std::to_string(Browser->Position());
    TabCommands.push_back(TabCommands[ShownTabIndex]);
    TabScrollPositions.push_back(TabScrollPositions[ShownTabIndex]);
    MainTabs->setTabText(index, MainTabs->tabText(ShownTabIndex));
    ShownTabIndex = index;
    CloseButton->setEnabled(true);
}

void TMainForm::MainTabsChange() {
    const int current = MainTabs->currentIndex();
    if (current < 0 || current >= static_cast<int>(TabCommands.size()))
        return;
    // The place where the tab being left was read.
    if (ShownTabIndex < MainTabs->count() && ShownTabIndex < static_cast<int>(TabScrollPositions.size()))
        TabScrollPositions[ShownTabIndex] = std::to_string(Browser->Position());
    ProcessCommand(TabCommands[current]);
    ShownTabIndex = current;
    Browser->SetPosition(SavedPosition(TabScrollPositions[ShownTabIndex]));
}

void TMainForm::CloseButtonClick() {
    if (PreviewShown() || MainTabs->count() <= 1)
        return;
    const int closed = MainTabs->currentIndex();
    TabCommands.erase(TabCommands.begin() + closed);
    TabScrollPositions.erase(TabScrollPositions.begin() + closed);
    int shown = 0;
    {
        const QSignalBlocker quiet(MainTabs);
        MainTabs->removeTab(closed);
        shown = closed < MainTabs->count() ? closed : MainTabs->count() - 1;
        MainTabs->setCurrentIndex(shown);
    }
    CloseButton->setEnabled(MainTabs->count() > 1);
    ProcessCommand(TabCommands[shown]);
    ShownTabIndex = shown;
    Browser->SetPosition(SavedPosition(TabScrollPositions[shown]));
}

void TMainForm::miNextWindowClick() {
    if (PreviewShown())
        return;
    SelectTab(MainTabs, (MainTabs->currentIndex() + 1) % MainTabs->count());
    MainTabsChange();
}

void TMainForm::miPrevWindowClick() {
    if (PreviewShown())
        return;
    SelectTab(MainTabs, (MainTabs->count() + MainTabs->currentIndex() - 1) % MainTabs->count());
    MainTabsChange();
}

} // namespace versaro
