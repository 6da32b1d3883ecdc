#pragma once

#include "platform/line_page.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QString>
#include <QTextDocument>
#include <QTextLayout>

#include <functional>
#include <map>
#include <memory>

namespace versaro {

// How the lines are drawn: the viewer's defaults.
struct TLineLook {
    QFont Font;
    QColor Text;
    QColor Background;
    QColor Link;
    bool LinkUnderline = true;
    QString StyleSheet; // for the HTML before and after the lines
};

// Shows a page read as lines: the HTML before the run, each line, the HTML after it.
// Only the lines on screen are laid out and painted, so that a page of tens of thousands
// of lines shows at once and takes little memory. It scrolls a whole item at a time.
//
// A display position is an item and a character in it: item * ItemSpan + offset. Items
// are the HTML before the run, each line, the HTML after it; none is ItemSpan long.
class TLineView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TLineView(QWidget* parent);
    static constexpr int ItemSpan = 1 << 15;

    // The HTML around the run comes translated and decoded; its pictures are found from baseUrl.
    void SetPage(std::shared_ptr<const TLinePage> page, const QString& head, const QString& tail,
                 const QString& baseUrl);
    void SetLook(const TLineLook& look);
    void Clear();

    QString Title() const;
    // The text as shown, the lines separated by line feeds.
    QString PlainText() const;
    // The display position of the first character of text, or -1.
    int Find(const QString& text) const;

    // The display position of the first character of the item at the top; setting one
    // brings its item to the top. Positions beyond the page are ignored.
    int Position() const;
    void SetPosition(int position);
    // Scrolls the item holding position into view when it is not.
    void ShowPosition(int position);
    // The rectangle of the character at a display position on the viewport; empty when
    // it is not on screen.
    QRect CharacterRect(int position) const;
    // The link under a point of the viewport, as the page writes it; empty for none.
    QString LinkAt(const QPoint& point) const;
    int LineOfSource(int displayPosition) const; // offset of the line in the page, or -1

    int SelStart() const { return Caret; }
    int SelLength() const { return Anchor - Caret; }
    QString SelectedText() const;
    int PressPosition() const { return Pressed; }

    // A link was clicked; its text as the page writes it.
    std::function<void(const QString&)> LinkClicked;
    // Copy asked for from the keyboard.
    std::function<void()> CopyAsked;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int ItemCount() const { return Items; }
    int ItemLength(int item) const; // characters, without the item's end
    int LineIndex(int item) const;  // -1 for the HTML around the lines
    QTextDocument* DocumentOf(int item) const;
    bool IsLineDocument(int item) const { return LineIndex(item) >= 0; } // with DocumentOf
    int ItemOf(int position) const;
    int ItemHeight(int item) const;
    QTextLayout& LayoutOf(int item) const;
    // Top of item on the viewport, or -1 when it is not on screen.
    int ItemTop(int item) const;
    int PositionAt(const QPoint& point, QString* link) const;
    void UpdateScrollRange();
    void EnsureScrollRange(); // the exact range, when not found since the last layout
    void Relayout();
    std::unique_ptr<QTextDocument> MakeDocument(const QString& html) const;

    std::shared_ptr<const TLinePage> Page;
    QString HeadHtml, TailHtml;
    QString BaseUrl;
    std::unique_ptr<QTextDocument> Head, Tail; // null when empty
    int Items = 0;
    mutable std::map<int, std::unique_ptr<QTextDocument>> LineDocuments; // lines shown from HTML
    TLineLook Look;
    int Width = 0;
    bool RangeKnown = false;
    mutable std::map<int, std::unique_ptr<QTextLayout>> Layouts; // the items drawn lately

    int Anchor = 0;
    int Caret = 0;
    int Pressed = 0;
    QString PressLink;
    bool Dragging = false;
};

} // namespace versaro
