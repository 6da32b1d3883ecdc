#include "platform/viewer_print.h"

#include "platform/html_viewer.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <algorithm>

namespace versaro {

TViewerPrint::TViewerPrint(const THtmlViewer& viewer, const QPrinter& printer, double marginCentimetres) {
    // Print units are the screen's pixels, as the page is laid out on screen.
    const double unitsPerInch = viewer.logicalDpiY() > 0 ? viewer.logicalDpiY() : 96;
    const int resolution = printer.resolution() > 0 ? printer.resolution() : 72;
    ScaleX = resolution / unitsPerInch;
    ScaleY = ScaleX;
    const QRect paper = printer.pageLayout().fullRectPixels(resolution);
    Margin = marginCentimetres / 2.54 * unitsPerInch;
    Body = QSizeF(std::max(1.0, paper.width() / ScaleX - 2 * Margin),
                  std::max(1.0, paper.height() / ScaleY - 2 * Margin));
    TextColour = viewer.palette().color(QPalette::Text);

    Document = viewer.DocumentForPaper();
    Document->setPageSize(Body);
}

TViewerPrint::~TViewerPrint() = default;

int TViewerPrint::PageCount() const {
    return Document->pageCount();
}

void TViewerPrint::DrawPage(QPainter& painter, int index, const TPrintBands& bands) const {
    painter.save();
    painter.scale(ScaleX, ScaleY);

    painter.save();
    const double top = index * Body.height();
    painter.translate(Margin, Margin);
    painter.setClipRect(QRectF(QPointF(0, 0), Body));
    painter.translate(0, -top);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(QPointF(0, top), Body);
    context.palette.setColor(QPalette::Text, TextColour);
    Document->documentLayout()->draw(&painter, context);
    painter.restore();

    const int width = static_cast<int>(Body.width());
    const int margin = static_cast<int>(Margin);
    if (bands.Header) {
        painter.save();
        painter.translate(Margin, 0);
        bands.Header(painter, index + 1, width, margin);
        painter.restore();
    }
    if (bands.Footer) {
        painter.save();
        painter.translate(Margin, Margin + Body.height());
        bands.Footer(painter, index + 1, width, margin);
        painter.restore();
    }
    painter.restore();
}

bool PrintViewerPages(const TViewerPrint& print, QPrinter& printer, const TPrintBands& bands) {
    const int count = print.PageCount();
    int first = 1;
    int last = count;
    if (printer.fromPage() > 0) { // a range chosen in the print dialog
        first = std::max(1, printer.fromPage());
        last = printer.toPage() > 0 ? std::min(count, printer.toPage()) : count;
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int page = first; page <= last; ++page) {
        if (page != first)
            printer.newPage();
        print.DrawPage(painter, page - 1, bands);
    }
    return painter.end();
}

} // namespace versaro
