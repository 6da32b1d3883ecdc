// The address panel (book group, book and chapter pickers and a typed reference) and
// the rule shared by the five pop-up panels.
#include "window/main_form.h"

#include "engine/string_procs.h"
#include "platform/html_viewer.h"
#include "platform/text_convert.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace versaro {

namespace {

// Number of the first book of a group of the group list (all books, Old and New
// Testament, Apocrypha).
int GroupFirstBook(int group) {
    switch (group) {
    case 2:
        return 40;
    case 3:
        return 67;
    default:
        return 1;
    }
}

// The group of a book: Old Testament, New Testament or Apocrypha.
int GroupOfBook(int book) {
    return book < 40 ? 1 : book < 67 ? 2 : 3;
}

void FillChapterNumbers(QComboBox* pickers, int chapterQty) {
    pickers->clear();
    for (int chapter = 1; chapter <= chapterQty; ++chapter)
        pickers->addItem(QString::number(chapter));
    pickers->setCurrentIndex(pickers->count() > 0 ? 0 : -1);
}

} // namespace

void TMainForm::HidePanels() {
    if (PreviewShown())
        return;
    for (QFrame* panel : {AddressPanel, SearchPanel, HistoryPanel, MemoPanel, HotKeyPanel})
        panel->hide();
    Browser->setFocus();
}

// Bound to the focus leaving a panel (see MakePanel) and to the panels' cancel buttons.
void TMainForm::AddressPanelExit() {
    HidePanels();
}

void TMainForm::GoButtonClick() {
    if (PreviewShown())
        return;
    if (!AddressPanel->isHidden()) {
        HidePanels();
        return;
    }
    HidePanels();
    const int book = MainBook.CurrentBook;
    int firstBook = 1;
    if (GroupComboBox->isEnabled()) {
        // A group the list lacks (books beyond 66 without the Apocrypha flag) falls back
        // on all books, so that the book picked is still the current one.
        const int group = GroupOfBook(book) < GroupComboBox->count() ? GroupOfBook(book) : 0;
        GroupComboBox->setCurrentIndex(group);
        GroupComboBoxChange();
        firstBook = GroupFirstBook(group);
    }
    BookComboBox->setCurrentIndex(book - firstBook);
    BookComboBoxChange();
    ChapterComboBox->setCurrentIndex(MainBook.CurrentChapter - 1);
    if (ChapterComboBox->currentIndex() < 0 && ChapterComboBox->count() > 0)
        ChapterComboBox->setCurrentIndex(0);

    AddressPanel->move(BelowButton(GoButton, 8));
    AddressPanel->show();
    AddressPanel->raise();
    GoEdit->setFocus();
}

void TMainForm::FillAddressPickers() {
    GroupComboBox->clear();
    GroupComboBox->addItem(AnsiToQ(Lang.GetValue("AllBooks")));
    const bool fullBible = MainBook.Bible && MainBook.OldTestament && MainBook.NewTestament;
    GroupComboBox->setEnabled(fullBible);
    if (fullBible) {
        GroupComboBox->addItem(AnsiToQ(Lang.GetValue("OTOnly")));
        GroupComboBox->addItem(AnsiToQ(Lang.GetValue("NTOnly")));
        if (MainBook.Apocrypha)
            GroupComboBox->addItem(AnsiToQ(Lang.GetValue("APOnly")));
    }
    GroupComboBox->setCurrentIndex(0);
    GroupComboBoxChange();
}

void TMainForm::GroupComboBoxChange() {
    AddressFromPickers = true;
    const int group = GroupComboBox->currentIndex();
    int firstBook = 1;
    if (group >= 0 && group <= 3) {
        firstBook = GroupFirstBook(group);
        const int lastBook = group == 1 ? 39 : group == 2 ? 66 : MainBook.BookQty;
        BookComboBox->clear();
        for (int book = firstBook; book <= std::min(lastBook, MainBook.BookQty); ++book)
            BookComboBox->addItem(ModuleText(MainBook.FullName[book]));
        BookComboBox->setCurrentIndex(BookComboBox->count() > 0 ? 0 : -1);
    }
    const int book = firstBook + std::max(BookComboBox->currentIndex(), 0);
    FillChapterNumbers(ChapterComboBox, book <= MainBook.BookQty ? MainBook.ChapterQty[book] : 0);
}

void TMainForm::BookComboBoxChange() {
    AddressFromPickers = true;
    const int firstBook = GroupComboBox->isEnabled() ? GroupFirstBook(GroupComboBox->currentIndex()) : 1;
    const int book = firstBook + std::max(BookComboBox->currentIndex(), 0);
    FillChapterNumbers(ChapterComboBox, book <= MainBook.BookQty ? MainBook.ChapterQty[book] : 0);
}

void TMainForm::ChapterComboBoxChange() {
    AddressFromPickers = true;
}

void TMainForm::ChapterComboBoxKeyPress(char& key) {
    if (key != '\r')
        return;
    key = 0;
    AddressFromPickers = true;
    AddressOKButtonClick();
}

void TMainForm::GoEditChange() {
    AddressFromPickers = false;
}

void TMainForm::GoEditKeyPress(char& key) {
    if (key != '\r')
        return;
    key = 0;
    GoEditDblClick();
}

void TMainForm::GoEditDblClick() {
    const QString typed = GoEdit->text();
    if (typed.trimmed().isEmpty())
        return;
    // The abbreviations are in the module's code page.
    const int charset = MainBook.DesiredFontCharset != -1 ? MainBook.DesiredFontCharset : DefaultCharset;
    int book = 1, chapter = 1, verse = 0, endVerse = 0;
    if (MainBook.ParseReference(QToCharset(typed, charset), book, chapter, verse, endVerse))
        ProcessCommand("go " + MainBook.ShortPath + " " + std::to_string(book) + " " +
                       std::to_string(chapter) + " " + std::to_string(verse) + " " +
                       std::to_string(endVerse));
    else
        ProcessCommand(QToAnsi(typed));
}

void TMainForm::AddressOKButtonClick() {
    if (!AddressFromPickers) {
        GoEditDblClick();
        return;
    }
    HidePanels();
    const int firstBook = GroupComboBox->isEnabled() ? GroupFirstBook(GroupComboBox->currentIndex()) : 1;
    const int book = firstBook + BookComboBox->currentIndex();
    const int chapter = ChapterComboBox->currentIndex() + 1;
    ProcessCommand("go " + MainBook.ShortPath + " " + std::to_string(book) + " " + std::to_string(chapter));
}

} // namespace versaro
