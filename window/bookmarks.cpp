// Bookmarks: describing a new one in the memo panel, the sorted list in the history
// panel, opening and deleting entries. Every change is written to the bookmarks file at once.
#include "window/main_form.h"

#include "engine/tag_filter.h"

#include "engine/list_merge.h"
#include "engine/nav_command.h"
#include "engine/string_procs.h"
#include "platform/html_viewer.h"
#include "platform/text_convert.h"
#include "window/popup_captions.h"
#include "window/stored_text.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>

namespace versaro {

namespace {

// The verse's first seven words and " ...": the verse number cut off, then the tags
// removed, so that a line starting with a number behind an empty element keeps it.
std::string DefaultDescription(const std::string& verseLine) {
    std::string text = verseLine;
    std::string digits;
    CutLeadingDigits(text, digits);
    text = FilterTags(text, "");
    ReplaceText(text, "\r\n", " ", true);
    for (int pass = 0; pass < 3; ++pass)
        ReplaceText(text, "  ", " ", true);
    text = Trim(text);
    std::string description;
    int words = 0;
    for (std::size_t at = 0; at < text.size() && words < 7;) {
        const std::size_t blank = std::min(text.find(' ', at), text.size());
        if (blank > at) {
            description += (words++ > 0 ? " " : "") + text.substr(at, blank - at);
        }
        at = blank + 1;
    }
    return description + " ...";
}

// The first "$$$" of an entry ends the part the list shows: a "$$$" in the title or the
// description is stored with its last "$" as a reference, and shows as it was typed.
std::string ListedText(const QString& text) {
    std::string stored = StoredText(text);
    ReplaceText(stored, "$$$", "$$&#36;", true);
    return stored;
}

} // namespace

void TMainForm::PagePassage(int& firstVerse, int& lastVerse) const {
    if (PageLastVerse - PageFirstVerse + 1 == MainBook.VerseCount) {
        firstVerse = PageStartVerse;
        lastVerse = 0;
    } else {
        firstVerse = PageFirstVerse;
        lastVerse = PageLastVerse;
    }
}

void TMainForm::BookmarkPassage(int& firstVerse, int& lastVerse) const {
    PagePassage(firstVerse, lastVerse);
    if (lastVerse == 0)
        firstVerse = PopupVerse;
}

void TMainForm::BookmarkButtonClick() {
    const bool shiftClick = BookmarkShiftClick;
    BookmarkShiftClick = false;
    if (LastShiftState == Qt::ShiftModifier || shiftClick) {
        miAddPassageBookmarkClick();
        return;
    }
    if (BookmarkList.Empty())
        return;
    if (ToggledShut(HistoryPanel->isVisible() && HistoryPanelMode == TPanelMode::BookmarkList))
        return;
    HistoryPanelMode = TPanelMode::BookmarkList;
    HistoryPanelLabel->setText(miBookmark->text());
    ShowPanelBelow(HistoryPanel, BookmarkButton, 8);
    HistoryLB->setFocus();
    FillBookmarkItems();
    HistoryLB->setCurrentRow(0);
}

void TMainForm::FillBookmarkItems() {
    HistoryLB->setUpdatesEnabled(false);
    HistoryLB->clear();
    for (const std::string& entry : BookmarkList.Lines())
        HistoryLB->addItem(ShownText(Trim(entry.substr(0, entry.find("$$$")))));
    HistoryLB->setUpdatesEnabled(true);
}

void TMainForm::miAddBookmarkClick() {
    HidePanels();
    if (PopupVerse < 1 || PopupVerse > static_cast<int>(MainBook.Verses.size()))
        return;
    int first = 0;
    int last = 0;
    BookmarkPassage(first, last);
    const std::string target =
        "bookmark " + GoRange(ModuleToken(), MainBook.CurrentBook, MainBook.CurrentChapter, first, last);
    const QString description = ModuleText(DefaultDescription(MainBook.Verses[PopupVerse - 1]));
    const QString shown = MemoDrafts.Open(target, description);
    Memo1->setPlainText(shown);
    // The default description is selected, so that typing replaces it; a draft goes on.
    if (shown == description)
        Memo1->selectAll();
    else
        Memo1->moveCursor(QTextCursor::End);
    MemoPanelLabel->setText(miAddBookmark->text());
    MemoPanelMode = TPanelMode::BookmarkEditor;
    ShowPanelBelow(MemoPanel, BookmarkButton, 8);
    Memo1->setFocus();
}

void TMainForm::miAddPassageBookmarkClick() {
    // Only a chapter page has a passage to bookmark.
    if (PageKind != TPageKind::Chapter)
        return;
    PopupVerse = PageStartVerse;
    int first = 0;
    int last = 0;
    PagePassage(first, last);
    const std::string reference =
        MainBook.BibleShortName + " " +
        MainBook.ShortReference(MainBook.CurrentBook, MainBook.CurrentChapter, first, last);
    miAddBookmark->setText(DecoratedCaption(miAddBookmark->text(), ModuleText(reference)));
    miAddBookmarkClick();
}

void TMainForm::MemoOKButtonClick() {
    if (MemoPanelMode == TPanelMode::BookmarkEditor)
        StoreBookmark();
    else
        StoreMemo();
}

void TMainForm::StoreBookmark() {
    QString description = Memo1->toPlainText();
    description.replace(QLatin1Char('\n'), QLatin1Char(' '));
    description.replace(QStringLiteral("  "), QStringLiteral(" "));
    int first = 0;
    int last = 0;
    BookmarkPassage(first, last);
    const int book = MainBook.CurrentBook;
    const int chapter = MainBook.CurrentChapter;
    // The title is kept in the list's code page like the description.
    const std::string title = ListedText(
        ModuleText(MainBook.BibleShortName + " " + MainBook.ShortReference(book, chapter, first, last)));
    const std::string entry =
        title + " " + ListedText(description) + " $$$ " + GoRange(ModuleToken(), book, chapter, first, last);
    MemoDrafts.Close();
    HidePanels();
    if (BookmarkList.Add(entry))
        WriteUserList(ListFileName("versaro_bookmarks_"), BookmarkList, MergeBookmarks);
}

void TMainForm::OpenChosenBookmark() {
    HidePanels();
    const int chosen = HistoryLB->currentRow();
    if (chosen < 0 || chosen >= BookmarkList.Count())
        return;
    ProcessCommand(TextAfterDollars(BookmarkList[chosen]));
}

void TMainForm::HistoryLBKeyDown(int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        key = 0;
        HistoryLBDblClick();
        return;
    }
    if (key != Qt::Key_Delete || HistoryPanelMode != TPanelMode::BookmarkList)
        return;
    key = 0;
    const int chosen = HistoryLB->currentRow();
    if (HistoryLB->count() == 0 || chosen < 0 || chosen >= BookmarkList.Count())
        return;
    BookmarkList.Delete(chosen);
    WriteUserList(ListFileName("versaro_bookmarks_"), BookmarkList, MergeBookmarks);
    // The list may now hold another window's bookmarks too.
    FillBookmarkItems();
    HistoryLB->setCurrentRow(std::min(chosen, HistoryLB->count() - 1));
}

} // namespace versaro
