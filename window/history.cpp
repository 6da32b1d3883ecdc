// The history panel (newest first) and going back through the history.
#include "window/main_form.h"

#include "engine/string_procs.h"
#include "platform/code_page.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <map>

namespace versaro {

namespace {

constexpr int HistoryMode = 4; // the panel's tag while it lists the history

// The module token of a "go" command or of a results page's "file ... ***token $$$" command.
std::string ModuleToken(const std::string& entry) {
    std::string rest = entry;
    std::string word;
    CutFirstWord(rest, word);
    if (word == "go") {
        CutFirstWord(rest, word);
        return Trim(word);
    }
    const std::size_t stars = entry.find("***");
    if (word != "file" || stars == std::string::npos)
        return {};
    rest = entry.substr(stars + 3);
    CutFirstWord(rest, word);
    return Trim(word);
}

} // namespace

void TMainForm::HistoryButtonClick() {
    if (PreviewShown() || HistoryList.empty())
        return;
    if (HistoryPanel->isVisible() && HistoryPanelTag == HistoryMode) {
        HidePanels();
        return;
    }
    HidePanels();
    HistoryPanelTag = HistoryMode;
    HistoryPanel->move(BelowButton(HistoryButton, 5));
    HistoryPanelLabel->setText(miHistory->text());
    HistoryPanel->show();
    HistoryPanel->raise();
    HistoryLB->setFocus();
    FillHistoryList();
}

void TMainForm::FillHistoryList() {
    // Comments are in the code page of the module that made them.
    std::map<std::string, int> charsets;
    const auto charsetOf = [&](const std::string& token) {
        if (token.empty())
            return AnsiCharset;
        if (token == MainBook.ShortPath || token == MainBook.IniFile)
            return MainBook.DesiredFontCharset != -1 ? MainBook.DesiredFontCharset : DefaultCharset;
        auto known = charsets.find(token);
        if (known == charsets.end()) {
            int charset = -1;
            try {
                TBible probe;
                const bool isPath = token.find_first_of("/\\:") != std::string::npos;
                probe.LoadIniFile(isPath ? token : ResolveModulePath(token + "/versaro.ini"));
                charset = probe.DesiredFontCharset;
            } catch (const std::exception&) {
                // A module that is gone: its comment is read in the default code page.
            }
            known = charsets.emplace(token, charset != -1 ? charset : DefaultCharset).first;
        }
        return known->second;
    };

    HistoryLB->setUpdatesEnabled(false);
    HistoryLB->clear();
    for (auto entry = HistoryList.rbegin(); entry != HistoryList.rend(); ++entry)
        HistoryLB->addItem(
            QString::fromStdString(ToUtf8(TextAfterDollars(*entry), charsetOf(ModuleToken(*entry)))));
    HistoryLB->setCurrentRow(0);
    HistoryLB->setUpdatesEnabled(true);
}

void TMainForm::HistoryLBDblClick() {
    // In bookmark mode (tag 2) the bookmark list opens its entry: that belongs to bookmarks.cpp.
    if (HistoryPanelTag == HistoryMode)
        OpenChosenHistoryEntry();
}

void TMainForm::OpenChosenHistoryEntry() {
    HidePanels();
    const int chosen = HistoryLB->currentRow();
    const int count = static_cast<int>(HistoryList.size());
    if (chosen < 0 || chosen >= count)
        return;
    ProcessCommand(std::string(HistoryList[count - 1 - chosen]));
}

void TMainForm::GoBackInHistory(bool rebuildSingle) {
    // Executing entry n-2 moves it to the end, so going back again returns.
    const std::size_t count = HistoryList.size();
    if (count >= 2)
        ProcessCommand(std::string(HistoryList[count - 2]));
    else if (count == 1 && rebuildSingle)
        ProcessCommand(std::string(HistoryList[0]));
}

} // namespace versaro
