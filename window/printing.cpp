// Printing and print preview.
#include "window/main_form.h"

#include "engine/nav_command.h"
#include "engine/string_procs.h"
#include "platform/dialogs.h"
#include "platform/html_viewer.h"
#include "platform/text_convert.h"
#include "platform/viewer_print.h"
#include "window/event_hook.h"
#include "window/paint_box.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace versaro {

namespace {

// Margins of the paper on each side.
constexpr double PrintMarginCentimetres = 2;

// The run of line breaks below the last verse of a chapter page, kept off the paper.
std::string BreakRun() {
    std::string run;
    for (int i = 0; i < 30; ++i)
        run += "<BR>";
    return run;
}

// Restores a page prepared for paper however the work in between ends.
class TPaperPage {
public:
    explicit TPaperPage(TMainForm& form) : Form(form), Prepared(form.PreparePageForPaper()) {}
    ~TPaperPage() {
        if (Prepared)
            Form.RestorePageAfterPaper();
    }
    TPaperPage(const TPaperPage&) = delete;
    TPaperPage& operator=(const TPaperPage&) = delete;

private:
    TMainForm& Form;
    bool Prepared;
};

} // namespace

void TMainForm::BuildPreviewBox() {
    PreviewBox = new QScrollArea(centralWidget());
    PreviewBox->setObjectName(QStringLiteral("PreviewBox"));
    PreviewBox->setFrameShape(QFrame::NoFrame);
    PreviewBox->setBackgroundRole(QPalette::Button);
    PreviewBox->setWidgetResizable(false);
    PreviewBox->hide();
    RegisterComponent(PreviewBox);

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
    PB1->OnPaint = [this](QPainter& painter) { PB1Paint(painter); };
    PB1->OnMouseDown = [this](Qt::MouseButtons buttons, int x, int y) { PB1MouseDown(buttons, x, y); };
    sheet->addWidget(PB1);
    PreviewBox->setWidget(ContainPanel);
    RegisterComponents({ContainPanel, PagePanel, PB1});

    auto* resizeHook = new TEventHook(this, [this](QObject*, QEvent* event) {
        if (event->type() == QEvent::Resize)
            PreviewBoxResize();
        return false;
    });
    resizeHook->Watch(PreviewBox);
    PreviewBox->setFocusPolicy(Qt::StrongFocus);
    static_cast<QVBoxLayout*>(centralWidget()->layout())->insertWidget(1, PreviewBox, 1);
}

QPrinter& TMainForm::PagePrinter() {
    if (!Printer) {
        Printer = std::make_unique<QPrinter>();
        // Without any printer installed the pages are laid out for a PDF file on the
        // locale's paper, so that the preview works and the print dialog offers the file.
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            Printer->setOutputFormat(QPrinter::PdfFormat);
            Printer->setPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem
                                     ? QPageSize(QPageSize::Letter)
                                     : QPageSize(QPageSize::A4));
        }
        Printer->setFullPage(true); // the margins are the page's own
    }
    return *Printer;
}

bool TMainForm::PreparePageForPaper() {
    if (PageKind != TPageKind::Chapter)
        return false;
    PaperPosition = Browser->Position();
    const std::string text = JoinLines(PageLines);
    const std::size_t run = text.find(BreakRun());
    if (run != std::string::npos)
        PageLines = SplitLines(text.substr(0, run));
    PaperNoUnderline = Browser->NoLinkUnderline;
    Browser->NoLinkUnderline = true;
    Browser->LoadLines(PageLines);
    return true;
}

void TMainForm::RestorePageAfterPaper() {
    Browser->NoLinkUnderline = PaperNoUnderline;
    PageLines = SplitLines(JoinLines(PageLines) + BreakRun());
    Browser->LoadLines(PageLines);
    Browser->SetPosition(PaperPosition);
}

// The header and footer printed and previewed on every page.
TPrintBands TMainForm::PageBands() {
    TPrintBands bands;
    bands.Header = [this](QPainter& canvas, int page, int width, int margin) {
        BrowserPrintHeader(canvas, page, width, margin);
    };
    bands.Footer = [this](QPainter& canvas, int page, int width, int margin) {
        BrowserPrintFooter(canvas, page, width, margin);
    };
    return bands;
}

void TMainForm::PrintButtonClick() {
    const TPaperPage paper(*this);
    QPrinter& printer = PagePrinter();
    const bool confirmed = AskPrint ? AskPrint(this, printer) : AskPrintSettings(this, printer);
    if (!confirmed)
        return;
    const TViewerPrint print(*Browser, printer, PrintMarginCentimetres);
    const TPrintBands bands = PageBands();
    if (!PrintViewerPages(print, printer, bands))
        QMessageBox::warning(this, ApplicationTitle, AnsiToQ(Lang.GetValue("PrinterNotAvailable")));
}

bool TMainForm::FillPreviewPages() {
    QPrinter& printer = PagePrinter();
    auto pages = std::make_unique<TPreviewPages>();
    const TViewerPrint print(*Browser, printer, PrintMarginCentimetres);
    const TPrintBands bands = PageBands();
    for (int index = 0; index < print.PageCount(); ++index) {
        QPicture picture;
        QPainter painter(&picture);
        print.DrawPage(painter, index, bands);
        painter.end();
        pages->Pages.push_back(picture);
    }
    const QRect paper = printer.pageLayout().fullRectPixels(printer.resolution());
    pages->PpiX = printer.resolution();
    pages->PpiY = printer.resolution();
    pages->PageWidth = paper.width();
    pages->PageHeight = paper.height();
    // The drawings are made from the paper's corner: the printable area starts there.
    pages->OffsetX = 0;
    pages->OffsetY = 0;
    if (pages->Pages.empty() || pages->PpiX <= 0 || pages->PageWidth <= 0 || pages->PageHeight <= 0)
        return false;
    PreviewPages = std::move(pages);
    return true;
}

void TMainForm::PreviewButtonClick() {
    if (PreviewShown())
        ClosePreview();
    else
        OpenPreview();
}

namespace {

// The toolbar's buttons, left to right.
std::vector<QToolButton*> ToolbarButtons(const TMainForm& form) {
    return {form.PrevChapterButton, form.GoButton,       form.NextChapterButton, form.SearchButton,
            form.CopyButton,        form.BookmarkButton, form.HistoryButton,     form.NewButton,
            form.CloseButton,       form.OpenButton,     form.SaveButton,        form.PrintButton,
            form.PreviewButton,     form.HelpButton,     form.SoundButton};
}

// The toolbar's buttons that stay usable in the preview.
bool PreviewButtonKept(const TMainForm& form, const QToolButton* button) {
    return button == form.PrintButton || button == form.PreviewButton || button == form.PrevChapterButton ||
           button == form.NextChapterButton;
}

} // namespace

void TMainForm::OpenPreview() {
    const TPaperPage paper(*this);
    if (!FillPreviewPages()) {
        QMessageBox::warning(this, ApplicationTitle, AnsiToQ(Lang.GetValue("PrinterNotAvailable")));
        return;
    }
    SavedPrevChapterHint = PrevChapterButton->toolTip();
    SavedNextChapterHint = NextChapterButton->toolTip();
    const auto pageHint = [this](const char* key, QAction* item) {
        return AnsiToQ(Lang.GetValue(key)) + QStringLiteral(" (") +
               item->shortcut().toString(QKeySequence::PortableText) + QStringLiteral(")");
    };
    PrevChapterButton->setToolTip(pageHint("ViewPrevPage", miPrevChapter));
    NextChapterButton->setToolTip(pageHint("ViewNextPage", miNextChapter));
    for (QToolButton* button : ToolbarButtons(*this))
        if (!PreviewButtonKept(*this, button))
            button->setEnabled(false);

    PreviewZoomMode = 0;
    ShowPreviewPage(0);
    HidePanels();
    MainPanel->hide();
    MainTabs->hide();
    PreviewBox->show();
    PreviewBox->setFocus();
    centralWidget()->layout()->activate();
    PreviewBoxResize();
    PreviewBox->horizontalScrollBar()->setValue(0);
    PreviewBox->verticalScrollBar()->setValue(0);
    PreviewBox->setCursor(ZoomCursor);
}

void TMainForm::ClosePreview() {
    for (QToolButton* button : ToolbarButtons(*this))
        button->setEnabled(button != CloseButton || MainTabs->count() >= 2);
    UpdateChapterButtons();
    PreviewBox->hide();
    MainTabs->show();
    MainPanel->show();
    Browser->setFocus();
    PrevChapterButton->setToolTip(SavedPrevChapterHint);
    NextChapterButton->setToolTip(SavedNextChapterHint);
    PreviewBox->unsetCursor();
    PreviewPages.reset();
}

void TMainForm::PreviewBoxResize() {
    if (!PreviewPages || PreviewPages->Pages.empty())
        return;
    const TPreviewPages& store = *PreviewPages;
    const double screen = logicalDpiY();
    const QSize client = PreviewBox->contentsRect().size();
    const double zoom = PreviewZoomMode == 0 ? (client.height() - 20) / screen /
                                                   (static_cast<double>(store.PageHeight) / store.PpiY)
                                             : PreviewZoom;
    const int sheetHeight = static_cast<int>(std::trunc(screen * zoom * store.PageHeight / store.PpiY));
    const int sheetWidth = static_cast<int>(std::trunc(zoom * screen * store.PageWidth / store.PpiX));
    const int surroundHeight = sheetHeight + 20 < client.height() ? client.height() - 1 : sheetHeight + 20;
    const int surroundWidth = sheetWidth + 20 < client.width() ? client.width() - 1 : sheetWidth + 20;
    const int top = sheetHeight + 20 < surroundHeight ? surroundHeight / 2 - sheetHeight / 2 : 10;
    const int left = sheetWidth + 20 < surroundWidth ? surroundWidth / 2 - sheetWidth / 2 : 10;
    ContainPanel->resize(surroundWidth, surroundHeight);
    PagePanel->setGeometry(left, top, sheetWidth, sheetHeight);
    const bool bars = sheetWidth + 20 > PreviewBox->width() || sheetHeight + 20 > PreviewBox->height();
    const Qt::ScrollBarPolicy policy = bars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    PreviewBox->setHorizontalScrollBarPolicy(policy);
    PreviewBox->setVerticalScrollBarPolicy(policy);
    PreviewZoom = zoom;
}

void TMainForm::ShowPreviewPage(int n) {
    PreviewPage = n;
    PB1->update();
}

void TMainForm::PB1Paint(QPainter& painter) {
    if (!PreviewPages || PreviewPage < 0 || PreviewPage >= static_cast<int>(PreviewPages->Pages.size()))
        return;
    const TPreviewPages& store = *PreviewPages;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setViewport(0, 0, PB1->width(), PB1->height());
    painter.setWindow(-store.OffsetX, -store.OffsetY, store.PageWidth, store.PageHeight);
    painter.drawPicture(0, 0, store.Pages[static_cast<std::size_t>(PreviewPage)]);
}

void TMainForm::PB1MouseDown(Qt::MouseButtons buttons, int x, int y) {
    if (!PreviewShown())
        return;
    const double fx = PagePanel->width() > 0 ? static_cast<double>(x) / PagePanel->width() : 0;
    const double fy = PagePanel->height() > 0 ? static_cast<double>(y) / PagePanel->height() : 0;
    if ((buttons & Qt::LeftButton) && PreviewZoom < 20)
        PreviewZoom *= 1.5;
    if ((buttons & Qt::RightButton) && PreviewZoom > 0.1)
        PreviewZoom /= 1.5;
    PreviewZoomMode = 2;
    PreviewBoxResize();
    PreviewBox->horizontalScrollBar()->setValue(static_cast<int>(std::trunc(PagePanel->width() * fx)) -
                                                PreviewBox->width() / 2);
    PreviewBox->verticalScrollBar()->setValue(static_cast<int>(std::trunc(PagePanel->height() * fy)) -
                                              PreviewBox->height() / 2);
}

void TMainForm::PreviewKeyDown(int& key, Qt::KeyboardModifiers shift) {
    QScrollBar* vertical = PreviewBox->verticalScrollBar();
    QScrollBar* horizontal = PreviewBox->horizontalScrollBar();
    const int pageCount = PreviewPages ? static_cast<int>(PreviewPages->Pages.size()) : 0;
    const auto step = [](QScrollBar* bar, int delta) {
        if (delta < 0)
            bar->setValue(bar->value() <= 50 ? 0 : bar->value() - 50);
        else
            bar->setValue(bar->value() < bar->maximum() - 50 ? bar->value() + 50 : bar->maximum());
    };
    const Qt::KeyboardModifiers mods = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::NoModifier) {
        switch (key) {
        case Qt::Key_PageDown:
            if (PreviewPage < pageCount - 1)
                ShowPreviewPage(PreviewPage + 1);
            break;
        case Qt::Key_PageUp:
            if (PreviewPage > 0)
                ShowPreviewPage(PreviewPage - 1);
            break;
        case Qt::Key_Home:
            vertical->setValue(0);
            break;
        case Qt::Key_End:
            vertical->setValue(vertical->maximum());
            break;
        case Qt::Key_Up:
            step(vertical, -1);
            break;
        case Qt::Key_Down:
            step(vertical, 1);
            break;
        case Qt::Key_Left:
            step(horizontal, -1);
            break;
        case Qt::Key_Right:
            step(horizontal, 1);
            break;
        default:
            break;
        }
    } else if (mods == Qt::ControlModifier) {
        const int pressed = key;
        key = 0; // the actions below may close the preview
        switch (pressed) {
        case Qt::Key_Z:
            PrevChapterButtonClick();
            break;
        case Qt::Key_X:
            NextChapterButtonClick();
            break;
        case Qt::Key_V:
            PreviewButtonClick();
            break;
        case Qt::Key_P:
            PrintButtonClick();
            break;
        default:
            break;
        }
        return;
    }
    key = 0;
}

void TMainForm::PreviewKeyPress(char& key) {
    switch (key) {
    case '-':
        PB1MouseDown(Qt::RightButton, 0, 0);
        break;
    case '+':
        PB1MouseDown(Qt::LeftButton, 0, 0);
        break;
    case 27: // Esc
        PreviewButtonClick();
        break;
    default:
        break;
    }
    key = 0;
}

namespace {

// The viewer's default font at 10 points, in print units.
QFont BandFont(const THtmlViewer& viewer) {
    QFont font(viewer.DefFontName);
    // Pixel sizes replay the same in the preview's recorded drawings.
    font.setPixelSize(static_cast<int>(std::lround(10 * viewer.logicalDpiY() / 72.0)));
    return font;
}

} // namespace

void TMainForm::BrowserPrintHeader(QPainter& canvas, int pageNumber, int pageWidth, int) {
    if (pageNumber == 1)
        return;
    // Help pages, opened files and results pages have no header.
    if (!History.Empty() && CommandVerb(History.FromNewest(0)) == TCommandVerb::File)
        return;
    const QFont font = BandFont(*Browser);
    const QFontMetricsF metrics(font);
    const QString title = Browser->DocumentTitle();
    canvas.setFont(font);
    canvas.setBackgroundMode(Qt::TransparentMode);
    canvas.drawText(QPointF(pageWidth - 50 - metrics.horizontalAdvance(title), 20 + metrics.ascent()), title);
}

void TMainForm::BrowserPrintFooter(QPainter& canvas, int pageNumber, int pageWidth, int) {
    if (pageNumber == 1)
        return;
    const QFont font = BandFont(*Browser);
    const QFontMetricsF metrics(font);
    const double baseline = 20 - metrics.descent();
    canvas.setFont(font);
    canvas.setBackgroundMode(Qt::TransparentMode);
    const QString number = QString::number(pageNumber);
    canvas.drawText(QPointF(pageWidth / 2 - metrics.horizontalAdvance(number) / 2, baseline), number);
    if (((pageNumber == 2 && Settings.PrintFootNote) || pageNumber == 17) && !Settings.WebAddress.empty()) {
        const QString address = AnsiToQ(Settings.WebAddress);
        canvas.drawText(QPointF(pageWidth - 50 - metrics.horizontalAdvance(address), baseline), address);
    }
}

} // namespace versaro
