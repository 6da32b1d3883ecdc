// Search panel and results page.
#include "window/main_form.h"

#include "engine/nav_command.h"
#include "engine/string_procs.h"
#include "lang/atomic_file.h"
#include "platform/busy_cursor.h"
#include "platform/html_viewer.h"
#include "platform/text_convert.h"
#include "window/event_hook.h"
#include "window/panel_controls.h"
#include "window/popup_captions.h"
#include "window/stored_text.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <ctime>

namespace versaro {

namespace {

// A page of more hits than this is shown by its first hits at once, and whole as soon as it
// is built and written on a thread of its own. The first hits fill a screen of any size, and
// are enough lines for the viewer's light view of lines, as the whole page is.
constexpr std::size_t WholePageHits = 1000;
constexpr std::size_t FirstPartHits = 250;

// Pending input is let through, and the progress shown, no more often than this: a word in
// every other verse, or the books of a whole Bible searched in a few milliseconds, would
// otherwise spend more time in the event loop and painting than in the search.
constexpr auto EventInterval = std::chrono::milliseconds(40);

// The controls that would move the reader to another tab are off while the engine reads:
// the page of the search goes into the tab it was started from. Their states come back
// however the search ends.
class TTabsOffDuringSearch {
public:
    TTabsOffDuringSearch(std::initializer_list<QObject*> controls) {
        for (QObject* control : controls)
            Saved.emplace_back(control, control->property("enabled").toBool());
        for (auto& [control, enabled] : Saved)
            control->setProperty("enabled", false);
    }
    ~TTabsOffDuringSearch() {
        for (auto& [control, enabled] : Saved)
            control->setProperty("enabled", enabled);
    }
    TTabsOffDuringSearch(const TTabsOffDuringSearch&) = delete;
    TTabsOffDuringSearch& operator=(const TTabsOffDuringSearch&) = delete;

private:
    std::vector<std::pair<QObject*, bool>> Saved;
};

std::tm LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts;
}

// Drops the words of one letter from the query; true when there were some. A letter is one
// character, however the module's code page writes it.
bool DropOneLetterWords(QString& query) {
    QStringList kept;
    bool removed = false;
    for (const QString& word : query.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString letters = QString::fromStdString(Trim(word.toStdString()));
        if (letters.toUcs4().size() < 2)
            removed = true;
        else
            kept << letters;
    }
    query = kept.join(QLatin1Char(' '));
    return removed;
}

// The progress line: hits so far and the book being read, with a note below it kept.
QString ProgressText(int found, const QString& book, const QString& shown) {
    const QString note = shown.section(QLatin1Char('\n'), 1);
    const QString progress = QStringLiteral("[%1] %2").arg(found).arg(book);
    return note.isEmpty() ? progress : progress + QLatin1Char('\n') + note;
}

} // namespace

void TMainForm::BuildSearchPanel() {
    SearchPanel = MakePanel("SearchPanel");
    SearchCB = MakeControl<QComboBox>(SearchPanel, "SearchCB");
    SearchCB->setEditable(true);
    SearchCB->setMaxVisibleItems(10);
    SearchCB->setInsertPolicy(QComboBox::NoInsert);
    SearchCB->setMinimumWidth(226);
    // What the reader types is what is searched: no earlier query completes it.
    SearchCB->setCompleter(nullptr);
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
    RegisterComponents({SearchCB, FindButton, CBList, MaxCB, CBAll, CBPhrase, CBParts, CBCase,
                        CBDisplayOptions, SearchLabel});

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

    BindSearchChoices();
    // Ctrl+F opens the panel as F3 does.
    miSearch->setShortcuts({miSearch->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F)});
}

void TMainForm::SearchButtonClick() {
    if (ToggledShut(!SearchPanel->isHidden()))
        return;
    if (!SearchRun.SavedLabel.empty())
        SearchLabel->setText(ShownText(SearchRun.SavedLabel));
    ShowPanelBelow(SearchPanel, SearchButton, 5);
    SearchCB->setFocus();
    SearchCB->lineEdit()->selectAll();
}

void TMainForm::FindButtonClick() {
    if (SearchRun.State == TSearchState::Reading) {
        // The engine ends at its next check and its completion builds the page of the hits so far.
        SearchRun.State = TSearchState::Stopping;
        MainBook.StopSearch();
        return;
    }
    if (SearchRun.State != TSearchState::Idle)
        return; // a stopped search is finishing: its page comes first
    const int charset = ModuleCharset();
    QString typed = SearchCB->currentText();
    if (Trim(typed.toStdString()).empty())
        return;
    SearchRun.SavedLabel = StoredText(SearchLabel->text());
    SearchLabel->clear();

    const int range = CBList->currentIndex();
    const TBookSet books = SearchBookSet(MainBook, range);
    if (DropOneLetterWords(typed)) {
        QMessageBox box(QMessageBox::NoIcon, ApplicationTitle,
                        AnsiToQ(Lang.GetValue("OneLetterWordsDeleted")), QMessageBox::Ok, this);
        box.exec();
    }
    SearchCB->insertItem(0, typed);
    SearchCB->setCurrentIndex(0);
    SearchCB->setEditText(typed);
    SearchRun.Hits.Clear();
    SearchRun.Unlisted = 0;

    // Letters the code page cannot hold are looked for as the module writes them, as
    // references; a module that writes none holds none of them, and is not searched.
    const std::string query = QToPageText(typed, charset);
    if (query != QToCharset(typed, charset) && !WritesLettersAsReferences(MainBook, books)) {
        SearchLabel->setText(ShownText(SearchRun.SavedLabel));
        QString text = AnsiToQ(Lang.GetValue("SearchLettersMissing"));
        text.replace(QStringLiteral("%s"), typed);
        QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, text, QMessageBox::Ok, this);
        box.exec();
        SearchCB->setFocus();
        return;
    }

    const std::vector<std::string> groups = SearchGroupKeys(MainBook);
    const int groupCount = static_cast<int>(groups.size());
    TSearchRequest& request = SearchRun.Request;
    request.Query = query;
    request.RangeText = range < 0            ? std::string()
                        : range < groupCount ? QToPageText(AnsiToQ(Lang.GetValue(groups[range])), charset)
                        : range - groupCount + 1 <= std::min(MainBook.BooksDescribed(), MaxBooks)
                            ? MainBook.FullName[range - groupCount + 1]
                            : std::string();
    request.Options = TSearchOptions{CBAll->isChecked(), CBPhrase->isChecked(), CBParts->isChecked(),
                                     CBCase->isChecked(), CBDisplayOptions->isChecked()};
    request.LastBook = 0;
    request.LimitReached = false;
    request.Limit = HitLimitShown();

    // Whatever ends the search, the next Find starts a new one.
    struct TReading {
        TSearchRun& Run;
        explicit TReading(TSearchRun& run) : Run(run) { Run.State = TSearchState::Reading; }
        ~TReading() { Run.State = TSearchState::Idle; }
    } reading(SearchRun);
    const TTabsOffDuringSearch tabsOff{MainTabs, NewButton, CloseButton, miNewWindow, miCloseWindow};
    SearchRun.EventsProcessed = {}; // input already waiting goes through before the first book
    MainBook.Search(query, request.Options.Flags(), books);
}

void TMainForm::MainBookVerseFound(TBible&, int numVersesFound, int book, int chapter, int verse,
                                   std::string_view s) {
    if (!s.empty()) {
        if (IsListedHit(MainBook.ShortPath, s))
            SearchRun.Hits.Add(book, chapter, verse, s);
        else
            ++SearchRun.Unlisted;
    }
    const int listed = numVersesFound - SearchRun.Unlisted;
    TSearchRequest& request = SearchRun.Request;
    request.LastBook = book;
    const bool limitReached =
        request.Limit > 0 && listed == request.Limit && SearchRun.State == TSearchState::Reading;
    // The clock is read every few hits only: for tens of thousands it would cost more than the page.
    constexpr int hitsBetweenClocks = 64;
    if (!limitReached && chapter != 0 && listed % hitsBetweenClocks != 0)
        return;
    if (!limitReached && std::chrono::steady_clock::now() - SearchRun.EventsProcessed < EventInterval)
        return;
    const std::string name = book >= 1 && book <= MaxBooks ? MainBook.FullName[book] : std::string();
    SearchLabel->setText(ProgressText(listed, ModuleText(name), SearchLabel->text()));
    if (limitReached) {
        request.LimitReached = true;
        FindButtonClick();
    }
    QApplication::processEvents();
    SearchRun.EventsProcessed = std::chrono::steady_clock::now();
}

void TMainForm::MainBookSearchComplete(TBible& sender) {
    const bool interrupted = SearchRun.State == TSearchState::Stopping;
    SearchRun.State = TSearchState::Showing; // the engine has read its last book
    if (Closing) {
        // The window is closing: its folder of pages is gone and nothing is shown any more.
        sender.ClearBuffers();
        return;
    }
    const TBusyCursor busy; // while the results page is built
    ResultsWriter.Finish(); // the page of an earlier search, no longer shown, is written
    const int found = sender.VersesFound() - SearchRun.Unlisted;
    const int lastBook = std::clamp(SearchRun.Request.LastBook, 0, MaxBooks);
    SearchLabel->setText(ProgressText(found, ModuleText(sender.FullName[lastBook]), SearchLabel->text()));

    // The page is written in the module's code page, the language's texts too.
    const int charset = ModuleCharset();
    auto builder = std::make_unique<const TResultsPageBuilder>(SearchRun.Request, found, interrupted, sender,
                                                               ResultsTexts(charset), charset);
    const std::string fileName = ResultsFileName(UserDataPath, LocalTimeNow());
    const bool inParts = SearchRun.Hits.Size() > WholePageHits;
    TResultsPage page = builder->Page(SearchRun.Hits, inParts ? FirstPartHits : SearchRun.Hits.Size());
    if (inParts) {
        // The file is there at once, empty until the whole page replaces it: a folder that
        // cannot take it is known before anything is shown, and the name is taken.
        WriteFileAtomically(fileName, {}, TDurability::ThisRun);
        // When it is written, the whole page takes the place of the first hits: a handler of the
        // window does that before anything else, and reports what went wrong.
        ResultsWriter.Start(std::move(builder), std::move(SearchRun.Hits), fileName, Settings.SelTextColor,
                            [this] {
                                QMetaObject::invokeMethod(
                                    this, [this] { RunHandler([] {}); }, Qt::QueuedConnection);
                            });
    } else {
        WriteFileAtomically(fileName, page.Bytes, TDurability::ThisRun);
    }
    sender.ClearBuffers();
    SearchRun.WrittenPage = {fileName, std::move(page.Bytes)};

    const QString shownTitle = PageTextToQ(page.Title, charset);
    if (MainTabs->currentIndex() >= 0)
        MainTabs->setTabText(MainTabs->currentIndex(), AsTyped(shownTitle));
    SetCurrentTabCommand(TFileCommand{fileName, true, sender.ShortPath, ""}.Text());
    const QString comment = shownTitle + QStringLiteral(" (%1)").arg(found);
    ProcessCommand(TFileCommand{fileName, true, sender.ShortPath, StoredText(comment)}.Text());
    SearchRun.WrittenPage = {}; // kept in memory for that command only
    if (inParts)
        SearchRun.FirstPartShown = Browser->PageHeld();
    HidePanels();
    Browser->setFocus();
}

void TMainForm::CompleteResultsPage(TResultsWait wait) {
    // While a search runs or shows its page, the page of its first hits may not be shown yet.
    if (SearchRun.State != TSearchState::Idle || !ResultsWriter.Busy() ||
        (wait == TResultsWait::IfWritten && !ResultsWriter.Done()))
        return;
    TResultsWriter::TWrittenPage written = ResultsWriter.Finish();
    const bool shown = SearchRun.FirstPartShown.lock() == Browser->PageHeld().lock();
    SearchRun.FirstPartShown.reset();
    if (written.Error)
        std::rethrow_exception(written.Error);
    if (!shown)
        return; // the reader has gone on: the file holds the page for his return
    const int position = Browser->Position();
    PageLines = std::move(written.Lines);
    Browser->LoadText(std::move(written.Shown));
    Browser->SetPosition(position);
}

TResultsTexts TMainForm::ResultsTexts(int charset) const {
    const auto text = [this, charset](const char* key) {
        return QToPageText(AnsiToQ(Lang.GetValue(key)), charset);
    };
    TResultsTexts texts{text("SearchTitle"),       text("SearchHeaders"), text("SearchLimitReached"),
                        text("SearchInterrupted"), text("SearchOptions"), {},
                        text("SearchResults")};
    for (std::size_t option = 0; option < texts.OptionTexts.size(); ++option)
        for (std::size_t checked = 0; checked < 2; ++checked)
            texts.OptionTexts[option][checked] =
                QToPageText(AnsiToQ(SearchOptionTexts[option][checked]), charset);
    return texts;
}

void TMainForm::FillSearchRanges() {
    CBList->clear();
    QStringList items;
    for (const std::string& key : SearchGroupKeys(MainBook))
        items.push_back(AnsiToQ(Lang.GetValue(key)));
    for (int book = 1; book <= std::min(MainBook.BooksDescribed(), MaxBooks); ++book)
        items.push_back(ModuleText(MainBook.FullName[book]));
    CBList->addItems(items);
    CBList->setCurrentIndex(0);
}

bool TMainForm::RefusedWhileSearching() {
    if (!SearchRun.EngineReading())
        return false;
    // The engine reads the open module until its search ends: another module or page now
    // would pull the module from under it.
    QApplication::beep();
    SearchLabel->setText(SearchLabel->text().section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n') +
                         AnsiToQ(Lang.GetValue("SearchBusy")));
    if (SearchPanel->isHidden())
        ShowPanelBelow(SearchPanel, SearchButton, 5);
    return true;
}

void TMainForm::StopSearchForClose() {
    if (SearchRun.EngineReading()) {
        SearchRun.State = TSearchState::Stopping;
        MainBook.StopSearch();
    }
}

} // namespace versaro
