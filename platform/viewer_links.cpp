// Clicks on links: the raw link text goes to HotSpotClick; what nobody handles,
// the viewer follows itself.
#include "platform/html_viewer.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextCursor>
#include <QToolTip>

#include <algorithm>

namespace versaro {
namespace {

// "http:", "mailto:"... but not a drive letter such as "C:".
bool HasScheme(const QString& src) {
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(src).hasMatch();
}

} // namespace

void THtmlViewer::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    PressPosition = cursorForPosition(at).position();
    // Qt follows the link under the press; its text is read here, before Qt makes a URL of it.
    PressAnchor = anchorAt(at);
    QTextBrowser::mousePressEvent(event);
}

void THtmlViewer::mouseReleaseEvent(QMouseEvent* event) {
    InMouseRelease = true;
    QTextBrowser::mouseReleaseEvent(event);
    InMouseRelease = false;
}

bool THtmlViewer::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QTextBrowser::viewportEvent(event);
    const auto* rest = static_cast<QHelpEvent*>(event);
    QString help;
    emit HelpWanted(rest->pos(), help);
    if (help.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(rest->globalPos(), help, viewport());
    return true;
}

int THtmlViewer::CharacterAt(const QPoint& point) const {
    if (LinesShown())
        return -1;
    const QPointF inDocument(point.x() + horizontalScrollBar()->value(),
                             point.y() + verticalScrollBar()->value());
    return document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
}

void THtmlViewer::AnchorActivated() {
    QString src = PressAnchor;
    if (!InMouseRelease) {
        // Chosen with the keyboard: the link is the selection.
        QTextCursor link(document());
        link.setPosition(std::min(textCursor().selectionStart() + 1, document()->characterCount() - 1));
        src = link.charFormat().anchorHref();
    }
    if (src.isEmpty())
        return;
    bool handled = false;
    emit HotSpotClick(src, handled);
    if (!handled)
        FollowLink(src);
}

void THtmlViewer::FollowLink(const QString& src) {
    if (src.startsWith(QLatin1Char('#'))) {
        ScrollToAnchor(Encode(src.mid(1)));
        return;
    }
    // Addresses are the window's business; the viewer opens only pages of the disk.
    if (HasScheme(src))
        return;
    LoadFile(QFile::encodeName(src).toStdString());
}

} // namespace versaro
