// Clicks on links: the raw link text goes to HotSpotClick; what nobody handles,
// the viewer follows itself.
#include "platform/html_viewer.h"

#include <QFile>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTextCursor>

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
