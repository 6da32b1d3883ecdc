#include "platform/viewer_print.h"

#include "platform/html_viewer.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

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
    // Laid out as one long sheet as wide as a page, and cut into pages between lines: Qt's
    // own pages let a line of a taller line height reach across the edge, cut in two and
    // drawn on both pages (the text of the PDF then holding it twice).
    Document->setTextWidth(Body.width());
    const double height = Document->documentLayout()->documentSize().height();
    Lines = LinesOf(*Document);
    PageStarts = PageBreaks(Lines, Body.height(), height);
}

TViewerPrint::~TViewerPrint() = default;

std::vector<TViewerPrint::TLine> TViewerPrint::LinesOf(const QTextDocument& document) {
    std::vector<TLine> lines;
    const QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* text = block.layout();
        if (text == nullptr || text->lineCount() == 0)
            continue;
        const QRectF box = layout->blockBoundingRect(block);
        const QPointF origin = box.topLeft() - text->boundingRect().topLeft();
        const double blockTop = origin.y() + text->lineAt(0).y();
        for (int i = 0; i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            lines.push_back({origin.y() + line.y(), origin.y() + line.y() + line.height(), block, i, origin,
                             blockTop, box.bottom()});
        }
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const TLine& a, const TLine& b) { return a.Top < b.Top; });
    return lines;
}

std::vector<double> TViewerPrint::PageBreaks(const std::vector<TLine>& lines, double pageHeight,
                                             double documentHeight) {
    std::vector<double> starts{0};
    auto line = lines.begin();
    for (double start = 0; start + pageHeight < documentHeight;) {
        // The next page starts with the first line that does not end on this one; a page
        // filled by one line taller than a page is cut at its edge.
        double next = start + pageHeight;
        while (line != lines.end() && line->Top <= start)
            ++line;
        for (auto later = line; later != lines.end() && later->Top < next; ++later)
            if (later->Bottom > start + pageHeight)
                next = later->Top;
        starts.push_back(next);
        start = next;
    }
    return starts;
}

int TViewerPrint::PageCount() const {
    return static_cast<int>(PageStarts.size());
}

void TViewerPrint::DrawPage(QPainter& painter, int index, const TPrintBands& bands) const {
    painter.save();
    painter.scale(ScaleX, ScaleY);

    painter.save();
    const auto page = static_cast<std::size_t>(index);
    const double top = PageStarts[page];
    const double bottom = page + 1 < PageStarts.size() ? PageStarts[page + 1] : top + Body.height();
    painter.translate(Margin, Margin);
    painter.setClipRect(QRectF(QPointF(0, 0), QSizeF(Body.width(), bottom - top)));
    painter.translate(0, -top);

    // Qt draws a block's lines from the last one above the clip: the lines of a block begun
    // on an earlier page are drawn here one by one, and Qt's drawing starts below that
    // block. Else the line before the page would be drawn too, out of sight but in the
    // text of a PDF, where a search finds it twice.
    double drawnFrom = top;
    painter.setPen(TextColour);
    const auto startsBefore = [](const TLine& line, double y) { return line.Top < y; };
    for (auto line = std::lower_bound(Lines.begin(), Lines.end(), top, startsBefore);
         line != Lines.end() && line->Top < bottom; ++line) {
        if (line->BlockTop >= top)
            continue;
        line->Block.layout()->lineAt(line->Index).draw(&painter, line->Origin);
        drawnFrom = std::max(drawnFrom, line->BlockBottom);
    }
    // Half a unit in from both edges leaves out the line that ends where the part starts
    // and the one that starts where the page ends: Qt draws every line the clip touches.
    if (drawnFrom + 0.5 < bottom - 0.5) {
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(QPointF(0, drawnFrom + 0.5), QPointF(Body.width(), bottom - 0.5));
        context.palette.setColor(QPalette::Text, TextColour);
        Document->documentLayout()->draw(&painter, context);
    }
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
