// Reading tabs: one command and one saved viewer position per tab; only the page of the
// shown tab is loaded in the viewer.
#include "window/main_form.h"

#include "platform/html_viewer.h"
#include "window/event_hook.h"

#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace versaro {

namespace {

// Selects a tab from code: only the user's pick is a tab change of its own.
void SelectTab(QTabBar* tabs, int index) {
    const QSignalBlocker quiet(tabs);
    tabs->setCurrentIndex(index);
}

} // namespace

void TMainForm::BuildTabStrip() {
    MainTabs = new QTabBar(centralWidget());
    MainTabs->setObjectName(QStringLiteral("MainTabs"));
    MainTabs->setShape(QTabBar::RoundedSouth);
    MainTabs->setFocusPolicy(Qt::NoFocus);
    MainTabs->setExpanding(false);
    MainTabs->addTab(QStringLiteral("О программе"));
    connect(MainTabs, &QTabBar::tabBarClicked, this, [this](int index) {
        // Only the user's pick raises the change; code that selects a tab runs it itself.
        if (index >= 0 && index != MainTabs->currentIndex()) {
            MainTabs->setCurrentIndex(index);
            RunHandler([this] { MainTabsChange(); });
        }
    });
    // The wheel would switch tabs without the change handler.
    auto* wheelHook =
        new TEventHook(this, [](QObject*, QEvent* event) { return event->type() == QEvent::Wheel; });
    wheelHook->Watch(MainTabs);
    centralWidget()->layout()->addWidget(MainTabs);
    RegisterComponent(MainTabs);
}

void TMainForm::NewButtonClick() {
    const int shown = Tabs.Shown;
    Tabs[shown].Position = Browser->Position();
    const int index = Tabs.Duplicate();
    {
        const QSignalBlocker quiet(MainTabs);
        MainTabs->addTab(MainTabs->tabText(shown));
        MainTabs->setCurrentIndex(index);
    }
    CloseButton->setEnabled(true);
}

void TMainForm::MainTabsChange() {
    const int current = MainTabs->currentIndex();
    if (!Tabs.Has(current))
        return;
    // The place where the tab being left was read.
    if (Tabs.Has(Tabs.Shown))
        Tabs[Tabs.Shown].Position = Browser->Position();
    ProcessCommand(Tabs[current].Command);
    Tabs.Shown = current;
    Browser->SetPosition(Tabs[current].Position);
}

void TMainForm::CloseButtonClick() {
    if (MainTabs->count() <= 1)
        return;
    const int shown = Tabs.Remove(MainTabs->currentIndex());
    {
        const QSignalBlocker quiet(MainTabs);
        MainTabs->removeTab(MainTabs->currentIndex());
        MainTabs->setCurrentIndex(shown);
    }
    CloseButton->setEnabled(MainTabs->count() > 1);
    ProcessCommand(Tabs[shown].Command);
    Browser->SetPosition(Tabs[shown].Position);
}

void TMainForm::miNextWindowClick() {
    SelectTab(MainTabs, (MainTabs->currentIndex() + 1) % MainTabs->count());
    MainTabsChange();
}

void TMainForm::miPrevWindowClick() {
    SelectTab(MainTabs, (MainTabs->count() + MainTabs->currentIndex() - 1) % MainTabs->count());
    MainTabsChange();
}

} // namespace versaro
