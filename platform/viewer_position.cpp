// The opaque position, named anchors, the selection and the way back from a
// displayed character to the page's source.
#include "platform/html_viewer.h"

#include "platform/line_view.h"
#include "platform/system_services.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace versaro {

int THtmlViewer::Position() const {
    if (LinesShown())
        return Lines->Position();
    if (TopPosition >= 0)
        return TopPosition;
    return cursorForPosition(QPoint(0, 0)).position();
}

void THtmlViewer::SetPosition(int position) {
    if (LinesShown()) {
        Lines->SetPosition(position);
        return;
    }
    if (position < 0 || position >= document()->characterCount())
        return;
    TopPosition = position;
    ApplyTopPosition();
}

bool THtmlViewer::ScrollToAnchor(const std::string& name) {
    if (LinesShown())
        return false; // a page of lines has no named anchors
    const int position = AnchorPosition(DecodeName(name));
    if (position < 0)
        return false;
    TopPosition = position;
    ApplyTopPosition();
    return true;
}

// Scrolls the line holding TopPosition to the top. A pixel offset would not do: it
// means another place once the width changes, so this runs again after every
// resize and on the first show, which would otherwise scroll back to the caret.
void THtmlViewer::ApplyTopPosition() {
    if (TopPosition < 0)
        return;
    const QTextBlock block = document()->findBlock(TopPosition);
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    qreal top = layout->blockBoundingRect(block).top();
    if (const QTextLayout* lines = block.layout()) {
        const QTextLine line = lines->lineForTextPosition(TopPosition - block.position());
        if (line.isValid())
            top += line.y();
    }
    // The scroll range grows as the layout proceeds; make sure it reaches the line.
    if (verticalScrollBar()->maximum() < top)
        layout->blockBoundingRect(document()->lastBlock());
    Scrolling = true;
    // One pixel into the line: at its exact top edge Qt finds the line above.
    verticalScrollBar()->setValue(static_cast<int>(std::floor(top)) + 1);
    Scrolling = false;
}

void THtmlViewer::showEvent(QShowEvent* event) {
    Scrolling = true;
    QTextBrowser::showEvent(event);
    Scrolling = false;
    ApplyTopPosition();
}

void THtmlViewer::resizeEvent(QResizeEvent* event) {
    if (Lines != nullptr)
        Lines->setGeometry(rect());
    // Keep the line at the top when the width changes the layout.
    if (TopPosition < 0 && verticalScrollBar()->value() > 0)
        TopPosition = Position();
    Scrolling = true;
    QTextBrowser::resizeEvent(event);
    Scrolling = false;
    ApplyTopPosition();
}

void THtmlViewer::scrollContentsBy(int dx, int dy) {
    if (!Scrolling && dy != 0)
        TopPosition = -1; // the reader scrolled
    QTextBrowser::scrollContentsBy(dx, dy);
}

void THtmlViewer::IndexAnchors() const {
    if (AnchorsIndexed)
        return;
    DocumentAnchors.clear();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            for (const QString& name : fragment.charFormat().anchorNames())
                DocumentAnchors.push_back({fragment.position(), name});
        }
    AnchorsIndexed = true;
}

int THtmlViewer::AnchorPosition(const QString& name) const {
    IndexAnchors();
    auto it = std::find_if(DocumentAnchors.begin(), DocumentAnchors.end(),
                           [&](const auto& a) { return a.Name == name; });
    return it == DocumentAnchors.end() ? -1 : it->Position;
}

int THtmlViewer::AnchorDisplayPosition(const std::string& name) const {
    return LinesShown() ? -1 : AnchorPosition(DecodeName(name));
}

int THtmlViewer::SelStart() const {
    if (LinesShown())
        return Lines->SelStart();
    return textCursor().position();
}

int THtmlViewer::SelLength() const {
    if (LinesShown())
        return Lines->SelLength();
    return textCursor().anchor() - textCursor().position();
}

int THtmlViewer::LastPressPosition() const {
    return LinesShown() ? Lines->PressPosition() : PressPosition;
}

QRect THtmlViewer::ShowCharacter(int position) {
    if (LinesShown()) {
        Lines->ShowPosition(position);
        return Lines->CharacterRect(position);
    }
    if (position < 0 || position >= document()->characterCount())
        return {};
    QTextCursor at(document());
    at.setPosition(position);
    QRect caret = cursorRect(at);
    if (!viewport()->rect().contains(caret.center())) {
        QScrollBar* bar = verticalScrollBar();
        bar->setValue(bar->value() + caret.center().y() - viewport()->height() / 2);
        caret = cursorRect(at);
    }
    return caret;
}

QString THtmlViewer::LinkAt(const QPoint& point) const {
    return LinesShown() ? Lines->LinkAt(point) : anchorAt(point);
}

void THtmlViewer::CopySelection() {
    const QString text = LinesShown() ? Lines->SelectedText() : textCursor().selection().toPlainText();
    if (!text.isEmpty())
        SetClipboardText(text);
}

// The source end of the document's anchor number index: the tag in the page with the
// same name and the same rank among anchors of that name. -1 when there is none.
int THtmlViewer::SourceAnchorEnd(int index) const {
    const QString& name = DocumentAnchors[static_cast<size_t>(index)].Name;
    const auto rank = std::count_if(DocumentAnchors.begin(), DocumentAnchors.begin() + index,
                                    [&](const auto& a) { return a.Name == name; });
    long seen = 0;
    for (const auto& anchor : SourceAnchors)
        if (anchor.Name == name && seen++ == rank)
            return anchor.Position;
    return -1;
}

// The anchor that starts the text shown at displayPosition is the last one before it.
// Its place in the source, plus one character so that the anchor lies wholly before
// the position, is what a search for the last anchor before a place needs.
int THtmlViewer::SourcePosition(int displayPosition) const {
    if (LinesShown()) {
        // The start of the line shown there; the HTML before the lines counts as the page's start.
        const int line = Lines->LineOfSource(displayPosition);
        return line < 0 ? 1 : line + 1;
    }
    IndexAnchors();
    auto after = std::upper_bound(DocumentAnchors.begin(), DocumentAnchors.end(), displayPosition,
                                  [](int position, const auto& a) { return position < a.Position; });
    for (int index = static_cast<int>(after - DocumentAnchors.begin()) - 1; index >= 0; --index) {
        const int end = SourceAnchorEnd(index);
        if (end >= 0)
            return std::min(end + 2, static_cast<int>(Page->size()) + 1);
    }
    return 1;
}

} // namespace versaro
