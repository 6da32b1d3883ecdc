#pragma once

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QTextBlock>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;
class QTextDocument;

namespace versaro {

class THtmlViewer;

// The header and footer of printed pages. Each is drawn in print units (one screen pixel
// at the screen's pixels per inch) from the top-left corner of its band: the header band
// is the top margin, the footer band the bottom margin, both as wide as the text.
struct TPrintBands {
    std::function<void(QPainter& canvas, int pageNumber, int pageWidth, int marginHeight)> Header;
    std::function<void(QPainter& canvas, int pageNumber, int pageWidth, int marginHeight)> Footer;
};

// The viewer's page laid out on the printer's paper with equal margins on the four sides,
// page by page. The page is a copy of the viewer's document taken when this is made; the
// viewer may load other pages afterwards.
class TViewerPrint {
public:
    TViewerPrint(const THtmlViewer& viewer, const QPrinter& printer, double marginCentimetres);
    ~TViewerPrint();

    int PageCount() const;
    // Draws page index (from 0) with its header and footer; the painter's origin is the
    // top-left corner of the paper and its unit one printer pixel (the printer prints the
    // full page).
    void DrawPage(QPainter& painter, int index, const TPrintBands& bands) const;

private:
    struct TLine {
        double Top;
        double Bottom;
        QTextBlock Block;
        int Index;          // in the block's layout
        QPointF Origin;     // of the block's layout
        double BlockTop;    // of its first line
        double BlockBottom; // of the block's box
    };
    // Every line of the laid-out document, by its top.
    static std::vector<TLine> LinesOf(const QTextDocument& document);
    // Where each page starts in the document: pages end between lines.
    static std::vector<double> PageBreaks(const std::vector<TLine>& lines, double pageHeight,
                                          double documentHeight);

    std::unique_ptr<QTextDocument> Document;
    std::vector<TLine> Lines;
    std::vector<double> PageStarts;
    QSizeF Body;       // the text area of a page, print units
    double Margin = 0; // print units
    double ScaleX = 1; // printer pixels per print unit
    double ScaleY = 1;
    QColor TextColour;
};

// Prints every page (or the range chosen in the print dialog) on the printer; false when
// the printer cannot be drawn on.
bool PrintViewerPages(const TViewerPrint& print, QPrinter& printer, const TPrintBands& bands);

} // namespace versaro
