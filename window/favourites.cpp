// Favourite modules, and the panel that chooses them.
#include "window/main_form.h"

#include "platform/text_convert.h"
#include "window/panel_controls.h"
#include "window/popup_captions.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace versaro {

void TMainForm::BuildHotKeyPanel() {
    HotKeyPanel = MakePanel("HotKeyPanel");
    auto* grid = new QGridLayout(HotKeyPanel);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // Slots run in keyboard order, so slot 9 belongs to the 0 key at the end of the row.
    static const char* const names[10] = {"HotCB1", "HotCB2", "HotCB3", "HotCB4", "HotCB5",
                                          "HotCB6", "HotCB7", "HotCB8", "HotCB9", "HotCB0"};
    for (int slot = 0; slot < 10; ++slot) {
        // (slot + 1) % 10 labels slots 0–8 as Ctrl+1 to Ctrl+9 and slot 9 as Ctrl+0.
        auto* keyName = new QLabel(QStringLiteral("Ctrl+%1").arg((slot + 1) % 10), HotKeyPanel);
        HotCB[slot] = MakeControl<QComboBox>(HotKeyPanel, names[slot]);
        HotCB[slot]->setMaxVisibleItems(10);
        HotCB[slot]->setMinimumWidth(407);
        RegisterComponent(HotCB[slot]);
        grid->addWidget(keyName, slot, 0);
        grid->addWidget(HotCB[slot], slot, 1, 1, 3);
    }
    HotKeyOKButton = MakeControl<QPushButton>(HotKeyPanel, "HotKeyOKButton");
    HotKeyOKButton->setText(QStringLiteral("OK"));
    HotKeyCancelButton = MakeControl<QPushButton>(HotKeyPanel, "HotKeyCancelButton");
    HotKeyCancelButton->setText(QStringLiteral("Отмена"));
    HotKeyLabel = MakeControl<QLabel>(HotKeyPanel, "HotKeyLabel");
    HotKeyLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    RegisterComponents({HotKeyOKButton, HotKeyCancelButton, HotKeyLabel});
    // Row 10 sits below the ten picker rows and holds the buttons and the caption.
    grid->addWidget(HotKeyOKButton, 10, 0, 1, 1);
    grid->addWidget(HotKeyCancelButton, 10, 1, 1, 1, Qt::AlignLeft);
    grid->addWidget(HotKeyLabel, 10, 2, 1, 2);
    connect(HotKeyOKButton, &QPushButton::clicked, this,
            [this] { RunHandler([this] { HotKeyOKButtonClick(); }); });
    // Cancel closes the panel without calling SetFavouriteName, so no favourite changes.
    connect(HotKeyCancelButton, &QPushButton::clicked, this,
            [this] { RunHandler([this] { AddressPanelExit(); }); });
}

void TMainForm::miHotkeyClick() {
    if (ToggledShut(HotKeyPanel->isVisible()))
        return;
    HotKeyLabel->setText(miHotKey->text());
    // Parallel tokens are added before the selection loop so that findText can find a favourite
    // that is a parallel page.
    OfferParallelFavourites();
    // All lists hold the same names; a favourite is found without regard to case, and
    // one that is no longer installed shows the first name.
    for (int slot = 0; slot < 10; ++slot) {
        // The index found in the first list is used for every list, which holds only while all
        // pickers keep identical items.
        const int found = HotCB[0]->findText(FavouriteName(slot), Qt::MatchFixedString);
        // Not found in a non-empty list selects item 0; an empty list gets -1, meaning no
        // selection.
        HotCB[slot]->setCurrentIndex(found >= 0 ? found : HotCB[slot]->count() > 0 ? 0 : -1);
    }
    ShowPanelBelow(HotKeyPanel, GoButton, 8);
    HotCB[0]->setFocus();
}

void TMainForm::HotKeyOKButtonClick() {
    for (int slot = 0; slot < 10; ++slot)
        if (HotCB[slot]->currentIndex() >= 0)
            SetFavouriteName(slot, HotCB[slot]->currentText());
    AddressPanelExit();
}

void TMainForm::OfferParallelFavourites() {
    // The pickers list the modules found; a parallel page shown, and the parallel
    // favourites chosen before, are offered after them by their module token.
    QStringList tokens;
    // A module token containing '+' is a parallel page.
    if (ModuleToken().find('+') != std::string::npos)
        tokens << AnsiToQ(ModuleToken());
    for (const std::string& favourite : Settings.Favourites)
        if (favourite.find('+') != std::string::npos)
            tokens << AnsiToQ(favourite);
    for (const QString& token : tokens)
        if (HotCB[0]->findText(token, Qt::MatchFixedString) < 0)
            for (QComboBox* picker : HotCB)
                picker->addItem(token);
}

QString TMainForm::FavouriteName(int slot) const {
    // slot must lie within Favourites; callers pass 0–9.
    return AnsiToQ(Settings.Favourites[slot]);
}

void TMainForm::SetFavouriteName(int slot, const QString& name) {
    Settings.Favourites[slot] = QToAnsi(name);
    ShowFavourite(slot);
}

void TMainForm::ShowFavourite(int slot) {
    const QString name = FavouriteName(slot);
    // The menu item and its duplicate stay in step: the text passes through AsTyped while the data
    // keeps the plain name.
    for (QAction* item : {miHot[slot], miDupHot[slot]}) {
        item->setText(AsTyped(name));
        item->setData(name);
    }
}

} // namespace versaro
