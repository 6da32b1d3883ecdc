// The pop-up panels that lie hidden over the viewer: how each is made and the one rule
// that hides them all. Each panel's controls are built beside the handlers of its feature.
#include "window/main_form.h"

#include "platform/html_viewer.h"

#include <QApplication>
#include <QFrame>

namespace versaro {

QFrame* TMainForm::MakePanel(const char* name) {
    auto* panel = new QFrame(this);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    panel->hide();
    RegisterComponent(panel);

    // A panel hides everything when the focus moves to a control outside it.
    connect(qApp, &QApplication::focusChanged, panel, [this, panel](QWidget* old, QWidget* now) {
        const bool leftPanel = old != nullptr && panel->isAncestorOf(old);
        const bool intoWindow = now != nullptr && now->window() == this && !panel->isAncestorOf(now);
        if (!panel->isHidden() && leftPanel && intoWindow)
            RunHandler([this] { AddressPanelExit(); });
    });
    return panel;
}

void TMainForm::HidePanels() {
    if (PreviewShown())
        return;
    for (QFrame* panel : {AddressPanel, SearchPanel, HistoryPanel, MemoPanel, HotKeyPanel})
        panel->hide();
    Browser->setFocus();
}

// Bound to the focus leaving a panel (see MakePanel) and to the panels' cancel buttons.
void TMainForm::AddressPanelExit() {
    HidePanels();
}

} // namespace versaro
