// The companion pane: a commentary beside the page at the chapter being read, its item in the
// Other books menu (Ctrl+F3), and its width, choice and shown state kept in the settings.
#include "window/main_form.h"

#include "engine/bible_numbering.h"
#include "platform/code_page.h"
#include "platform/html_viewer.h"
#include "platform/text_convert.h"
#include "window/companion_pane.h"
#include "window/event_hook.h"
#include "window/strongs_links.h"

#include <QAction>
#include <QMenu>
#include <QSplitter>
#include <QTimer>

#include <algorithm>

namespace versaro {

void TMainForm::BuildCompanionPane() {
    Companion = new TCompanionPane(
        [this](const std::string& folder) { return ResolveModulePath(folder + "/versaro.ini"); },
        ViewerSplitter);
    ViewerSplitter->addWidget(Companion);
    ViewerSplitter->setStretchFactor(1, 0); // a wider window widens the page, not the pane
    Companion->hide();
    Companion->NoNotesText = QToAnsi(QStringLiteral("К этой главе примечаний нет."));
    Companion->PageEnd = [this](const TBible& module, int chapter) {
        return StrongsSearchLinkOf(module.ShortPath, chapter, Utf8Charset);
    };
    miCompanion = MakeAction(miTextModules, "miCompanion", QStringLiteral("Комментарий рядом с текстом"),
                             Qt::CTRL | Qt::Key_F3, &TMainForm::miCompanionClick);
    miCompanion->setCheckable(true);
    addAction(miCompanion); // its key works whatever the Other books menu holds
    // The splitter has laid out its new width by the time the pane is fitted to it.
    auto* resized = new TEventHook(ViewerSplitter, [this](QObject*, QEvent* event) {
        if (event->type() == QEvent::Resize)
            QTimer::singleShot(0, this, [this] { FitCompanion(); });
        return false;
    });
    resized->Watch(ViewerSplitter);
    connect(ViewerSplitter, &QSplitter::splitterMoved, this, [this] {
        if (Companion->isVisible())
            Settings.CompanionWidth = Companion->width();
    });
    connect(Companion, &TCompanionPane::CommentaryChosen, this,
            [this] { Settings.CompanionModule = Companion->Chosen(); });
    connect(Companion, &TCompanionPane::HotSpotClick, this, [this](const QString& src, bool& handled) {
        // A place or a web address opens as from the page, a verse of a Bible in the parallel
        // page being read; a page of the commentary's own folder opens in the pane, and the main
        // page stays as it is.
        const std::string link = QToAnsi(src);
        if (link.starts_with(SearchLinkVerb)) // an entry's search: its results in the page
            RunHandler([&] { BrowserHotSpotClick(link, handled); });
        else if (link.starts_with("go ") || link.find(':') != std::string::npos)
            RunHandler([&] { BrowserHotSpotClick(PlaceInParallelPage(link), handled); });
    });
}

void TMainForm::miCompanionClick() {
    Settings.CompanionShown = !Settings.CompanionShown;
    ShowCompanionState();
    FollowInCompanion();
}

bool TMainForm::ShowInCompanion(const std::string& command) {
    if (!Settings.CompanionShown) {
        Settings.CompanionShown = true;
        ShowCompanionState();
    }
    return Companion->ShowCommand(command);
}

void TMainForm::ShowCompanionState() {
    miCompanion->setChecked(Settings.CompanionShown);
    Companion->setVisible(Settings.CompanionShown);
    if (!Settings.CompanionShown)
        return;
    ViewerSplitter->refresh(); // the pane shown takes its place now, not when Qt next lays out
    FitCompanion();
}

void TMainForm::FitCompanion() {
    if (Companion->isHidden())
        return;
    // Until the reader drags its edge, a column wide enough to read notes in; a narrow window
    // keeps at least half its width for the page.
    constexpr int firstWidth = 300;
    const int total = ViewerSplitter->width();
    const int width = std::min(Settings.CompanionWidth > 0 ? Settings.CompanionWidth : firstWidth, total / 2);
    ViewerSplitter->setSizes({total - width, width});
}

void TMainForm::FollowInCompanion() {
    if (!Settings.CompanionShown || PageKind != TPageKind::Chapter || !MainBookNumbered)
        return;
    // A book outside the Bible's numbering has no commentary: the pane keeps what it shows.
    const int canonicalBook = CanonicalBookOf(MainBook, MainBook.CurrentBook);
    if (canonicalBook > 0)
        Companion->FollowChapter(canonicalBook, MainBook.CurrentChapter);
    if (!Companion->Chosen().empty())
        Settings.CompanionModule = Companion->Chosen(); // the first found, until the reader chooses
}

void TMainForm::ShowCompanionLanguage() {
    Companion->NoNotesText = Lang.GetValue("NoNotesOnChapter");
    Companion->ShowAgain();
}

} // namespace versaro
