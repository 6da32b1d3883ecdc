// Appearance options: the page font and colours, the window's own font, link underlining
// and the size of the toolbar buttons. They take effect at once and are saved at shut-down.
#include "window/main_form.h"

#include "engine/string_procs.h"
#include "platform/dialogs.h"
#include "platform/html_viewer.h"
#include "platform/text_convert.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QLayout>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace versaro {

namespace {

QColor ToQColor(TColor colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

TColor FromQColor(const QColor& colour) {
    return static_cast<TColor>(colour.red()) | static_cast<TColor>(colour.green()) << 8 |
           static_cast<TColor>(colour.blue()) << 16;
}

// The point size of a chosen font; a font measured in pixels is converted.
int PointSize(const QFont& font) {
    if (font.pointSize() > 0)
        return font.pointSize();
    return std::max(1, font.pixelSize() * 72 / 96);
}

int FontSize(const QFont& font) {
    return std::clamp(PointSize(font), TReaderSettings::MinFontSize, TReaderSettings::MaxFontSize);
}

} // namespace

QColor TMainForm::PickColor(const QColor& initial) {
    const QColor chosen = Answers.Color ? Answers.Color(this, initial) : ChooseColor(this, initial);
    return chosen.isValid() ? chosen : initial;
}

void TMainForm::miFontConfigClick() {
    QFont font(AnsiToQ(Settings.PageFontName));
    font.setPointSize(Settings.PageFontSize);
    QColor colour = ToQColor(Settings.PageFontColor);
    if (!(Answers.Font ? Answers.Font(this, font, &colour) : ChooseFont(this, font, &colour)))
        return;
    Settings.PageFontName = QToAnsi(font.family());
    Settings.PageFontSize = FontSize(font);
    if (colour.isValid())
        Settings.PageFontColor = FromQColor(colour);
    ShowPageLook();
    // Qt's font dialog offers no character set: DefaultCharset stays as it was.
    ShowPageAgain();
}

void TMainForm::miBGConfigClick() {
    Settings.Background = FromQColor(PickColor(ToQColor(Settings.Background)));
    ShowPageLook();
    Browser->ApplyDefaults();
}

void TMainForm::miHrefConfigClick() {
    Settings.LinkColor = FromQColor(PickColor(ToQColor(Settings.LinkColor)));
    ShowPageLook();
    Browser->ApplyDefaults();
}

void TMainForm::miFoundTextConfigClick() {
    const QColor initial = ToQColor(HtmlToColor(Settings.SelTextColor));
    const QColor chosen = Answers.Color ? Answers.Color(this, initial) : ChooseColor(this, initial);
    if (!chosen.isValid())
        return;
    Settings.SelTextColor = ColorToHtml(FromQColor(chosen));
    // Found words and memos take the colour while the page is composed.
    ShowPageAgain();
}

void TMainForm::miDialogFontConfigClick() {
    QFont font = this->font();
    if (!(Answers.Font ? Answers.Font(this, font, nullptr) : ChooseFont(this, font, nullptr)))
        return;
    // Name and size only: colour and style are not taken over, and Qt's dialog offers no
    // character set, so MainFormFontCharset stays.
    Settings.WindowFontName = QToAnsi(font.family());
    Settings.WindowFontSize = FontSize(font);
    QFont windowFont(font.family());
    windowFont.setPointSize(Settings.WindowFontSize);
    setFont(windowFont);
}

void TMainForm::miHrefUnderlineClick() {
    Settings.LinkUnderline = !Settings.LinkUnderline;
    miHrefUnderline->setChecked(Settings.LinkUnderline);
    ShowPageLook();
    // The page on screen is read in again where the reader is.
    Browser->ApplyDefaults();
}

void TMainForm::ShowPageAgain() {
    if (Browser->PageText().empty())
        return;
    // A page a link of another page opened is not the newest entry's: the viewer reads
    // it in again as it is.
    if (!NewestEntryShown || History.Empty()) {
        Browser->Reload();
        return;
    }
    const int position = Browser->Position();
    if (ProcessCommand(std::string(History.FromNewest(0))))
        Browser->SetPosition(position);
}

// Works in the print preview too: start-up calls it once to switch large buttons on.
void TMainForm::miLargeButtonsClick() {
    miLargeButtons->setChecked(!miLargeButtons->isChecked());
    Settings.LargeButtons = miLargeButtons->isChecked();
    const QSize size = Settings.LargeButtons ? QSize(36, 30) : QSize(27, 26);
    for (QToolButton* button : {PrevChapterButton, GoButton, NextChapterButton, SearchButton, CopyButton,
                                BookmarkButton, HistoryButton, NewButton, CloseButton, OpenButton, SaveButton,
                                PrintButton, PreviewButton, HelpButton, SoundButton})
        button->setFixedSize(size);
    UpdateMinimumSize();
}

void TMainForm::ShowPageLook() {
    Browser->DefFontName = AnsiToQ(Settings.PageFontName);
    Browser->DefFontSize = Settings.PageFontSize;
    Browser->DefFontColor = ToQColor(Settings.PageFontColor);
    Browser->DefBackground = ToQColor(Settings.Background);
    Browser->DefHotSpotColor = ToQColor(Settings.LinkColor);
    Browser->NoLinkUnderline = !Settings.LinkUnderline;
    Companion->CopyLook(*Browser, Settings.DefaultCharset);
}

void TMainForm::UpdateMinimumSize() {
    // A panel opens below the toolbar and moves left as far as it must to show whole
    // (panels.cpp): the window holds the widest and the tallest of them.
    int width = 0;
    int panelHeight = 0;
    for (QFrame* panel : PopupPanels()) {
        if (panel->layout() != nullptr)
            panel->layout()->invalidate();
        const QSize hint = panel->sizeHint().expandedTo(panel->minimumSizeHint());
        width = std::max(width, hint.width());
        panelHeight = std::max(panelHeight, hint.height());
    }
    const int margin = 8;
    width += 2 * margin;
    const int height =
        menuBar()->sizeHint().height() + MainToolbar->sizeHint().height() + 4 + panelHeight + margin;
    // Never larger than the screen.
    const QRect area = ScreenArea();
    setMinimumSize(std::min(width, area.width()), std::min(height, area.height()));
}

void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A new window font re-lays the panels: each takes the size its controls need.
    if (event->type() == QEvent::FontChange && AddressPanel != nullptr) {
        for (QFrame* panel : PopupPanels()) {
            if (panel->layout() != nullptr)
                panel->layout()->activate();
            panel->adjustSize();
        }
        UpdateMinimumSize();
        // The viewer took the window's font as its page font: the page keeps its own.
        Browser->ApplyDefaults();
    }
}

} // namespace versaro
