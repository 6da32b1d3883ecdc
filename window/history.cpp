// The history panel (newest first) and going back through the history.
#include "window/main_form.h"

#include "engine/nav_command.h"
#include "engine/string_procs.h"
#include "platform/code_page.h"
#include "platform/html_viewer.h"
#include "platform/text_convert.h"
#include "window/event_hook.h"
#include "window/panel_controls.h"
#include "window/stored_text.h"

#include <QAction>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace versaro {

void TMainForm::BuildHistoryPanel() {
    HistoryPanel = MakePanel("HistoryPanel");
    HistoryLB = MakeControl<QListWidget>(HistoryPanel, "HistoryLB");
    HistoryLB->setUniformItemSizes(true);
    HistoryLB->setFixedSize(346, 268);
    HistoryPanelLabel = MakeControl<QLabel>(HistoryPanel, "HistoryPanelLabel");
    RegisterComponents({HistoryLB, HistoryPanelLabel});
    auto* column = new QVBoxLayout(HistoryPanel);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setContentsMargins(2, 2, 2, 4);
    column->addWidget(HistoryLB);
    column->addWidget(HistoryPanelLabel);

    auto* events = new TEventHook(this, [this](QObject*, QEvent* event) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            HistoryLBDblClick();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            auto* press = static_cast<QKeyEvent*>(event);
            int key = press->key();
            HistoryLBKeyDown(key, press->modifiers());
            return key == 0;
        }
        return false;
    });
    events->Watch(HistoryLB);
    events->Watch(HistoryLB->viewport());
}

void TMainForm::AddToHistory(const std::string& command) {
    History.Add(command);
    NewestEntryShown = true;
}

void TMainForm::HistoryButtonClick() {
    if (History.Empty())
        return;
    if (ToggledShut(HistoryPanel->isVisible() && HistoryPanelMode == TPanelMode::HistoryList))
        return;
    HistoryPanelMode = TPanelMode::HistoryList;
    HistoryPanelLabel->setText(miHistory->text());
    ShowPanelBelow(HistoryPanel, HistoryButton, 5);
    HistoryLB->setFocus();
    FillHistoryList();
}

std::string TMainForm::HistoryComment(const QString& shown, int charset) const {
    // Older versions wrote the comments of such a module in its code page: a byte above
    // ASCII in one of them tells an older line, so this version writes them in ASCII.
    return SameCodePage(charset, AnsiCharset) ? StoredText(shown) : StoredAsciiText(shown);
}

QString TMainForm::HistoryCommentText(const std::string& entry,
                                      const std::function<int(const std::string&)>& charsetOf) const {
    const std::string comment = TextAfterDollars(entry);
    const bool ascii = std::all_of(comment.begin(), comment.end(), [](char c) { return (c & 0x80) == 0; });
    if (!ascii) {
        // Lines of older versions: a place in a module of another code page has its comment
        // in that code page, an opened file its name as the file system writes it.
        if (CommandVerb(entry) == TCommandVerb::Go) {
            const int charset = charsetOf(CommandModule(entry));
            if (!SameCodePage(charset, AnsiCharset))
                return CharsetToQ(comment, charset);
        } else if (CommandVerb(entry) == TCommandVerb::File) {
            const TFileCommand file = TFileCommand::Parse(entry);
            if (!file.HasModule && file.Path == comment)
                return QFile::decodeName(QByteArray::fromStdString(comment));
        }
    }
    return ShownText(comment);
}

void TMainForm::FillHistoryList() {
    // Only lines of older versions need their module's code page.
    std::map<std::string, int> charsets;
    const auto charsetOf = [&](const std::string& token) {
        if (token.empty())
            return AnsiCharset;
        if (token == MainBook.ShortPath || token == MainBook.IniFile)
            return ModuleCharset();
        auto known = charsets.find(token);
        if (known == charsets.end()) {
            int charset = -1;
            try {
                TBible probe;
                probe.LoadIniFile(IsModulePath(token) ? token : ResolveModulePath(token + "/versaro.ini"));
                charset = probe.DesiredFontCharset;
            } catch (const std::exception&) {
                // A module that is gone: its comment is read in the default code page.
            }
            known = charsets.emplace(token, charset != -1 ? charset : Settings.DefaultCharset).first;
        }
        return known->second;
    };

    HistoryLB->setUpdatesEnabled(false);
    HistoryLB->clear();
    for (int n = 0; n < History.Count(); ++n)
        HistoryLB->addItem(HistoryCommentText(History.FromNewest(n), charsetOf));
    HistoryLB->setCurrentRow(0);
    HistoryLB->setUpdatesEnabled(true);
}

void TMainForm::HistoryLBDblClick() {
    if (HistoryPanelMode == TPanelMode::HistoryList)
        OpenChosenHistoryEntry();
    else if (HistoryPanelMode == TPanelMode::BookmarkList)
        OpenChosenBookmark(); // bookmarks.cpp
}

void TMainForm::OpenChosenHistoryEntry() {
    HidePanels();
    const int chosen = HistoryLB->currentRow();
    if (chosen < 0 || chosen >= History.Count())
        return;
    ReopenHistoryEntry(History.FromNewest(chosen));
}

void TMainForm::GoBackInHistory(bool rebuildSingle) {
    // Executing entry n-2 moves it to the end, so going back again returns.
    if (History.Count() >= 2)
        ReopenHistoryEntry(History.FromNewest(1));
    else if (History.Count() == 1 && rebuildSingle)
        ReopenHistoryEntry(History.FromNewest(0));
}

void TMainForm::ReopenHistoryEntry(const std::string& entry) {
    // A copy: showing the entry moves it within the list.
    if (!ProcessCommand(std::string(entry)))
        return;
    const int left = History.PositionFromNewest(0);
    if (NewestEntryShown && left >= 0)
        Browser->SetPosition(left);
}

} // namespace versaro
