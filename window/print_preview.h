#pragma once

#include <QCursor>
#include <QPicture>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QObject;
class QPainter;
class QScrollArea;
class QToolButton;
class QWidget;

namespace versaro {

class TPaintBox;

// The print preview's page store: one recorded drawing per page and the printer's geometry.
struct TPreviewPages {
    std::vector<QPicture> Pages;
    int PpiX = 0;
    int PpiY = 0;
    int PageWidth = 0; // physical page, printer pixels
    int PageHeight = 0;
    int OffsetX = 0; // printable area from the page's left and top edges
    int OffsetY = 0;
};

// How the sheet is scaled: fitted to the height of the preview area, or by the zoom itself.
enum class TPreviewZoomMode { FitHeight, Zoomed };

// The print preview that stands in the viewer's place: the scrolling box PreviewBox with
// its grey surround ContainPanel, the white sheet PagePanel and its paint box PB1; the
// pages, the page shown and the zoom; the toolbar buttons it disables while shown and the
// hints of the two page buttons. It knows nothing of the window: closing and printing,
// which its keys ask for, go to OnClose and OnPrint.
class TPrintPreview {
public:
    // Builds the box, hidden, inside parent; it takes its place in parent's layout from the caller.
    void Build(QWidget* parent);
    // The components in the form's order, for the language files.
    std::vector<QObject*> Components() const;
    QScrollArea* Box() const { return PreviewBox; }
    // The toolbar's buttons disabled while the preview is shown, and the two that turn its pages.
    void SetButtons(std::vector<QToolButton*> disabled, QToolButton* previous, QToolButton* next);
    void SetZoomCursor(const QCursor& cursor) { ZoomCursor = cursor; }
    // The zoom of a new run: 1.0, used as it is.
    void ResetZoom();

    // Shows pages from page 0, fitted to the height, in the box; the page buttons take the
    // hints given and the other buttons are disabled. The caller hides what the box replaces.
    void Open(std::unique_ptr<TPreviewPages> pages, const QString& previousHint, const QString& nextHint);
    // Hides the box, enables the buttons again, gives back the hints and drops the pages.
    void Close();
    bool Shown() const;

    void ShowPage(int n);
    void ShowPreviousPage(); // nothing on the first page
    void ShowNextPage();     // nothing on the last page
    // The keys while the preview is shown; every key is consumed (set to 0).
    void KeyDown(int& key, Qt::KeyboardModifiers shift);
    void KeyPress(char& key);
    std::function<void()> OnClose; // Ctrl+V and Esc
    std::function<void()> OnPrint; // Ctrl+P

    int PageShown() const { return Page; }
    int PageCount() const;
    const TPreviewPages* Pages() const { return Store.get(); }
    double Zoom() const { return ZoomFactor; }
    TPreviewZoomMode ZoomMode() const { return Mode; }

private:
    // Lays out the sheet for the zoom and the box's size (on every resize and zoom).
    void LayOutSheet();
    void PaintSheet(QPainter& painter);
    // The left button zooms in, the right one out; the point clicked comes to the middle.
    void ZoomAt(Qt::MouseButtons buttons, int x, int y);

    QScrollArea* PreviewBox = nullptr;
    QWidget* ContainPanel = nullptr;
    QWidget* PagePanel = nullptr;
    TPaintBox* PB1 = nullptr;
    std::unique_ptr<TPreviewPages> Store;
    int Page = 0;
    double ZoomFactor = 1.0;
    TPreviewZoomMode Mode = TPreviewZoomMode::Zoomed;
    std::vector<QToolButton*> DisabledButtons;
    QToolButton* PreviousButton = nullptr;
    QToolButton* NextButton = nullptr;
    QString SavedPreviousHint;
    QString SavedNextHint;
    QCursor ZoomCursor;
};

} // namespace versaro
