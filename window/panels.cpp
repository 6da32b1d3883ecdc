// The pop-up panels that lie hidden over the viewer: how each is made and the one rule
// that hides them all. Each panel's controls are built beside the handlers of its feature.
#include "window/main_form.h"

#include "platform/html_viewer.h"
#include "window/event_hook.h"

#include <QApplication>
#include <QFrame>

#include <algorithm>

namespace versaro {

namespace {

// A panel opened under a button near the window's right edge moves left, so that all of
// it shows.
void KeepInside(const QWidget& window, QWidget& panel) {
    const int right = window.width() - 2;
    if (panel.x() + panel.width() > right && panel.x() > 0)
        panel.move(std::max(0, right - panel.width()), panel.y());
}

} // namespace

QFrame* TMainForm::MakePanel(const char* name) {
    auto* panel = new QFrame(this);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    panel->hide();
    RegisterComponent(panel);
    auto* placing = new TEventHook(panel, [this, panel](QObject*, QEvent* event) {
        if (event->type() == QEvent::Show || event->type() == QEvent::Move || event->type() == QEvent::Resize)
            KeepInside(*this, *panel);
        return false;
    });
    placing->Watch(panel);

    // A panel hides everything when the focus moves to a control outside it.
    connect(qApp, &QApplication::focusChanged, panel, [this, panel](QWidget* old, QWidget* now) {
        const bool leftPanel = old != nullptr && panel->isAncestorOf(old);
        const bool intoWindow = now != nullptr && now->window() == this && !panel->isAncestorOf(now);
        if (!panel->isHidden() && leftPanel && intoWindow)
            RunHandler([this] { AddressPanelExit(); });
    });
    return panel;
}

bool TMainForm::ToggledShut(bool ownPanelOpen) {
    HidePanels();
    return ownPanelOpen;
}

void TMainForm::HidePanels() {
    if (!MemoPanel->isHidden())
        KeepMemoDraft();
    for (QFrame* panel : PopupPanels())
        panel->hide();
    Browser->setFocus();
}

std::vector<QFrame*> TMainForm::PopupPanels() const {
    std::vector<QFrame*> panels;
    for (QFrame* panel : {AddressPanel, SearchPanel, HistoryPanel, MemoPanel, HotKeyPanel, ParallelPanel})
        if (panel != nullptr) // while the window is built
            panels.push_back(panel);
    return panels;
}

void TMainForm::ShowPanelBelow(QFrame* panel, const QToolButton* button, int dx) {
    panel->move(BelowButton(button, dx));
    panel->show();
    panel->raise();
}

// Bound to the focus leaving a panel (see MakePanel) and to the panels' cancel buttons.
void TMainForm::AddressPanelExit() {
    HidePanels();
}

} // namespace versaro
