// The address panel: book group, book and chapter pickers and a typed reference.
#include "window/main_form.h"
#include "window/scope_exit.h"

#include "engine/entry_names.h"

#include "engine/nav_command.h"
#include "engine/string_procs.h"
#include "platform/html_viewer.h"
#include "platform/text_convert.h"
#include "window/event_hook.h"
#include "window/panel_controls.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace versaro {

namespace {

// Number of the first book of a group of the group list (all books, Old and New
// Testament, Apocrypha).
int GroupFirstBook(int group) {
    // Group indexes follow FillAddressPickers: 0 is all books, 1 the Old Testament, 2 the New, and
    // 3 the Apocrypha. Groups 0 and 1 both start at book 1.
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
    // Books 1–39 give 1, 40–66 give 2, and 67 and up give 3; the result is never 0.
    return book < 40 ? 1 : book < 67 ? 2 : 3;
}

void FillChapterNumbers(QComboBox* pickers, int chapterQty) {
    pickers->clear();
    for (int chapter = 1; chapter <= chapterQty; ++chapter)
        pickers->addItem(QString::number(chapter));
    // An empty list is left with no selection (-1).
    pickers->setCurrentIndex(pickers->count() > 0 ? 0 : -1);
}

} // namespace

void TMainForm::BuildAddressPanel() {
    AddressPanel = MakePanel("AddressPanel");
    GroupComboBox = MakeControl<QComboBox>(AddressPanel, "GroupComboBox");
    GroupComboBox->setMinimumWidth(118);
    BookComboBox = MakeControl<QComboBox>(AddressPanel, "BookComboBox");
    BookComboBox->setMinimumWidth(110);
    BookComboBox->setMaxVisibleItems(15);
    ChapterComboBox = MakeControl<QComboBox>(AddressPanel, "ChapterComboBox");
    ChapterComboBox->setMinimumWidth(43);
    ChapterComboBox->setMaxVisibleItems(15);
    GoEdit = MakeControl<QLineEdit>(AddressPanel, "GoEdit");
    AddressOKButton = MakeControl<QPushButton>(AddressPanel, "AddressOKButton");
    AddressOKButton->setText(QStringLiteral("OK"));
    RegisterComponents({GroupComboBox, BookComboBox, ChapterComboBox, GoEdit, AddressOKButton});

    auto* grid = new QGridLayout(AddressPanel);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(GroupComboBox, 0, 0);
    grid->addWidget(BookComboBox, 0, 1);
    grid->addWidget(ChapterComboBox, 0, 2);
    grid->addWidget(GoEdit, 1, 0, 1, 2);
    grid->addWidget(AddressOKButton, 1, 2);

    // Qt sends activated only for the user's own picks. So the setCurrentIndex calls in
    // GoButtonClick do not reach these handlers, which is why it calls them itself.
    connect(GroupComboBox, &QComboBox::activated, this,
            [this] { RunHandler([this] { GroupComboBoxChange(); }); });
    connect(BookComboBox, &QComboBox::activated, this,
            [this] { RunHandler([this] { BookComboBoxChange(); }); });
    connect(ChapterComboBox, &QComboBox::activated, this,
            [this] { RunHandler([this] { ChapterComboBoxChange(); }); });
    connect(GoEdit, &QLineEdit::textChanged, this, [this] { RunHandler([this] { GoEditChange(); }); });
    connect(AddressOKButton, &QPushButton::clicked, this,
            [this] { RunHandler([this] { AddressOKButtonClick(); }); });

    // A double-click in the edit runs the typed text. Key presses go to GoEditKeyPress for the
    // edit, and to ChapterComboBoxKeyPress for the three pickers. The event is consumed only when
    // the handler sets the key to '\0', which both handlers do for Enter alone.
    auto* keys = new TEventHook(this, [this](QObject* watched, QEvent* event) {
        if (event->type() == QEvent::MouseButtonDblClick && watched == GoEdit) {
            GoEditDblClick();
            return true;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        char key = KeyChar(static_cast<QKeyEvent*>(event));
        if (key == '\0')
            return false;
        if (watched == GoEdit)
            GoEditKeyPress(key);
        else
            ChapterComboBoxKeyPress(key);
        return key == '\0';
    });
    for (QObject* control :
         std::initializer_list<QObject*>{GroupComboBox, BookComboBox, ChapterComboBox, GoEdit})
        keys->Watch(control);
}

// The button toggles the panel. When opening, the pickers are first set to the current book and
// chapter, with the handlers run by hand so each list is refilled before the next index is set.
// For example, Romans (book 45) with the group list enabled gives group 2, first book 40, and book
// index 5.
void TMainForm::GoButtonClick() {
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
    // When the current chapter leaves no selection, the first chapter is picked instead.
    if (ChapterComboBox->currentIndex() < 0 && ChapterComboBox->count() > 0)
        ChapterComboBox->setCurrentIndex(0);

    ShowPanelBelow(AddressPanel, GoButton, 8);
    GoEdit->setFocus();
    GoEdit->selectAll(); // what the reader types next replaces the last reference
}

// The group list is enabled only for a Bible with both testaments, and the Apocrypha entry is
// added only when it is flagged. Otherwise the list is disabled with only "all books", and every
// handler counts books from 1.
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

// Picking a group marks the pickers as the address source. Group 1 ends at book 39, group 2 at 66,
// and groups 0 and 3 at the last described book. Every group is also capped at the books
// described. A group index outside 0–3, such as -1, keeps the current book list.
void TMainForm::GroupComboBoxChange() {
    AddressFromPickers = true;
    const int group = GroupComboBox->currentIndex();
    int firstBook = 1;
    if (group >= 0 && group <= 3) {
        firstBook = GroupFirstBook(group);
        const int lastBook = group == 1 ? 39 : group == 2 ? 66 : MainBook.BooksDescribed();
        BookComboBox->clear();
        for (int book = firstBook; book <= std::min(lastBook, MainBook.BooksDescribed()); ++book)
            BookComboBox->addItem(ModuleText(MainBook.FullName[book]));
        BookComboBox->setCurrentIndex(BookComboBox->count() > 0 ? 0 : -1);
    }
    // When no book is selected, the first book of the group is used for the chapter count.
    // ChapterQty is indexed by book number.
    const int book = firstBook + std::max(BookComboBox->currentIndex(), 0);
    FillChapterNumbers(ChapterComboBox, book <= MainBook.BooksDescribed() ? MainBook.ChapterQty[book] : 0);
}

void TMainForm::BookComboBoxChange() {
    AddressFromPickers = true;
    // With the group list disabled, numbering starts at book 1, matching the single "all books"
    // list.
    const int firstBook = GroupComboBox->isEnabled() ? GroupFirstBook(GroupComboBox->currentIndex()) : 1;
    const int book = firstBook + std::max(BookComboBox->currentIndex(), 0);
    FillChapterNumbers(ChapterComboBox, book <= MainBook.BooksDescribed() ? MainBook.ChapterQty[book] : 0);
}

void TMainForm::ChapterComboBoxChange() {
    AddressFromPickers = true;
}

// Enter in a picker consumes the key and jumps to the pickers' address, even if text was typed
// before.
void TMainForm::ChapterComboBoxKeyPress(char& key) {
    if (key != '\r')
        return;
    key = 0;
    AddressFromPickers = true;
    AddressOKButtonClick();
}

// Typing makes OK run the typed text. Any picker change or pick switches OK back to the pickers.
void TMainForm::GoEditChange() {
    AddressFromPickers = false;
}

void TMainForm::GoEditKeyPress(char& key) {
    if (key != '\r')
        return;
    key = 0;
    GoEditDblClick();
}

// Blank text, or a refusal during a search, returns before the closing guard is created, so the
// panel stays open. After that, the text is tried in order: as a reference, as a command, as a
// topic name in other books, and as a file name. If all fail, a message is shown.
void TMainForm::GoEditDblClick() {
    const QString typed = GoEdit->text();
    if (typed.trimmed().isEmpty() || RefusedWhileSearching())
        return;
    // The panel closes however the command ends, with an error message too.
    const TAtScopeExit closing([this] { HidePanels(); });
    // The abbreviations are in the module's code page.
    const int charset = ModuleCharset();
    // Verse 0 is left when the reference names only a chapter, and endVerse when it names no
    // range.
    int book = 1, chapter = 1, verse = 0, endVerse = 0;
    if (MainBook.ParseReference(QToCharset(typed, charset), book, chapter, verse, endVerse)) {
        ProcessCommand(GoRange(ModuleToken(), book, chapter, verse, endVerse));
        return;
    }
    const std::string command = QToAnsi(typed);
    if (CommandVerb(command) != TCommandVerb::Other) {
        ProcessCommand(command);
        return;
    }
    // In other books a topic may be typed by its name ("Faith").
    if (!MainBook.Bible && FindChapterNamed(MainBook, QToPageText(typed, charset), book, chapter)) {
        ProcessCommand(GoChapter(ModuleToken(), book, chapter));
        return;
    }
    // Neither a reference nor a command: only a file beside the page shown is left.
    if (!RunBareFileName(command)) {
        QString text = AnsiToQ(Lang.GetValue("UnknownCommand"));
        // The "%s" in the message is replaced by the trimmed text the user typed.
        text.replace(QStringLiteral("%s"), typed.trimmed());
        QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, text, QMessageBox::Ok, this);
        box.exec();
    }
}

// Whichever input was touched last decides. The pickers give the group's first book plus the book
// index, and the chapter index plus 1.
void TMainForm::AddressOKButtonClick() {
    if (!AddressFromPickers) {
        GoEditDblClick();
        return;
    }
    HidePanels();
    const int firstBook = GroupComboBox->isEnabled() ? GroupFirstBook(GroupComboBox->currentIndex()) : 1;
    const int book = firstBook + BookComboBox->currentIndex();
    const int chapter = ChapterComboBox->currentIndex() + 1;
    ProcessCommand(GoChapter(ModuleToken(), book, chapter));
}

} // namespace versaro
