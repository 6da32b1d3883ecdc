// Printing and print preview.
#include "window/main_form.h"
#include "window/scope_exit.h"

#include "engine/nav_command.h"
#include "engine/string_procs.h"
#include "platform/dialogs.h"
#include "platform/html_viewer.h"
#include "platform/text_convert.h"
#include "platform/viewer_print.h"

#include <QAction>
#include <QFontMetricsF>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QToolBar>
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

} // namespace

void TMainForm::BuildPreviewBox() {
    Preview.Build(centralWidget());
    for (QObject* component : Preview.Components())
        RegisterComponent(component);
    // The buttons whose commands the preview refuses are disabled while it is shown.
    std::vector<QToolButton*> disabled;
    for (QObject* component : Components) {
        auto* button = qobject_cast<QToolButton*>(component);
        if (button != nullptr && button->parent() == MainToolbar &&
            PreviewUse(button) == TPreviewUse::Refused)
            disabled.push_back(button);
    }
    Preview.SetButtons(std::move(disabled), PrevChapterButton, NextChapterButton);
    // Its keys close the preview and print as the two buttons do.
    Preview.OnClose = [this] { PreviewButtonClick(); };
    Preview.OnPrint = [this] { PrintButtonClick(); };
    static_cast<QVBoxLayout*>(centralWidget()->layout())->insertWidget(1, Preview.Box(), 1);
}

void TMainForm::UsePrinter(std::unique_ptr<QPrinter> printer) {
    Printer = std::move(printer);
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
    // A page prepared for paper is restored however the work in between ends.
    const bool prepared = PreparePageForPaper();
    const TAtScopeExit paper([this, prepared] {
        if (prepared)
            RestorePageAfterPaper();
    });
    QPrinter& printer = PagePrinter();
    const bool confirmed = Answers.Print ? Answers.Print(this, printer) : AskPrintSettings(this, printer);
    if (!confirmed)
        return;
    const TViewerPrint print(*Browser, printer, PrintMarginCentimetres);
    const TPrintBands bands = PageBands();
    if (!PrintViewerPages(print, printer, bands))
        QMessageBox::warning(this, ApplicationTitle, AnsiToQ(Lang.GetValue("PrinterNotAvailable")));
}

std::unique_ptr<TPreviewPages> TMainForm::LayOutPreviewPages() {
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
        return nullptr;
    return pages;
}

void TMainForm::PreviewButtonClick() {
    if (Preview.Shown())
        ClosePreview();
    else
        OpenPreview();
}

void TMainForm::OpenPreview() {
    // A page prepared for paper is restored however the work in between ends.
    const bool prepared = PreparePageForPaper();
    const TAtScopeExit paper([this, prepared] {
        if (prepared)
            RestorePageAfterPaper();
    });
    std::unique_ptr<TPreviewPages> pages = LayOutPreviewPages();
    if (!pages) {
        QMessageBox::warning(this, ApplicationTitle, AnsiToQ(Lang.GetValue("PrinterNotAvailable")));
        return;
    }
    const auto pageHint = [this](const char* key, QAction* item) {
        return AnsiToQ(Lang.GetValue(key)) + QStringLiteral(" (") +
               item->shortcut().toString(QKeySequence::PortableText) + QStringLiteral(")");
    };
    HidePanels();
    MainPanel->hide();
    ViewerSplitter->hide(); // the companion pane too
    MainTabs->hide();
    Preview.Open(std::move(pages), pageHint("ViewPrevPage", miPrevChapter),
                 pageHint("ViewNextPage", miNextChapter));
}

void TMainForm::ClosePreview() {
    Preview.Close();
    CloseButton->setEnabled(MainTabs->count() >= 2);
    UpdateChapterButtons();
    MainTabs->show();
    MainPanel->show();
    ViewerSplitter->show();
    Browser->setFocus();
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
