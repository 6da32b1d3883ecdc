#pragma once

#include "platform/legacy_markup.h"

#include <QColor>
#include <QString>
#include <QTextBrowser>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace versaro {

class TLineView;
class TLinePage;

// The HTML viewer `Browser`: a QTextBrowser that loads pages given as single-byte
// text in a code page, renders the old-style markup the pages use, reports the raw
// text of a clicked link and keeps an opaque scroll position.
//
// A page that is a long run of uniform lines (a results page: a link and a short text
// on each line) is shown through a light view that lays out only the lines on screen;
// every function below works the same on it. The QTextDocument then stays empty: use
// ShownText() rather than toPlainText(), and ShownViewport() for the surface drawn.
class THtmlViewer : public QTextBrowser {
    Q_OBJECT
public:
    explicit THtmlViewer(QWidget* parent = nullptr);

    // Page loading. The bytes are decoded with CharSet(); relative links and pictures
    // resolve against BaseFolder(). A new page shows from its top.
    // The lines are joined each followed by CR LF (see PageText).
    void LoadLines(const std::vector<std::string>& lines);
    void LoadText(std::string html);
    // Loads an HTML file, decoded in the code page it declares, else with CharSet() (which
    // then names the one it was read in); "name.htm#anchor" scrolls to the anchor.
    // A relative name is taken from BaseFolder(), backslashes and letter case as Windows
    // pages write them; the file's folder becomes the base. False when it cannot be read.
    bool LoadFile(const std::string& fileName);
    // Loads the last page again with the current defaults (font, colours, underline),
    // keeping the place.
    void Reload();
    // The HTML text last loaded, as given (LoadLines: each line followed by CR LF). The
    // positions of SourcePosition count in this text.
    const std::string& PageText() const { return *Page; }
    // That text as held: a page loaded again later is another one even when its bytes are the same.
    std::weak_ptr<const std::string> PageHeld() const { return Page; }

    void SetBaseFolder(const std::string& folder); // ends in "/"
    const std::string& BaseFolder() const { return Base; }
    // A Windows character-set number (204 Cyrillic, 0 Western...).
    void SetCharSet(int charset) { Charset = charset; }
    int CharSet() const { return Charset; }
    // The <title> of the page loaded, empty when it has none.
    QString DocumentTitle() const;

    // Opaque scroll position: the document position of the character at the top-left
    // corner of the view. Negative or out-of-range values are ignored.
    int Position() const;
    void SetPosition(int position);
    // Scrolls so that the anchor named name is at the top; false when there is none.
    bool ScrollToAnchor(const std::string& name);

    // Selection start (the caret) and signed length (negative when it runs backwards).
    int SelStart() const;
    int SelLength() const;
    // Copies the selection to the clipboard as plain text.
    void CopySelection();
    // Display position under the mouse at the last button press.
    int LastPressPosition() const;
    // 1-based position in PageText() that corresponds to a display position, precise
    // enough that the last verse anchor before it is the verse shown there.
    int SourcePosition(int displayPosition) const;

    // The page as the reader sees it, as plain text.
    QString ShownText() const;
    // The display position of the first character of text in the page, or -1.
    int FindShown(const QString& text) const;
    // The rectangle of the character at a display position on ShownViewport(), after
    // scrolling it into view when it is not.
    QRect ShowCharacter(int position);
    // The link under a point of ShownViewport(), as the page writes it; empty for none.
    QString LinkAt(const QPoint& point) const;
    // The display position of the character under a point of the viewport, or -1 when the
    // point is over no text (or the page is shown as lines).
    int CharacterAt(const QPoint& point) const;
    // The display position where the anchor named name starts, or -1 when there is none.
    int AnchorDisplayPosition(const std::string& name) const;
    // The widget that draws the page and takes the mouse.
    QWidget* ShownViewport() const;
    // True while the page is shown through the light view of lines.
    bool LinesShown() const;
    // A document of the whole page for paper, owned by the caller: a copy of the one shown,
    // or, for a page shown as lines, one built now.
    std::unique_ptr<QTextDocument> DocumentForPaper() const;

    // Defaults the page falls back on.
    QString DefFontName = QStringLiteral("Times New Roman");
    int DefFontSize = 12; // points
    QColor DefFontColor = Qt::black;
    QColor DefBackground = QColor(0xDE, 0xEF, 0xF7);
    QColor DefHotSpotColor = Qt::blue;
    bool NoLinkUnderline = false;
    // Applies the defaults above to the view without the window composing the page
    // again: colours and font at once; a new link colour or underline reads the page
    // in again in place (Qt takes link styles only while reading a page).
    void ApplyDefaults();

    // Pages larger than this that are not shown as lines are not laid out: Qt would keep the
    // window frozen for seconds. The viewer stays empty and PageRefused is told.
    static constexpr std::size_t MaxLaidOutPage = std::size_t{8} << 20;

signals:
    // A page too large to lay out was given: bytes is its size.
    void PageRefused(std::size_t bytes);
    // A link was clicked; src is the link text exactly as written in the page
    // ("go kjv 1 2 3"). Set handled to keep the viewer from following it.
    void HotSpotClick(const QString& src, bool& handled);
    // The mouse rests over a point of the viewport: help, when set, is shown beside it as a
    // tool tip.
    void HelpWanted(const QPoint& point, QString& help);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;
    QVariant loadResource(int type, const QUrl& name) override;

private:
    struct TDocumentAnchor {
        int Position; // in the document, or in PageText for a source anchor
        QString Name;
    };

    // Loading (html_viewer.cpp)
    void ShowPage();
    bool ShowLines();
    void HideLines();
    std::shared_ptr<const TLinePage> LinePageOf(const std::shared_ptr<const std::string>& page);
    void ApplyLook();
    void ApplyColoursAndFont();
    void SetDocumentHtml(const QString& html);
    QString StyleSheet() const;
    QString Decode(const std::string& bytes) const;
    QString DecodeName(const std::string& name) const;
    std::string Encode(const QString& text) const;

    // Links (viewer_links.cpp)
    void AnchorActivated();
    void FollowLink(const QString& src);

    // Position and anchors (viewer_position.cpp)
    void ApplyTopPosition();
    void IndexAnchors() const;
    int AnchorPosition(const QString& name) const;
    int SourceAnchorEnd(int documentAnchor) const;

    // Shared with the page's lines when it is shown as lines.
    std::shared_ptr<const std::string> Page = std::make_shared<const std::string>();
    std::string Base;
    int Charset = 204;
    int PressPosition = 0;

    QString LoadedHtml;                         // the page as given to Qt
    std::vector<TDocumentAnchor> SourceAnchors; // named anchors of Page, with their ends
    mutable std::vector<TDocumentAnchor> DocumentAnchors;
    mutable bool AnchorsIndexed = false;

    // The document position kept at the top of the view until the reader scrolls;
    // -1 when the scroll bar tells the place.
    int TopPosition = -1;
    bool Scrolling = false; // our own scrolling, not the reader's

    QString PressAnchor; // link under the mouse at the last press
    bool InMouseRelease = false;

    // The light view of a page of lines, made when first needed, and the pages read as
    // lines lately (by their bytes), so that coming back to one does not read it again.
    TLineView* Lines = nullptr;
    struct TReadPage {
        std::size_t Hash;
        std::size_t Size;
        int Charset;
        std::shared_ptr<const TLinePage> Lines; // null: not a page of lines
    };
    std::vector<TReadPage> ReadPages;
};

} // namespace versaro
