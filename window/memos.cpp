// Verse memos, and the memo panel that also describes a new bookmark.
#include "window/main_form.h"

#include "window/panel_controls.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace versaro {

void TMainForm::BuildMemoPanel() {
    MemoPanel = MakePanel("MemoPanel");
    MemoPanelLabel = MakeControl<QLabel>(MemoPanel, "MemoPanelLabel");
    Memo1 = MakeControl<QPlainTextEdit>(MemoPanel, "Memo1");
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFixedSize(349, 123);
    MemoOKButton = MakeControl<QPushButton>(MemoPanel, "MemoOKButton");
    MemoOKButton->setText(QStringLiteral("OK"));
    MemoCancelButton = MakeControl<QPushButton>(MemoPanel, "MemoCancelButton");
    MemoCancelButton->setText(QStringLiteral("Отмена"));
    RegisterComponents({MemoPanelLabel, Memo1, MemoOKButton, MemoCancelButton});

    auto* grid = new QGridLayout(MemoPanel);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(MemoPanelLabel, 0, 0, 1, 3);
    grid->addWidget(Memo1, 1, 0, 1, 3);
    grid->addWidget(MemoOKButton, 2, 0);
    grid->addWidget(MemoCancelButton, 2, 1);
    grid->setColumnStretch(2, 1);
    connect(MemoOKButton, &QPushButton::clicked, this, [this] { RunHandler([this] { MemoOKButtonClick(); }); });
    connect(MemoCancelButton, &QPushButton::clicked, this,
            [this] { RunHandler([this] { AddressPanelExit(); }); });
}

void TMainForm::miMemoClick() {}

void TMainForm::miAddMemoClick() {}

} // namespace versaro
