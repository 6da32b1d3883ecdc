// The print preview: the sheet in the viewer's place, its pages, zoom, paging and scrolling.
#include "window/print_preview.h"

#include "window/event_hook.h"
#include "window/paint_box.h"

#include <QFrame>
#include <QLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace versaro {

namespace {

// The arrow keys move the sheet by this many pixels.
constexpr int ScrollStep = 50;

// Moves ScrollStep pixels and stops at the ends. From 30 upward it goes to 0; from 980 downward,
// with a maximum of 1000, it goes to 1000.
void ScrollBy(QScrollBar* bar, int direction) {
    if (direction < 0)
        bar->setValue(bar->value() <= ScrollStep ? 0 : bar->value() - ScrollStep);
    else
        bar->setValue(bar->value() < bar->maximum() - ScrollStep ? bar->value() + ScrollStep
                                                                 : bar->maximum());
}

} // namespace

// PB1 sits in PagePanel, the sheet, which sits in ContainPanel, the surround, inside PreviewBox,
// the hidden scroll area. PB1 paints through PaintSheet and zooms through ZoomAt. Every resize of
// the box lays the sheet out again.
void TPrintPreview::Build(QWidget* parent) {
    PreviewBox = new QScrollArea(parent);
    PreviewBox->setObjectName(QStringLiteral("PreviewBox"));
    PreviewBox->setFrameShape(QFrame::NoFrame);
    PreviewBox->setBackgroundRole(QPalette::Button);
    // LayOutSheet sizes ContainPanel itself; a resizable widget would be stretched to the viewport
    // instead.
    PreviewBox->setWidgetResizable(false);
    PreviewBox->setFocusPolicy(Qt::StrongFocus);
    PreviewBox->hide();

    ContainPanel = new QWidget;
    ContainPanel->setObjectName(QStringLiteral("ContainPanel"));
    ContainPanel->setBackgroundRole(QPalette::Dark);
    ContainPanel->setAutoFillBackground(true);
    PagePanel = new QWidget(ContainPanel);
    PagePanel->setObjectName(QStringLiteral("PagePanel"));
    PagePanel->setBackgroundRole(QPalette::Base);
    PagePanel->setAutoFillBackground(true);
    auto* sheet = new QVBoxLayout(PagePanel);
    sheet->setContentsMargins(0, 0, 0, 0);
    PB1 = new TPaintBox(PagePanel);
    PB1->setObjectName(QStringLiteral("PB1"));
    PB1->OnPaint = [this](QPainter& painter) { PaintSheet(painter); };
    PB1->OnMouseDown = [this](Qt::MouseButtons buttons, int x, int y) { ZoomAt(buttons, x, y); };
    sheet->addWidget(PB1);
    PreviewBox->setWidget(ContainPanel);

    auto* resizeHook = new TEventHook(PreviewBox, [this](QObject*, QEvent* event) {
        if (event->type() == QEvent::Resize)
            LayOutSheet();
        return false;
    });
    resizeHook->Watch(PreviewBox);
}

std::vector<QObject*> TPrintPreview::Components() const {
    return {PreviewBox, ContainPanel, PagePanel, PB1};
}

// Open and Close use these buttons without a null check, so this call must come first.
void TPrintPreview::SetButtons(std::vector<QToolButton*> disabled, QToolButton* previous, QToolButton* next) {
    DisabledButtons = std::move(disabled);
    PreviousButton = previous;
    NextButton = next;
}

void TPrintPreview::ResetZoom() {
    ZoomFactor = 1.0;
    Mode = TPreviewZoomMode::Zoomed;
}

// Takes ownership of the pages and saves the paging buttons' old hints for Close before setting
// the preview's hints. It then disables the listed buttons and shows page 0, fitted to the box's
// height and scrolled to the top left.
void TPrintPreview::Open(std::unique_ptr<TPreviewPages> pages, const QString& previousHint,
                         const QString& nextHint) {
    Store = std::move(pages);
    SavedPreviousHint = PreviousButton->toolTip();
    SavedNextHint = NextButton->toolTip();
    PreviousButton->setToolTip(previousHint);
    NextButton->setToolTip(nextHint);
    for (QToolButton* button : DisabledButtons)
        button->setEnabled(false);

    Mode = TPreviewZoomMode::FitHeight;
    ShowPage(0);
    PreviewBox->show();
    PreviewBox->setFocus();
    // The box takes its size now, so that the sheet is fitted to it at once.
    if (QLayout* layout = PreviewBox->parentWidget()->layout())
        layout->activate();
    LayOutSheet();
    PreviewBox->horizontalScrollBar()->setValue(0);
    PreviewBox->verticalScrollBar()->setValue(0);
    PreviewBox->setCursor(ZoomCursor);
}

// Undoes Open. Once Store is released, PageCount is 0, so LayOutSheet and PaintSheet do nothing
// until the next Open.
void TPrintPreview::Close() {
    for (QToolButton* button : DisabledButtons)
        button->setEnabled(true);
    PreviewBox->hide();
    PreviousButton->setToolTip(SavedPreviousHint);
    NextButton->setToolTip(SavedNextHint);
    PreviewBox->unsetCursor();
    Store.reset();
}

// Returns false before Build as well as while the box is hidden.
bool TPrintPreview::Shown() const {
    return PreviewBox != nullptr && !PreviewBox->isHidden();
}

int TPrintPreview::PageCount() const {
    return Store ? static_cast<int>(Store->Pages.size()) : 0;
}

// There is no range check here; PaintSheet skips a page outside the store.
void TPrintPreview::ShowPage(int n) {
    Page = n;
    PB1->update();
}

void TPrintPreview::ShowPreviousPage() {
    if (Page > 0)
        ShowPage(Page - 1);
}

void TPrintPreview::ShowNextPage() {
    if (Page < PageCount() - 1)
        ShowPage(Page + 1);
}

// Fit-height zoom leaves 10 px above and below the sheet. With an 820 px client, 96 dpi and a page
// of 1100 units at 100 per inch, zoom = 800/96/11 ≈ 0.76, and the sheet is about 800 px high. A
// sheet with 20 px to spare is centred in a surround one pixel short of the client. Otherwise the
// surround is the sheet plus 20, and the sheet sits 10 px in.
void TPrintPreview::LayOutSheet() {
    if (PageCount() == 0)
        return;
    const TPreviewPages& store = *Store;
    const double screen = PreviewBox->logicalDpiY();
    const QSize client = PreviewBox->contentsRect().size();
    const double zoom =
        Mode == TPreviewZoomMode::FitHeight
            ? (client.height() - 20) / screen / (static_cast<double>(store.PageHeight) / store.PpiY)
            : ZoomFactor;
    const int sheetHeight = static_cast<int>(std::trunc(screen * zoom * store.PageHeight / store.PpiY));
    const int sheetWidth = static_cast<int>(std::trunc(zoom * screen * store.PageWidth / store.PpiX));
    const int surroundHeight = sheetHeight + 20 < client.height() ? client.height() - 1 : sheetHeight + 20;
    const int surroundWidth = sheetWidth + 20 < client.width() ? client.width() - 1 : sheetWidth + 20;
    const int top = sheetHeight + 20 < surroundHeight ? surroundHeight / 2 - sheetHeight / 2 : 10;
    const int left = sheetWidth + 20 < surroundWidth ? surroundWidth / 2 - sheetWidth / 2 : 10;
    ContainPanel->resize(surroundWidth, surroundHeight);
    PagePanel->setGeometry(left, top, sheetWidth, sheetHeight);
    // Both bars are switched together: they are on when either side of the sheet plus its margins
    // exceeds the box's outer size.
    const bool bars = sheetWidth + 20 > PreviewBox->width() || sheetHeight + 20 > PreviewBox->height();
    const Qt::ScrollBarPolicy policy = bars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    PreviewBox->setHorizontalScrollBarPolicy(policy);
    PreviewBox->setVerticalScrollBarPolicy(policy);
    // The zoom is stored so that a later zoom step starts from the fitted scale.
    ZoomFactor = zoom;
}

// The whole page, in the store's units, is mapped onto PB1's current size. The window's origin is
// shifted so that the picture's origin lands OffsetX and OffsetY units in from the sheet's corner.
void TPrintPreview::PaintSheet(QPainter& painter) {
    if (Page < 0 || Page >= PageCount())
        return;
    const TPreviewPages& store = *Store;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setViewport(0, 0, PB1->width(), PB1->height());
    painter.setWindow(-store.OffsetX, -store.OffsetY, store.PageWidth, store.PageHeight);
    painter.drawPicture(0, 0, store.Pages[static_cast<std::size_t>(Page)]);
}

void TPrintPreview::ZoomAt(Qt::MouseButtons buttons, int x, int y) {
    const double fx = PagePanel->width() > 0 ? static_cast<double>(x) / PagePanel->width() : 0;
    const double fy = PagePanel->height() > 0 ? static_cast<double>(y) / PagePanel->height() : 0;
    if ((buttons & Qt::LeftButton) && ZoomFactor < 20)
        ZoomFactor *= 1.5;
    if ((buttons & Qt::RightButton) && ZoomFactor > 0.1)
        ZoomFactor /= 1.5;
    Mode = TPreviewZoomMode::Zoomed;
    LayOutSheet();
    PreviewBox->horizontalScrollBar()->setValue(static_cast<int>(std::trunc(PagePanel->width() * fx)) -
                                                PreviewBox->width() / 2);
    PreviewBox->verticalScrollBar()->setValue(static_cast<int>(std::trunc(PagePanel->height() * fy)) -
                                              PreviewBox->height() / 2);
}

// Only Shift, Control and Alt count, and only the exact combinations below act. Every key is
// cleared to 0, whether it acts or not.
void TPrintPreview::KeyDown(int& key, Qt::KeyboardModifiers shift) {
    QScrollBar* vertical = PreviewBox->verticalScrollBar();
    QScrollBar* horizontal = PreviewBox->horizontalScrollBar();
    const Qt::KeyboardModifiers mods = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int pressed = key;
    key = 0; // closing and printing below may end the preview
    if (mods == Qt::NoModifier) {
        switch (pressed) {
        case Qt::Key_PageDown:
            ShowNextPage();
            break;
        case Qt::Key_PageUp:
            ShowPreviousPage();
            break;
        case Qt::Key_Home:
            vertical->setValue(0);
            break;
        case Qt::Key_End:
            vertical->setValue(vertical->maximum());
            break;
        case Qt::Key_Up:
            ScrollBy(vertical, -1);
            break;
        case Qt::Key_Down:
            ScrollBy(vertical, 1);
            break;
        case Qt::Key_Left:
            ScrollBy(horizontal, -1);
            break;
        case Qt::Key_Right:
            ScrollBy(horizontal, 1);
            break;
        default:
            break;
        }
    } else if (mods == Qt::ControlModifier) {
        // Control with Z or X changes the page, V closes through OnClose and P prints through
        // OnPrint; an unset callback does nothing.
        switch (pressed) {
        case Qt::Key_Z:
            ShowPreviousPage();
            break;
        case Qt::Key_X:
            ShowNextPage();
            break;
        case Qt::Key_V:
            if (OnClose)
                OnClose();
            break;
        case Qt::Key_P:
            if (OnPrint)
                OnPrint();
            break;
        default:
            break;
        }
    }
}

// Every typed character is consumed. '+' and '-' zoom as a press at the sheet's corner, so the
// view scrolls to the top left, where the scroll bars clamp the negative value to 0. Esc closes
// the preview.
void TPrintPreview::KeyPress(char& key) {
    const char typed = key;
    key = 0;
    switch (typed) {
    case '-':
        ZoomAt(Qt::RightButton, 0, 0);
        break;
    case '+':
        ZoomAt(Qt::LeftButton, 0, 0);
        break;
    case 27: // Esc
        if (OnClose)
            OnClose();
        break;
    default:
        break;
    }
}

} // namespace versaro
