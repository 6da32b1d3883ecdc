/*
 * Shows a TLinePage as a scrolling list of items: an optional head document, one item per line of
 * the run, and an optional tail document. The vertical scroll bar counts items, not pixels: its
 * value is the item at the top, and painting stacks items downward from there until the viewport
 * is full. Uniform lines are drawn from a QTextLayout built from their spans; other lines, the
 * head and the tail are QTextDocuments. Both kinds are made on first use, cached per item, and
 * each cache is emptied at once when it grows past KeptLayouts. Selection, search and hit testing
 * use one int per character: item * ItemSpan plus the offset within the item.
 */
#include "platform/line_view.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace versaro {
namespace {

// The space left and right of the lines, as a document leaves around its text.
constexpr int Margin = 4;
// Laid-out lines kept; beyond this the ones off screen go.
constexpr size_t KeptLayouts = 400;

} // namespace

// Lines wrap to the width, so no horizontal bar is needed. Mouse tracking lets mouseMoveEvent
// switch the cursor over links without a button held. A single step of 1 scrolls one item, since
// the bar counts items.
TLineView::TLineView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setMouseTracking(true);
    viewport()->setCursor(Qt::IBeamCursor);
    setFocusPolicy(Qt::StrongFocus);
    // The context menu is the viewer's.
    setContextMenuPolicy(Qt::NoContextMenu);
    viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    verticalScrollBar()->setSingleStep(1);
}

// Selection and press state are reset because their positions name items of the old page. Relayout
// comes before setValue(0) so that the range already covers the new item count.
void TLineView::SetPage(std::shared_ptr<const TLinePage> page, const QString& head, const QString& tail,
                        const QString& baseUrl) {
    Page = std::move(page);
    HeadHtml = head;
    TailHtml = tail;
    BaseUrl = baseUrl;
    Anchor = Caret = Pressed = 0;
    PressLink.clear();
    Dragging = false;
    Relayout();
    verticalScrollBar()->setValue(0);
}

// The documents and layouts are built with the look's font and style sheet, so all of them are
// made again.
void TLineView::SetLook(const TLineLook& look) {
    Look = look;
    if (Page)
        Relayout();
    viewport()->update();
}

void TLineView::Clear() {
    Page.reset();
    HeadHtml.clear();
    TailHtml.clear();
    Head.reset();
    Tail.reset();
    Items = 0;
    Layouts.clear();
    LineDocuments.clear();
    Anchor = Caret = Pressed = 0;
}

// Blank HTML gives no document, which is how an empty head or tail drops out of the item count.
// The base URL lets relative links and images resolve. The width is read from Width, so callers
// must set Width first.
std::unique_ptr<QTextDocument> TLineView::MakeDocument(const QString& html) const {
    if (html.trimmed().isEmpty())
        return nullptr;
    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false);
    document->setMetaInformation(QTextDocument::DocumentUrl, BaseUrl);
    document->setDefaultFont(Look.Font);
    document->setDefaultStyleSheet(Look.StyleSheet);
    document->setHtml(html);
    document->setTextWidth(std::max(1, Width));
    return document;
}

// Builds what depends on the look and the width: the documents around the lines and
// the display positions; the lines are laid out again as they are drawn.
void TLineView::Relayout() {
    Layouts.clear();
    LineDocuments.clear();
    // Width must be set before the head and tail are made, because MakeDocument sizes them to it.
    Width = viewport()->width();
    Head = MakeDocument(HeadHtml);
    Tail = MakeDocument(TailHtml);
    // For example, a run of 300 lines with a head and a tail gives 302 items: the head is item 0,
    // the lines are items 1 to 300, and the tail is item 301.
    Items = Page ? Page->Count() + (Head ? 1 : 0) + (Tail ? 1 : 0) : 0;
    // The end of the range needs the last screen laid out: it is found once the first screen
    // is shown, or before anything scrolls, whichever comes first.
    verticalScrollBar()->setRange(0, std::max(0, Items - 1));
    // Measuring the exact range lays out items from the end. It is deferred to the event loop, and
    // the flag makes only the first of the timer or an earlier caller do it.
    RangeKnown = false;
    QTimer::singleShot(0, this, [this] { EnsureScrollRange(); });
}

void TLineView::EnsureScrollRange() {
    if (RangeKnown)
        return;
    // The flag is set before measuring, so the range is measured once per relayout, whichever
    // caller comes first.
    RangeKnown = true;
    UpdateScrollRange();
}

int TLineView::ItemLength(int item) const {
    // characterCount counts the document's final paragraph separator, so one is taken off to get
    // the visible length.
    if (const QTextDocument* document = DocumentOf(item))
        return document->characterCount() - 1;
    return static_cast<int>(Page->Line(LineIndex(item))->Text.size());
}

QString TLineView::Title() const {
    return Head ? Head->metaInformation(QTextDocument::DocumentTitle).trimmed() : QString();
}

int TLineView::LineIndex(int item) const {
    // Maps an item to its line of the run. The head and the tail, and anything out of range, give
    // -1.
    const int index = item - (Head ? 1 : 0);
    return Page && index >= 0 && index < Page->Count() ? index : -1;
}

// A line item has a document only when Line returns null for it. Line reads the line on its first
// call, so this is also where lines are parsed.
QTextDocument* TLineView::DocumentOf(int item) const {
    if (item == 0 && Head)
        return Head.get();
    if (item == ItemCount() - 1 && Tail)
        return Tail.get();
    const int index = LineIndex(item);
    if (index < 0 || Page->Line(index) != nullptr)
        return nullptr;
    // A line with more markup than a uniform one is shown as the document would show it.
    auto& kept = LineDocuments[item];
    if (!kept) {
        // Clearing also drops the entry operator[] just inserted, and the reference kept with it.
        // The entry is therefore fetched again, which recreates it.
        if (LineDocuments.size() > KeptLayouts)
            LineDocuments.clear(); // the others go; this one is made again below
        auto& made = LineDocuments[item];
        made = MakeDocument(Page->LineHtml(index));
        // A line whose HTML is blank still needs a document with a height, so a document holding
        // one non-breaking space is used.
        if (!made)
            made = MakeDocument(QStringLiteral("&nbsp;"));
        // With no document margin and the width less 2 * Margin, the line document wraps like a
        // layout line. Painting shifts it right by Margin.
        made->setDocumentMargin(0);
        made->setTextWidth(std::max(1, Width - 2 * Margin));
        return made.get();
    }
    return kept.get();
}

int TLineView::ItemOf(int position) const {
    // For example, position 3 * ItemSpan + 5 is item 3. The clamp keeps positions past the end on
    // the last item.
    return std::clamp(position / ItemSpan, 0, std::max(0, ItemCount() - 1));
}

QTextLayout& TLineView::LayoutOf(int item) const {
    // The text is wrapped anywhere when a word is wider than the line, so a long unbroken word
    // cannot overflow. Rows are stacked by adding up their heights in y.
    auto& kept = Layouts[item];
    if (kept)
        return *kept;
    const TPageLine& line = *Page->Line(LineIndex(item));
    kept = std::make_unique<QTextLayout>(line.Text, Look.Font);
    QList<QTextLayout::FormatRange> formats;
    for (const TLineSpan& span : line.Spans) {
        QTextLayout::FormatRange range;
        range.start = span.Start;
        range.length = span.Length;
        if (!span.Href.isEmpty()) {
            range.format.setForeground(Look.Link);
            range.format.setFontUnderline(Look.LinkUnderline);
        }
        // This comes after the link formatting, so a span's own colour overrides the link colour.
        if (span.Colour.isValid())
            range.format.setForeground(span.Colour);
        if (span.Bold)
            range.format.setFontWeight(QFont::Bold);
        if (span.Italic)
            range.format.setFontItalic(true);
        formats.push_back(range);
    }
    kept->setFormats(formats);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    kept->setTextOption(option);
    kept->beginLayout();
    qreal y = 0;
    for (QTextLine row = kept->createLine(); row.isValid(); row = kept->createLine()) {
        row.setLineWidth(std::max(1, Width - 2 * Margin));
        row.setPosition(QPointF(0, y));
        y += row.height();
    }
    kept->endLayout();
    return *kept;
}

int TLineView::ItemHeight(int item) const {
    if (const QTextDocument* document = DocumentOf(item))
        return static_cast<int>(std::ceil(document->size().height()));
    const QTextLayout& layout = LayoutOf(item);
    // The height is at least 1, so an empty line still moves y on and loops over items keep
    // advancing.
    return std::max(1, static_cast<int>(std::ceil(layout.boundingRect().height())));
}

// The maximum is the first item of the last screen, so scrolling to the end puts the final item at
// the bottom. For example, with a 100 px viewport and last items of 40 px each, two fit (80 px)
// but a third would not (120 px), so the maximum is count - 2.
void TLineView::UpdateScrollRange() {
    const int count = ItemCount();
    const int height = viewport()->height();
    // The last screen: as many items from the end as fit.
    int last = std::max(0, count - 1);
    int filled = count > 0 ? ItemHeight(last) : 0;
    while (last > 0 && filled + ItemHeight(last - 1) <= height)
        filled += ItemHeight(--last);
    const int lineHeight = std::max(1, QFontMetrics(Look.Font).lineSpacing());
    verticalScrollBar()->setRange(0, last);
    // The page step is the number of font lines that fit, less one. It is counted in items, so it
    // only approximates a screen.
    verticalScrollBar()->setPageStep(std::max(1, height / lineHeight - 1));
}

// Sums item heights from the top item. It returns -1 when the item is above the top or starts
// below the viewport.
int TLineView::ItemTop(int item) const {
    const int top = verticalScrollBar()->value();
    if (item < top || item >= ItemCount())
        return -1;
    int y = 0;
    for (int at = top; at < item; ++at) {
        y += ItemHeight(at);
        if (y >= viewport()->height())
            return -1;
    }
    return y;
}

void TLineView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (!Page)
        return;
    const int top = verticalScrollBar()->value();
    // A new width changes every wrap, so all layouts are rebuilt. A new height only changes how
    // many items fill the last screen.
    if (viewport()->width() != Width) {
        Relayout();
    } else {
        RangeKnown = false;
        EnsureScrollRange();
    }
    // Keeps the same top item, as far as the range now allows it.
    verticalScrollBar()->setValue(top);
}

void TLineView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Look.Background);
    if (!Page)
        return;
    // The cache is emptied before painting rather than during it, so the layout references taken
    // below stay valid for this paint.
    if (Layouts.size() > KeptLayouts)
        Layouts.clear();
    const int from = std::min(Anchor, Caret);
    const int to = std::max(Anchor, Caret);
    const QPalette colours = palette();
    int y = 0;
    for (int item = verticalScrollBar()->value(); item < ItemCount() && y < viewport()->height(); ++item) {
        const int start = item * ItemSpan;
        // These give the selection as offsets inside this item. An item lying wholly inside the
        // selection gets 0 to ItemSpan; one outside it gets selFrom >= selTo.
        const int selFrom = std::max(from, start) - start;
        const int selTo = std::min(to, start + ItemSpan) - start;
        if (QTextDocument* document = DocumentOf(item)) {
            QAbstractTextDocumentLayout::PaintContext context;
            context.palette.setColor(QPalette::Text, Look.Text);
            // The clip stops drawing at the viewport's bottom edge.
            context.clip = QRectF(0, 0, Width, viewport()->height() - y);
            if (selFrom < selTo) {
                QAbstractTextDocumentLayout::Selection selection;
                selection.cursor = QTextCursor(document);
                // The selection can run past the item's text, up to ItemSpan, so the cursor is
                // clamped to the document's last position.
                selection.cursor.setPosition(std::min(selFrom, document->characterCount() - 1));
                selection.cursor.setPosition(std::min(selTo, document->characterCount() - 1),
                                             QTextCursor::KeepAnchor);
                selection.format.setBackground(colours.highlight());
                selection.format.setForeground(colours.highlightedText());
                context.selections.push_back(selection);
            }
            painter.save();
            // Only line documents are shifted by Margin; the head and the tail keep their own
            // document margin.
            painter.translate(IsLineDocument(item) ? Margin : 0, y);
            document->documentLayout()->draw(&painter, context);
            painter.restore();
        } else {
            QTextLayout& layout = LayoutOf(item);
            QList<QTextLayout::FormatRange> selections;
            if (selFrom < selTo) {
                QTextLayout::FormatRange range;
                range.start = selFrom;
                range.length = selTo - selFrom;
                range.format.setBackground(colours.highlight());
                range.format.setForeground(colours.highlightedText());
                selections.push_back(range);
            }
            painter.setPen(Look.Text);
            layout.draw(&painter, QPointF(Margin, y), selections);
        }
        y += ItemHeight(item);
    }
}

int TLineView::PositionAt(const QPoint& point, QString* link) const {
    if (link)
        link->clear();
    if (ItemCount() <= 0)
        return 0;
    int y = 0;
    int item = verticalScrollBar()->value();
    // The last item is never skipped, so a point below all items falls in it.
    for (; item < ItemCount() - 1; ++item) {
        const int height = ItemHeight(item);
        if (point.y() < y + height)
            break;
        y += height;
    }
    const int start = item * ItemSpan;
    QPointF local(point.x(), point.y() - y);
    if (QTextDocument* document = DocumentOf(item)) {
        if (IsLineDocument(item))
            local.rx() -= Margin;
        QAbstractTextDocumentLayout* layout = document->documentLayout();
        if (link)
            *link = layout->anchorAt(local);
        // hitTest can return -1 off the text; that is clamped to the item's start.
        return start + std::max(0, layout->hitTest(local, Qt::FuzzyHit));
    }
    const TPageLine& line = *Page->Line(LineIndex(item));
    const QTextLayout& layout = LayoutOf(item);
    if (local.y() >= layout.boundingRect().height())
        return start + static_cast<int>(line.Text.size()); // below the text: the line's end
    QTextLine row = layout.lineAt(0);
    // Picks the last row whose top is at or above the point.
    for (int index = 0; index < layout.lineCount(); ++index)
        if (local.y() >= layout.lineAt(index).y())
            row = layout.lineAt(index);
    const qreal x = local.x() - Margin;
    // A link is only reported over the row's text, not the blank space to its right.
    // CursorOnCharacter picks the character under the point, while the returned position lies
    // between characters.
    if (link && x >= row.x() && x < row.x() + row.naturalTextWidth()) {
        const int character = row.xToCursor(x, QTextLine::CursorOnCharacter);
        for (const TLineSpan& span : line.Spans)
            if (!span.Href.isEmpty() && character >= span.Start && character < span.Start + span.Length)
                *link = span.Href;
    }
    return start + row.xToCursor(x);
}

QString TLineView::LinkAt(const QPoint& point) const {
    QString link;
    PositionAt(point, &link);
    return link;
}

int TLineView::Position() const {
    return ItemCount() > 0 ? verticalScrollBar()->value() * ItemSpan : 0;
}

void TLineView::SetPosition(int position) {
    // The real range is computed first, so the value is clamped to it and not to the provisional
    // range of all items.
    EnsureScrollRange();
    if (position < 0 || position / ItemSpan >= ItemCount())
        return;
    verticalScrollBar()->setValue(ItemOf(position));
}

void TLineView::ShowPosition(int position) {
    EnsureScrollRange();
    if (position < 0 || position / ItemSpan >= ItemCount())
        return;
    const int item = ItemOf(position);
    const int top = ItemTop(item);
    // Scrolls only when the item is not wholly visible, and then puts it at the top.
    if (top < 0 || top + ItemHeight(item) > viewport()->height())
        verticalScrollBar()->setValue(item);
}

QRect TLineView::CharacterRect(int position) const {
    if (position < 0 || position / ItemSpan >= ItemCount())
        return {};
    const int item = ItemOf(position);
    int top = ItemTop(item);
    if (top < 0)
        return {};
    const int offset = position - item * ItemSpan;
    if (QTextDocument* document = DocumentOf(item)) {
        const int left = IsLineDocument(item) ? Margin : 0;
        const QTextBlock block = document->findBlock(offset);
        const QRectF box = document->documentLayout()->blockBoundingRect(block);
        const QTextLine row = block.layout()->lineForTextPosition(offset - block.position());
        if (!row.isValid())
            return {};
        const qreal x = left + box.left() + row.cursorToX(offset - block.position());
        const qreal next = left + box.left() + row.cursorToX(offset - block.position() + 1);
        // A caret at the end of a row has next equal to x, so the rectangle is kept at least one
        // pixel wide.
        return QRectF(x, top + box.top() + row.y(), std::max<qreal>(1, next - x), row.height()).toRect();
    }
    const QTextLayout& layout = LayoutOf(item);
    const QTextLine row = layout.lineForTextPosition(offset);
    if (!row.isValid())
        return {};
    const qreal x = Margin + row.cursorToX(offset);
    const qreal next = Margin + row.cursorToX(offset + 1);
    return QRectF(x, top + row.y(), std::max<qreal>(1, next - x), row.height()).toRect();
}

int TLineView::LineOfSource(int displayPosition) const {
    const int index = LineIndex(ItemOf(displayPosition));
    // Gives the line's offset in the page, or -1 for the head and the tail.
    return index < 0 ? -1 : Page->SourceStart(index);
}

QString TLineView::SelectedText() const {
    const int from = std::min(Anchor, Caret);
    const int to = std::max(Anchor, Caret);
    QString text;
    if (from >= to || ItemCount() == 0)
        return text;
    for (int item = ItemOf(from); item < ItemCount() && item * ItemSpan < to; ++item) {
        const int start = item * ItemSpan;
        const int length = ItemLength(item);
        // length + 1 stands for the end of the item, past its last character. When b passes
        // length, the selection crosses into the next item and a newline is added. For example,
        // with a line of 10 characters selected from offset 3 onward, a = 3 and b = 11 give
        // characters 3 to 9, then a newline.
        const int a = std::min(std::max(from, start) - start, length + 1);
        const int b = std::min(to, start + length + 1) - start;
        if (QTextDocument* document = DocumentOf(item)) {
            QTextCursor part(document);
            part.setPosition(std::min(a, length));
            part.setPosition(std::min(b, length), QTextCursor::KeepAnchor);
            text += part.selection().toPlainText();
        } else {
            text += Page->Line(LineIndex(item))->Text.mid(a, std::min(b, length) - a);
        }
        if (b > length)
            text += QLatin1Char('\n');
    }
    return text;
}

QString TLineView::PlainText() const {
    QString text;
    // Reads every line of the run, so every line not read yet is parsed here.
    for (int item = 0; item < ItemCount(); ++item) {
        if (item > 0)
            text += QLatin1Char('\n');
        if (const QTextDocument* document = DocumentOf(item))
            text += document->toPlainText();
        else
            text += Page->Line(LineIndex(item))->Text;
    }
    return text;
}

// Returns the display position of the first match, searching from the page's start.
int TLineView::Find(const QString& text) const {
    for (int item = 0; item < ItemCount(); ++item) {
        qsizetype at = -1;
        if (const QTextDocument* document = DocumentOf(item)) {
            const QTextCursor found = document->find(text);
            at = found.isNull() ? -1 : found.selectionStart();
        } else {
            at = Page->Line(LineIndex(item))->Text.indexOf(text);
        }
        if (at >= 0)
            return item * ItemSpan + static_cast<int>(at);
    }
    return -1;
}

void TLineView::mousePressEvent(QMouseEvent* event) {
    EnsureScrollRange();
    QString link;
    const int position = PositionAt(event->position().toPoint(), &link);
    // The pressed position is kept for every button, while only the left button moves the caret.
    // With Shift held the anchor stays put, so the selection is extended.
    Pressed = position;
    if (event->button() != Qt::LeftButton)
        return;
    Caret = position;
    if (!(event->modifiers() & Qt::ShiftModifier))
        Anchor = position;
    PressLink = link;
    Dragging = true;
    viewport()->update();
}

void TLineView::mouseMoveEvent(QMouseEvent* event) {
    QString link;
    const int position = PositionAt(event->position().toPoint(), &link);
    if (Dragging && (event->buttons() & Qt::LeftButton)) {
        Caret = position;
        viewport()->update();
        return;
    }
    viewport()->setCursor(link.isEmpty() ? Qt::IBeamCursor : Qt::PointingHandCursor);
}

void TLineView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !Dragging)
        return;
    Dragging = false;
    const QString link = PressLink;
    PressLink.clear();
    // A click, not a drag, that ends on the link it began on follows it. The page may be
    // replaced by it: nothing of this view is touched afterwards.
    if (!link.isEmpty() && Anchor == Caret && LinkAt(event->position().toPoint()) == link && LinkClicked)
        LinkClicked(link);
}

void TLineView::wheelEvent(QWheelEvent* event) {
    EnsureScrollRange();
    QAbstractScrollArea::wheelEvent(event);
}

void TLineView::keyPressEvent(QKeyEvent* event) {
    EnsureScrollRange();
    QScrollBar* bar = verticalScrollBar();
    if (event->matches(QKeySequence::Copy)) {
        if (CopyAsked)
            CopyAsked();
    } else if (event->matches(QKeySequence::SelectAll)) {
        Anchor = 0;
        // The caret goes just past the last character of the last item.
        Caret = ItemCount() == 0 ? 0 : (ItemCount() - 1) * ItemSpan + ItemLength(ItemCount() - 1);
        viewport()->update();
    } else if (event->key() == Qt::Key_Home || event->matches(QKeySequence::MoveToStartOfDocument)) {
        bar->setValue(bar->minimum());
    } else if (event->key() == Qt::Key_End || event->matches(QKeySequence::MoveToEndOfDocument)) {
        bar->setValue(bar->maximum());
    } else {
        QAbstractScrollArea::keyPressEvent(event);
    }
}

} // namespace versaro
