// Search panel and results page.
#include "window/main_form.h"

#include "window/panel_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace versaro {

void TMainForm::BuildSearchPanel() {
    SearchPanel = MakePanel("SearchPanel");
    SearchCB = MakeControl<QComboBox>(SearchPanel, "SearchCB");
    SearchCB->setEditable(true);
    SearchCB->setMaxVisibleItems(10);
    SearchCB->setInsertPolicy(QComboBox::NoInsert);
    SearchCB->setMinimumWidth(226);
    FindButton = MakeControl<QPushButton>(SearchPanel, "FindButton");
    FindButton->setText(QStringLiteral("Найти"));
    CBList = MakeControl<QComboBox>(SearchPanel, "CBList");
    CBList->setMaxVisibleItems(15);
    MaxCB = MakeControl<QComboBox>(SearchPanel, "MaxCB");
    MaxCB->addItems({QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("300"),
                     QStringLiteral("400"), QStringLiteral("500"), QStringLiteral("все")});
    CBAll = MakeControl<QCheckBox>(SearchPanel, "CBAll");
    CBAll->setText(QStringLiteral("искомое содержит хотя бы одно выражение"));
    CBPhrase = MakeControl<QCheckBox>(SearchPanel, "CBPhrase");
    CBPhrase->setText(QStringLiteral("слова встречаются в заданном порядке"));
    CBParts = MakeControl<QCheckBox>(SearchPanel, "CBParts");
    CBParts->setText(QStringLiteral("выражения не могут быть частями слов"));
    CBCase = MakeControl<QCheckBox>(SearchPanel, "CBCase");
    CBCase->setText(QStringLiteral("различать строчные и прописные буквы"));
    CBDisplayOptions = MakeControl<QCheckBox>(SearchPanel, "CBDisplayOptions");
    CBDisplayOptions->setText(QStringLiteral("подробные заголовки в результатах"));
    CBDisplayOptions->setChecked(true);
    SearchLabel = MakeControl<QLabel>(SearchPanel, "SearchLabel");
    SearchLabel->setText(QStringLiteral("Введите параметры поиска..."));
    SearchLabel->setWordWrap(true);
    SearchLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SearchLabel->setMinimumHeight(SearchLabel->fontMetrics().lineSpacing() * 4);
    RegisterComponents(
        {SearchCB, FindButton, CBList, MaxCB, CBAll, CBPhrase, CBParts, CBCase, CBDisplayOptions, SearchLabel});

    auto* grid = new QGridLayout(SearchPanel);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(SearchCB, 0, 0);
    grid->addWidget(FindButton, 0, 1);
    grid->addWidget(CBList, 1, 0);
    grid->addWidget(MaxCB, 1, 1);
    int row = 2;
    for (QWidget* option : {CBAll, CBPhrase, CBParts, CBCase, CBDisplayOptions})
        grid->addWidget(option, row++, 0, 1, 2);
    grid->addWidget(SearchLabel, row, 0, 1, 2);
    connect(FindButton, &QPushButton::clicked, this, [this] { RunHandler([this] { FindButtonClick(); }); });
}

void TMainForm::SearchButtonClick() {}

void TMainForm::FindButtonClick() {}

void TMainForm::MainBookVerseFound(TBible&, int, int, int, int, const std::string&) {}

void TMainForm::MainBookSearchComplete(TBible&) {}

void TMainForm::FillSearchRanges() {}

} // namespace versaro
