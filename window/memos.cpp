// Verse memos, and the memo panel that also describes a new bookmark.
#include "window/main_form.h"

#include "engine/list_merge.h"
#include "engine/nav_command.h"
#include "engine/string_procs.h"
#include "platform/html_viewer.h"
#include "window/event_hook.h"
#include "window/panel_controls.h"
#include "window/stored_text.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace versaro {

// Builds the memo panel and its grid: the label and editor span three columns, and column 2 takes
// the spare width so OK and Cancel stay at the left. The fixed size constraint makes the panel's
// size follow its contents.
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
    // Button clicks and the key shortcuts below all go through RunHandler to the same two
    // handlers, so each route behaves alike.
    connect(MemoOKButton, &QPushButton::clicked, this,
            [this] { RunHandler([this] { MemoOKButtonClick(); }); });
    connect(MemoCancelButton, &QPushButton::clicked, this,
            [this] { RunHandler([this] { MemoCancelButtonClick(); }); });

    // A small editor: Enter starts a new line, Ctrl+Enter confirms, Esc cancels.
    auto* keys = new TEventHook(this, [this](QObject*, QEvent* event) {
        // Only key presses are examined; returning false lets plain Enter and every other key
        // reach the editor as usual.
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* press = static_cast<QKeyEvent*>(event);
        const bool enter = press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter;
        if (enter && press->modifiers().testFlag(Qt::ControlModifier)) {
            RunHandler([this] { MemoOKButtonClick(); });
            return true;
        }
        // Escape cancels only with no modifier held, so Shift+Esc or Ctrl+Esc still go to the
        // editor.
        if (press->key() == Qt::Key_Escape && press->modifiers() == Qt::NoModifier) {
            RunHandler([this] { MemoCancelButtonClick(); });
            return true;
        }
        return false;
    });
    keys->Watch(Memo1);

    // The bookmark button with Shift held bookmarks the passage instead of listing.
    auto* shiftClick = new TEventHook(this, [this](QObject*, QEvent* event) {
        // Press and release both set the flag, and the release value overwrites the press value.
        // It is true only when Shift alone is held, so Ctrl+Shift gives false. Returning false
        // lets the button still receive the click.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
            BookmarkShiftClick = static_cast<QMouseEvent*>(event)->modifiers() == Qt::ShiftModifier;
        return false;
    });
    shiftClick->Watch(BookmarkButton);
}

// Builds the key for one verse of the current book and chapter as a single-verse range, verse to
// verse. The key starts each stored memo entry and also names its draft.
std::string TMainForm::MemoKey(int verse) const {
    return MainBook.BibleShortName + " " +
           MainBook.ShortReference(MainBook.CurrentBook, MainBook.CurrentChapter, verse, verse);
}

// Takes the memo text from an entry in the "key $$$text" form that StoreMemo writes.
std::string TMainForm::MemoPageText(const std::string& entry) const {
    return MemoPageHtml(TextAfterDollars(entry), ModuleCharset());
}

// Toggles memo display and redraws by rerunning the newest history command, keeping both menu
// items checked alike. Pages whose command is not Go are left unchanged.
void TMainForm::miMemoClick() {
    if (History.Empty())
        return;
    // File pages have no verses.
    const std::string shown = History.FromNewest(0);
    if (CommandVerb(shown) != TCommandVerb::Go)
        return;
    Settings.ShowMemos = !Settings.ShowMemos;
    miMemo->setChecked(Settings.ShowMemos);
    miDupMemo->setChecked(Settings.ShowMemos);
    ProcessCommand(shown);
}

void TMainForm::miAddMemoClick() {
    HidePanels();
    // HidePanels runs first, so any open panel closes even when there is no chapter verse to
    // annotate.
    if (PageKind != TPageKind::Chapter || PopupVerse < 1)
        return;
    MemoPanelLabel->setText(miAddMemo->text());
    MemoPanelMode = TPanelMode::Memo;
    ShowPanelBelow(MemoPanel, SearchButton, 5);
    QString stored;
    int index = 0;
    // This reverses StoreMemo: <P> paragraph marks become blank lines again before editing.
    if (FindMemo(MainBook.CurrentBook, MainBook.CurrentChapter, PopupVerse, index)) {
        std::string text = TextAfterDollars(MemoList[index]);
        ReplaceText(text, "<P>", "\n\n", true);
        stored = ShownText(text);
    }
    Memo1->setPlainText(MemoDrafts.Open("memo " + MemoKey(PopupVerse), stored));
    Memo1->moveCursor(QTextCursor::End);
    Memo1->setFocus();
}

// Cancel closes the draft, while KeepMemoDraft hands the current text to Leave instead.
void TMainForm::MemoCancelButtonClick() {
    MemoDrafts.Close();
    AddressPanelExit();
}

void TMainForm::KeepMemoDraft() {
    MemoDrafts.Leave(Memo1->toPlainText());
}

// Line breaks become CRLF, then double breaks become <P> and single breaks become spaces, so each
// entry stays on one line. For example, "a\n\nb\nc" gives "a<P>b c". Swapping the two replacements
// would break the blank lines apart first and lose the paragraphs.
void TMainForm::StoreMemo() {
    const std::string key = MemoKey(PopupVerse);
    int index = -1;
    const bool had = FindMemo(MainBook.CurrentBook, MainBook.CurrentChapter, PopupVerse, index);
    QString typed = Memo1->toPlainText();
    typed.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    std::string entry = Trim(key + " $$$" + StoredText(typed));
    ReplaceText(entry, "\r\n\r\n", "<P>", true);
    ReplaceText(entry, "\r\n", " ", true);
    // If trimming leaves nothing after the marker, the memo is removed rather than stored.
    const bool remove = entry == key + " $$$";
    // The old entry is deleted and the new one appended, so an edited memo moves to the end of the
    // list.
    if (had)
        MemoList.Delete(index);
    if (!remove)
        MemoList.Add(entry);
    MemoDrafts.Close();
    HidePanels();
    // The file is written only when something changed; an empty new memo writes nothing.
    if (had || !remove)
        WriteUserList(ListFileName("versaro_memos_"), MemoList, MergeMemos);
    // When memos are hidden, miMemoClick switches them on and redraws, but only on a Go page.
    if (Settings.ShowMemos)
        ProcessCommand(History.Empty() ? std::string() : std::string(History.FromNewest(0)));
    else
        miMemoClick();
}

} // namespace versaro
