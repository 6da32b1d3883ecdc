// The five pop-up panels that lie hidden over the viewer, with their controls and the
// events that reach the window's handlers.
#include "window/main_form.h"

#include "platform/text_convert.h"
#include "window/event_hook.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <initializer_list>

namespace versaro {

namespace {

// The character a key press types, as the handlers of typed characters see it.
char KeyChar(const QKeyEvent* event) {
    // Return and Enter both become '\r' and Escape becomes '\x1b', so the handlers of typed
    // characters test for these control characters whichever key produced them.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return '\r';
    case Qt::Key_Escape:
        return '\x1b';
    default:
        break;
    }
    // Any other key counts only when its text converts to exactly one character; empty text (a
    // bare modifier, an arrow) or longer text gives '\0', which callers read as nothing typed.
    const std::string typed = QToAnsi(event->text());
    return typed.size() == 1 ? typed[0] : '\0';
}

// The widget is owned by its Qt parent and gets a fixed position; the object name is what
// ComponentByName and the language files look it up by.
template <typename Widget> Widget* Make(QWidget* parent, const char* name, const QRect& bounds) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(bounds);
    return widget;
}

} // namespace

// A panel starts hidden and fills its own background, so the page beneath does not show through
// it; registering it lets a language file address it by name.
QFrame* TMainForm::MakePanel(const char* name, int width, int height) {
    auto* panel = Make<QFrame>(this, name, QRect(0, 0, width, height));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    panel->hide();
    RegisterComponent(panel);

    // A panel hides everything when the focus moves to a control outside it.
    connect(qApp, &QApplication::focusChanged, panel, [this, panel](QWidget* old, QWidget* now) {
        const bool leftPanel = old != nullptr && panel->isAncestorOf(old);
        const bool intoWindow = now != nullptr && now->window() == this && !panel->isAncestorOf(now);
        if (!panel->isHidden() && leftPanel && intoWindow)
            AddressPanelExit();
    });
    return panel;
}

void TMainForm::BuildAddressPanel() {
    AddressPanel = MakePanel("AddressPanel", 295, 68);
    GroupComboBox = Make<QComboBox>(AddressPanel, "GroupComboBox", QRect(8, 8, 118, 22));
    BookComboBox = Make<QComboBox>(AddressPanel, "BookComboBox", QRect(130, 8, 110, 22));
    BookComboBox->setMaxVisibleItems(15);
    ChapterComboBox = Make<QComboBox>(AddressPanel, "ChapterComboBox", QRect(244, 8, 43, 22));
    ChapterComboBox->setMaxVisibleItems(15);
    GoEdit = Make<QLineEdit>(AddressPanel, "GoEdit", QRect(8, 38, 232, 22));
    AddressOKButton = Make<QPushButton>(AddressPanel, "AddressOKButton", QRect(244, 37, 43, 24));
    AddressOKButton->setText(QStringLiteral("OK"));
    // Registered so that language files can reach their captions and items by the names given
    // above.
    for (QObject* control : std::initializer_list<QObject*>{GroupComboBox, BookComboBox, ChapterComboBox,
                                                            GoEdit, AddressOKButton})
        RegisterComponent(control);

    // activated fires only on a choice the reader makes, not when code fills a box or sets its
    // index, so refilling the pickers does not run these handlers.
    connect(GroupComboBox, &QComboBox::activated, this, [this] { GroupComboBoxChange(); });
    connect(BookComboBox, &QComboBox::activated, this, [this] { BookComboBoxChange(); });
    connect(ChapterComboBox, &QComboBox::activated, this, [this] { ChapterComboBoxChange(); });
    // textChanged fires on every change, including text the code itself puts in, such as the first
    // character inserted when the reader starts typing on the page.
    connect(GoEdit, &QLineEdit::textChanged, this, [this] { GoEditChange(); });
    connect(AddressOKButton, &QPushButton::clicked, this, [this] { AddressOKButtonClick(); });

    // One hook serves all four controls. A double click on GoEdit is taken whole. Typed characters
    // from GoEdit go to GoEditKeyPress; those from any of the three combo boxes go to
    // ChapterComboBoxKeyPress.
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
        // The event is consumed only when the handler zeroed the character: an Enter that
        // GoEditKeyPress handles (sets to 0) never reaches the edit, and one it leaves is
        // delivered as usual.
        return key == '\0';
    });
    for (QObject* control :
         std::initializer_list<QObject*>{GroupComboBox, BookComboBox, ChapterComboBox, GoEdit})
        keys->Watch(control);
}

void TMainForm::BuildSearchPanel() {
    SearchPanel = MakePanel("SearchPanel", 321, 254);
    SearchCB = Make<QComboBox>(SearchPanel, "SearchCB", QRect(8, 8, 226, 22));
    // With NoInsert, pressing Enter does not add the typed text to the list, so the items change
    // only when the code changes them.
    SearchCB->setEditable(true);
    SearchCB->setMaxVisibleItems(10);
    SearchCB->setInsertPolicy(QComboBox::NoInsert);
    FindButton = Make<QPushButton>(SearchPanel, "FindButton", QRect(240, 7, 73, 24));
    // These built-in captions stand until a language file replaces them through the object names.
    FindButton->setText(QStringLiteral("Найти"));
    CBList = Make<QComboBox>(SearchPanel, "CBList", QRect(8, 36, 226, 22));
    CBList->setMaxVisibleItems(15);
    MaxCB = Make<QComboBox>(SearchPanel, "MaxCB", QRect(240, 36, 73, 22));
    // Six hit limits in this order, the last meaning no limit; a language file may replace this
    // list, after which ApplyLanguage shows the limit again.
    MaxCB->addItems({QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("300"),
                     QStringLiteral("400"), QStringLiteral("500"), QStringLiteral("все")});
    CBAll = Make<QCheckBox>(SearchPanel, "CBAll", QRect(8, 66, 305, 20));
    CBAll->setText(QStringLiteral("искомое содержит хотя бы одно выражение"));
    CBPhrase = Make<QCheckBox>(SearchPanel, "CBPhrase", QRect(8, 88, 305, 20));
    CBPhrase->setText(QStringLiteral("слова встречаются в заданном порядке"));
    CBParts = Make<QCheckBox>(SearchPanel, "CBParts", QRect(8, 110, 305, 20));
    CBParts->setText(QStringLiteral("выражения не могут быть частями слов"));
    CBCase = Make<QCheckBox>(SearchPanel, "CBCase", QRect(8, 132, 305, 20));
    CBCase->setText(QStringLiteral("различать строчные и прописные буквы"));
    CBDisplayOptions = Make<QCheckBox>(SearchPanel, "CBDisplayOptions", QRect(8, 154, 305, 20));
    CBDisplayOptions->setText(QStringLiteral("подробные заголовки в результатах"));
    CBDisplayOptions->setChecked(true);
    SearchLabel = Make<QLabel>(SearchPanel, "SearchLabel", QRect(8, 184, 305, 62));
    SearchLabel->setText(QStringLiteral("Введите параметры поиска..."));
    // Wrapping and top alignment keep a status text of several lines inside the label's 62-pixel
    // height.
    SearchLabel->setWordWrap(true);
    SearchLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QObject* control :
         std::initializer_list<QObject*>{SearchCB, FindButton, CBList, MaxCB, CBAll, CBPhrase, CBParts,
                                         CBCase, CBDisplayOptions, SearchLabel})
        RegisterComponent(control);
    connect(FindButton, &QPushButton::clicked, this, [this] { FindButtonClick(); });
}

void TMainForm::BuildHistoryPanel() {
    HistoryPanel = MakePanel("HistoryPanel", 350, 299);
    // Uniform sizes let the list skip measuring each entry, which matters for a long history.
    HistoryLB = Make<QListWidget>(HistoryPanel, "HistoryLB", QRect(2, 2, 346, 268));
    HistoryLB->setUniformItemSizes(true);
    HistoryPanelLabel = Make<QLabel>(HistoryPanel, "HistoryPanelLabel", QRect(8, 274, 334, 18));
    RegisterComponent(HistoryLB);
    RegisterComponent(HistoryPanelLabel);

    // Both the list and its viewport are watched: mouse clicks arrive at the viewport, keys at the
    // list. A key press is consumed only when HistoryLBKeyDown sets the key to 0.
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

void TMainForm::BuildMemoPanel() {
    MemoPanel = MakePanel("MemoPanel", 365, 189);
    MemoPanelLabel = Make<QLabel>(MemoPanel, "MemoPanelLabel", QRect(8, 6, 349, 18));
    Memo1 = Make<QPlainTextEdit>(MemoPanel, "Memo1", QRect(8, 26, 349, 123));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoOKButton = Make<QPushButton>(MemoPanel, "MemoOKButton", QRect(8, 157, 82, 24));
    MemoOKButton->setText(QStringLiteral("OK"));
    MemoCancelButton = Make<QPushButton>(MemoPanel, "MemoCancelButton", QRect(96, 157, 82, 24));
    MemoCancelButton->setText(QStringLiteral("Отмена"));
    for (QObject* control :
         std::initializer_list<QObject*>{MemoPanelLabel, Memo1, MemoOKButton, MemoCancelButton})
        RegisterComponent(control);
    connect(MemoOKButton, &QPushButton::clicked, this, [this] { MemoOKButtonClick(); });
    // Cancel hides the panels the same way focus leaving a panel does, through AddressPanelExit.
    connect(MemoCancelButton, &QPushButton::clicked, this, [this] { AddressPanelExit(); });
}

void TMainForm::BuildHotKeyPanel() {
    HotKeyPanel = MakePanel("HotKeyPanel", 483, 312);
    // Two sunken vertical lines at x 2 and 5 form the bevel along the panel's left edge; they have
    // no object names and are not registered.
    for (int x : {2, 5}) {
        auto* bevel = new QFrame(HotKeyPanel);
        bevel->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        bevel->setGeometry(x, 4, 2, 304);
    }
    // HotCB0 comes last so that each name matches the digit on its row's label.
    static const char* const names[10] = {"HotCB1", "HotCB2", "HotCB3", "HotCB4", "HotCB5",
                                          "HotCB6", "HotCB7", "HotCB8", "HotCB9", "HotCB0"};
    for (int slot = 0; slot < 10; ++slot) {
        // Rows are 25 pixels apart: slot 0 at 11, slot 9 at 236, which leaves room for the buttons
        // at 278.
        const int top = 11 + slot * 25;
        // (slot + 1) % 10 follows the digit row: slot 0 reads Ctrl+1 and slot 9 reads Ctrl+0.
        // These labels are not registered, so language files cannot change them.
        auto* keyName = new QLabel(QStringLiteral("Ctrl+%1").arg((slot + 1) % 10), HotKeyPanel);
        keyName->setGeometry(14, top + 3, 48, 16);
        HotCB[slot] = Make<QComboBox>(HotKeyPanel, names[slot], QRect(63, top, 407, 22));
        HotCB[slot]->setMaxVisibleItems(10);
        RegisterComponent(HotCB[slot]);
    }
    HotKeyOKButton = Make<QPushButton>(HotKeyPanel, "HotKeyOKButton", QRect(14, 278, 82, 24));
    HotKeyOKButton->setText(QStringLiteral("OK"));
    HotKeyCancelButton = Make<QPushButton>(HotKeyPanel, "HotKeyCancelButton", QRect(102, 278, 82, 24));
    HotKeyCancelButton->setText(QStringLiteral("Отмена"));
    HotKeyLabel = Make<QLabel>(HotKeyPanel, "HotKeyLabel", QRect(190, 282, 280, 18));
    HotKeyLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QObject* control : std::initializer_list<QObject*>{HotKeyOKButton, HotKeyCancelButton, HotKeyLabel})
        RegisterComponent(control);
    connect(HotKeyOKButton, &QPushButton::clicked, this, [this] { HotKeyOKButtonClick(); });
    connect(HotKeyCancelButton, &QPushButton::clicked, this, [this] { AddressPanelExit(); });
}

} // namespace versaro
