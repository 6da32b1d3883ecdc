// Keyboard handling: the window sees the keys of its controls before they do (after the
// menu short-cuts), the viewer has a few keys of its own, and the modifiers last held are
// kept for the mouse clicks that consult them.
#include "window/main_form.h"

#include "platform/html_viewer.h"
#include "window/event_hook.h"
#include "window/panel_controls.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace versaro {

namespace {

constexpr Qt::KeyboardModifiers ModifierKeys = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

// The modifiers held once the key has gone down or up. X reports the state before the
// event, so a modifier key of its own is added on its way down and taken off on its way up.
Qt::KeyboardModifiers HeldAfter(const QKeyEvent* event) {
    Qt::KeyboardModifiers held = event->modifiers() & ModifierKeys;
    switch (event->key()) {
    case Qt::Key_Shift:
        held.setFlag(Qt::ShiftModifier, event->type() == QEvent::KeyPress);
        break;
    case Qt::Key_Control:
        held.setFlag(Qt::ControlModifier, event->type() == QEvent::KeyPress);
        break;
    case Qt::Key_Alt:
        held.setFlag(Qt::AltModifier, event->type() == QEvent::KeyPress);
        break;
    default:
        break;
    }
    return held;
}

// The Ctrl+letter keys: each acts as a click on its button (nothing while the button is
// disabled), or runs its command where no button stands for it.

// A letter key: A to Z, or a key that types a letter of another alphabet (here the key
// codes follow the keyboard layout, so a Cyrillic letter is no A to Z key).
bool IsLetterKey(int key, const QString& typed) {
    return (key >= Qt::Key_A && key <= Qt::Key_Z) || (typed.size() == 1 && typed[0].isLetter());
}

// A digit typed without Ctrl or Alt: "1Jn 4:8" and "2 Ki 5" begin with one.
bool TypesDigit(const QString& typed, Qt::KeyboardModifiers held) {
    return typed.size() == 1 && typed[0].isDigit() &&
           (held & (Qt::ControlModifier | Qt::AltModifier)) == Qt::NoModifier;
}

// A control the reader types in; the viewer, read-only, is none.
bool IsEdit(const QWidget* widget) {
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return !line->isReadOnly();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->isEditable();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget))
        return !text->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(widget))
        return !text->isReadOnly();
    return false;
}

// The keys every desktop edit reads as copy, paste, cut, undo and select all: inside an
// edit they are the edit's, not the window's.
bool IsEditingKey(int key, Qt::KeyboardModifiers held) {
    if (held == Qt::ShiftModifier)
        return key == Qt::Key_Insert;
    if (held != Qt::ControlModifier)
        return false;
    switch (key) {
    case Qt::Key_A:
    case Qt::Key_C:
    case Qt::Key_V:
    case Qt::Key_X:
    case Qt::Key_Z:
    case Qt::Key_Insert:
        return true;
    default:
        return false;
    }
}

// What a Ctrl+letter does in an edit when it arrives as the window's short-cut instead of
// a key (Qt matches short-cuts in the Latin layout while a Cyrillic one is active).
template <typename Edit> void EditByKey(Edit* edit, int key) {
    switch (key) {
    case Qt::Key_C:
        edit->copy();
        break;
    case Qt::Key_V:
        edit->paste();
        break;
    case Qt::Key_X:
        edit->cut();
        break;
    case Qt::Key_Z:
        edit->undo();
        break;
    default:
        break;
    }
}

void EditByKey(QWidget* widget, int key) {
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        EditByKey(line, key);
    else if (auto* combo = qobject_cast<QComboBox*>(widget); combo != nullptr && combo->lineEdit() != nullptr)
        EditByKey(combo->lineEdit(), key);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        EditByKey(plain, key);
    else if (auto* rich = qobject_cast<QTextEdit*>(widget))
        EditByKey(rich, key);
}

// One-line fields select their whole text when a panel or the Tab key gives them the
// focus, so that typing replaces it; a click or the window coming back keeps the caret.
void SelectFieldText(QWidget* field, Qt::FocusReason reason) {
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
        reason != Qt::ShortcutFocusReason && reason != Qt::OtherFocusReason)
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(field); combo != nullptr && combo->lineEdit() != nullptr)
        combo->lineEdit()->selectAll();
}

} // namespace

struct TMainForm::TCtrlLetter {
    int Key;
    void (TMainForm::*Handler)();
    const char* Button; // the object name of the button that stands for it, or null
};

std::span<const TMainForm::TCtrlLetter> TMainForm::CtrlLetters() {
    static const TCtrlLetter letters[] = {
        {Qt::Key_B, &TMainForm::BookmarkButtonClick, "BookmarkButton"},
        {Qt::Key_C, &TMainForm::CopyButtonClick, "CopyButton"},
        {Qt::Key_D, &TMainForm::miAddPassageBookmarkClick, nullptr},
        {Qt::Key_F, &TMainForm::SearchButtonClick, "SearchButton"},
        {Qt::Key_G, &TMainForm::GoButtonClick, "GoButton"},
        {Qt::Key_H, &TMainForm::HistoryButtonClick, "HistoryButton"},
        {Qt::Key_L, &TMainForm::SoundButtonClick, "SoundButton"},
        {Qt::Key_N, &TMainForm::NewButtonClick, "NewButton"},
        {Qt::Key_O, &TMainForm::OpenButtonClick, "OpenButton"},
        {Qt::Key_P, &TMainForm::PrintButtonClick, "PrintButton"},
        {Qt::Key_R, &TMainForm::ShowRandomPassage, nullptr},
        {Qt::Key_S, &TMainForm::SaveButtonClick, "SaveButton"},
        {Qt::Key_V, &TMainForm::PreviewButtonClick, "PreviewButton"},
        {Qt::Key_W, &TMainForm::CloseButtonClick, "CloseButton"},
        {Qt::Key_X, &TMainForm::NextChapterButtonClick, "NextChapterButton"},
        {Qt::Key_Z, &TMainForm::PrevChapterButtonClick, "PrevChapterButton"},
    };
    return letters;
}

void TMainForm::BuildKeyboard() {
    // Every key and focus change of the window's controls passes here first. A key a
    // control ignores is offered again to its parents; the handlers below act only on keys
    // they consume, so seeing one twice changes nothing.
    KeyHook = new TEventHook(this, [this](QObject* watched, QEvent* event) {
        auto* target = qobject_cast<QWidget*>(watched);
        if (target == nullptr || target->window() != this)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            CompleteResultsPage(TResultsWait::Whole); // a key scrolls, copies or saves the whole page
            const auto* press = static_cast<QKeyEvent*>(event);
            int key = press->key();
            FormKeyDown(key, HeldAfter(press), press->text());
            // The character follows its key even when the key was consumed.
            char character = KeyChar(press);
            const bool typesCharacter = character != '\0';
            if (typesCharacter)
                FormKeyPress(character);
            return key == 0 || (typesCharacter && character == '\0');
        }
        case QEvent::KeyRelease: {
            const auto* release = static_cast<QKeyEvent*>(event);
            int key = release->key();
            FormKeyUp(key, HeldAfter(release));
            return false;
        }
        case QEvent::FocusIn:
            for (QFrame* panel : PopupPanels())
                if (panel->isAncestorOf(target))
                    SelectFieldText(target, static_cast<QFocusEvent*>(event)->reason());
            return false;
        default:
            return false;
        }
    });
    qApp->installEventFilter(KeyHook);

    auto* viewerKeys = new TEventHook(this, [this](QObject*, QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* press = static_cast<QKeyEvent*>(event);
        int key = press->key();
        BrowserKeyDown(key, press->modifiers());
        if (key == 0)
            return true;
        char character = KeyChar(press);
        if (character == '\0')
            return false;
        BrowserKeyPress(character);
        return character == '\0';
    });
    viewerKeys->Watch(Browser);

    BindAction(miOptions->menuAction(), [this] { miOptionsClick(); });
    BindCtrlLetterShortcuts();
}

// The Ctrl+letters are also short-cuts of the window: Qt matches a short-cut in the Latin
// layout when a Cyrillic one is active, where the key filter sees only Cyrillic keys. An
// edit takes its editing keys itself in either layout.
void TMainForm::BindCtrlLetterShortcuts() {
    for (const TCtrlLetter& letter : CtrlLetters()) {
        if (letter.Key == Qt::Key_F)
            continue; // the search menu item holds Ctrl+F
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | letter.Key), this);
        connect(shortcut, &QShortcut::activated, this, [this, key = letter.Key] {
            RunHandler([this, key] {
                int pressed = key;
                FormKeyDown(pressed, Qt::ControlModifier, QString());
                if (pressed != 0)
                    EditByKey(focusWidget(), pressed); // an editing key, left to the edit
            });
        });
    }
}

void TMainForm::FormKeyDown(int& key, Qt::KeyboardModifiers shift, const QString& typed) {
    // The preview takes every key while it is shown.
    if (Preview.Shown()) {
        Preview.KeyDown(key, shift);
        return;
    }
    LastShiftState = shift & ModifierKeys;
    const Qt::KeyboardModifiers held = LastShiftState;

    if (IsEditingKey(key, held) && IsEdit(focusWidget()))
        return;

    if (held == Qt::ControlModifier)
        for (const TCtrlLetter& letter : CtrlLetters())
            if (letter.Key == key) {
                key = 0;
                if (letter.Button == nullptr ||
                    findChild<QToolButton*>(QString::fromLatin1(letter.Button))->isEnabled())
                    (this->*letter.Handler)();
                return;
            }

    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        const bool previous = held == (Qt::ControlModifier | Qt::ShiftModifier);
        const bool next = held == Qt::ControlModifier && key == Qt::Key_Tab;
        if (!previous && !next)
            return; // the focused control moves the focus
        key = 0;
        // While a search runs the tabs are off.
        if (!MainTabs->isEnabled())
            return;
        if (next)
            miNextWindowClick();
        else
            miPrevWindowClick();
        return;
    }

    if (key == Qt::Key_F1 && held == Qt::NoModifier) {
        key = 0;
        HelpButtonClick();
        return;
    }

    // A click on the page leaves the focus on the viewer's inner area.
    const QWidget* focused = focusWidget();
    const bool viewerFocused = focused != nullptr && (focused == Browser || Browser->isAncestorOf(focused));
    if (viewerFocused && (IsLetterKey(key, typed) || TypesDigit(typed, held))) {
        key = 0;
        if (AddressPanel->isHidden())
            GoButtonClick();
        else
            GoEdit->setFocus();
        // The character typed is the first of the reference: it replaces the field's old text.
        const bool typesCharacter = typed.size() == 1 && (typed[0].isLetter() || typed[0].isDigit()) &&
                                    (held & (Qt::ControlModifier | Qt::AltModifier)) == Qt::NoModifier;
        if (typesCharacter && !AddressPanel->isHidden())
            GoEdit->insert(typed);
    }
}

void TMainForm::FormKeyUp(int&, Qt::KeyboardModifiers shift) {
    LastShiftState = shift & ModifierKeys;
}

void TMainForm::FormKeyPress(char& key) {
    if (Preview.Shown()) {
        Preview.KeyPress(key);
        return;
    }
    if (key == '\x1b') {
        key = 0;
        if (!MemoPanel->isHidden())
            MemoCancelButtonClick(); // what was typed there is dropped
        HidePanels();
        if (SearchRun.State == TSearchState::Reading)
            FindButtonClick(); // asks the running search to stop
        return;
    }
    if (key != '\r')
        return;
    if (!SearchPanel->isHidden()) {
        key = 0;
        // An Enter typed again while the search reads does not stop it: Find and Esc do.
        if (!SearchRun.EngineReading())
            FindButtonClick();
    } else if (!HistoryPanel->isHidden()) {
        key = 0;
        HistoryLBDblClick();
    }
}

void TMainForm::BrowserKeyDown(int& key, Qt::KeyboardModifiers shift) {
    const Qt::KeyboardModifiers held = shift & ModifierKeys;
    if (key == Qt::Key_Insert && held == Qt::ControlModifier) {
        key = 0;
        CopyButtonClick();
    } else if ((key == Qt::Key_Backspace && held == Qt::NoModifier) ||
               (key == Qt::Key_Left && held == Qt::AltModifier)) {
        key = 0;
        GoBackInHistory(true); // a single entry is shown again
    }
}

// The new size is saved with the settings at shut-down, as the font option's is.
void TMainForm::BrowserKeyPress(char& key) {
    if (key != '+' && key != '-')
        return;
    const int size = Settings.PageFontSize + (key == '+' ? 1 : -1);
    key = 0;
    Settings.PageFontSize = std::clamp(size, TReaderSettings::MinFontSize, TReaderSettings::MaxFontSize);
    ShowPageLook();
    Browser->ApplyDefaults();
}

void TMainForm::miOptionsClick() {
    menuBar()->setActiveAction(miOptions->menuAction());
}

// Only asks the window to close; closeEvent runs the shut-down.
void TMainForm::miExitClick() {
    close();
}

} // namespace versaro
