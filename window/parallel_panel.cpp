// The panel that chooses the Bibles shown beside the open one, and the Bible menu's item
// that opens it.
#include "window/main_form.h"

#include "engine/nav_command.h"
#include "platform/text_convert.h"
#include "window/panel_controls.h"
#include "window/parallel_page.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace versaro {

namespace {

// The short path of the module the menus name so, from the modules found; empty for none.
std::string ShortPathOfName(const std::vector<std::string>& moduleList, const std::string& name) {
    // Entries read "name $$$ shortpath", and the first entry that starts with the name and that
    // separator gives the rest. For example, "KJV $$$ kjv" gives "kjv" for "KJV".
    const std::string prefix = name + " $$$ ";
    for (const std::string& entry : moduleList)
        if (entry.starts_with(prefix))
            return entry.substr(prefix.size());
    return {};
}

} // namespace

// The label sits on row 0, the three pickers on rows 1–3, and OK and Cancel on row 4. The fixed
// size constraint sizes the panel to its contents.
void TMainForm::BuildParallelPanel() {
    ParallelPanel = MakePanel("ParallelPanel");
    auto* grid = new QGridLayout(ParallelPanel);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    ParallelLabel = MakeControl<QLabel>(ParallelPanel, "ParallelLabel");
    ParallelLabel->setText(QStringLiteral("Показать рядом с открытой Библией:"));
    RegisterComponent(ParallelLabel);
    grid->addWidget(ParallelLabel, 0, 0, 1, 2);
    // There is one name per picker, so ParallelCB must not outgrow this array.
    static const char* const names[] = {"ParallelCB1", "ParallelCB2", "ParallelCB3"};
    for (std::size_t at = 0; at < ParallelCB.size(); ++at) {
        ParallelCB[at] = MakeControl<QComboBox>(ParallelPanel, names[at]);
        ParallelCB[at]->setMaxVisibleItems(10);
        ParallelCB[at]->setMinimumWidth(407);
        RegisterComponent(ParallelCB[at]);
        grid->addWidget(ParallelCB[at], static_cast<int>(at) + 1, 0, 1, 2);
    }
    ParallelOKButton = MakeControl<QPushButton>(ParallelPanel, "ParallelOKButton");
    ParallelOKButton->setText(QStringLiteral("OK"));
    ParallelCancelButton = MakeControl<QPushButton>(ParallelPanel, "ParallelCancelButton");
    ParallelCancelButton->setText(QStringLiteral("Отмена"));
    RegisterComponents({ParallelOKButton, ParallelCancelButton});
    grid->addWidget(ParallelOKButton, 4, 0);
    grid->addWidget(ParallelCancelButton, 4, 1, Qt::AlignLeft);
    connect(ParallelOKButton, &QPushButton::clicked, this,
            [this] { RunHandler([this] { ParallelOKButtonClick(); }); });
    connect(ParallelCancelButton, &QPushButton::clicked, this,
            [this] { RunHandler([this] { AddressPanelExit(); }); });
}

// ToggledShut hides every panel and reports whether this one was open, so a second click only
// closes it. Each picker is refilled: a first item with empty data stands for no module, then
// comes one item per checkable Bible menu action, carrying that module's short path.
void TMainForm::miParallelClick() {
    if (ToggledShut(ParallelPanel->isVisible()))
        return;
    if (!MainBook.Bible)
        return; // the item is disabled then
    // The modules shown now, else the reader's last choice.
    std::vector<std::string> chosen;
    for (const std::unique_ptr<TBible>& other : ParallelBooks)
        chosen.push_back(other->ShortPath);
    // The saved setting holds short paths joined by "+", in the form ParallelOKButtonClick writes.
    // An invalid setting gives no names.
    if (chosen.empty())
        chosen = ParallelModuleNames(Settings.ParallelModules);
    for (std::size_t at = 0; at < ParallelCB.size(); ++at) {
        QComboBox* picker = ParallelCB[at];
        picker->clear();
        picker->addItem(QStringLiteral("—"), QByteArray());
        for (const QAction* item : miBibleModules->actions()) {
            if (!item->isCheckable())
                continue;
            const std::string name = item->data().toByteArray().toStdString();
            picker->addItem(AnsiToQ(name), QByteArray::fromStdString(ShortPathOfName(ModuleList, name)));
        }
        // A module that is not among the items, or a picker beyond the chosen ones, falls back to
        // index 0, the no-module item.
        const int found = at < chosen.size() ? picker->findData(QByteArray::fromStdString(chosen[at])) : -1;
        picker->setCurrentIndex(std::max(found, 0));
    }
    ShowPanelBelow(ParallelPanel, GoButton, 8);
    ParallelCB[0]->setFocus();
}

// Pickers left on the no-module item are skipped. With main module "kjv" and picks "web", none and
// "sparv", the token is "kjv+web+sparv" and "web+sparv" is saved. With no picks, the main module
// is shown alone.
void TMainForm::ParallelOKButtonClick() {
    std::string token = MainBook.ShortPath;
    std::string kept;
    for (const QComboBox* picker : ParallelCB) {
        const std::string shortPath = picker->currentData().toByteArray().toStdString();
        if (shortPath.empty())
            continue;
        token += "+" + shortPath;
        kept += (kept.empty() ? "" : "+") + shortPath;
    }
    // The choice is saved before the early return, so it is kept even when there is no page to
    // show.
    Settings.ParallelModules = kept;
    HidePanels();
    if (!MainBook.Bible || History.Empty())
        return;
    // A page that shows fewer verses than the chapter keeps its end verse; otherwise 0 is passed.
    // Verses 5–10 of 31 give 10, and all 31 give 0.
    const int endVerse = PageLastVerse - PageFirstVerse + 1 < MainBook.VerseCount ? PageLastVerse : 0;
    ProcessCommand(GoRange(token, MainBook.CurrentBook, MainBook.CurrentChapter, PageStartVerse, endVerse));
}

} // namespace versaro
