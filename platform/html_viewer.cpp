#include "platform/html_viewer.h"

#include "engine/engine_error.h"
#include "engine/file_names.h"
#include "engine/string_procs.h"
#include "platform/line_page.h"
#include "platform/line_view.h"
#include "platform/page_charset.h"
#include "platform/text_convert.h"

#include <QFile>
#include <QScrollBar>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace versaro {
namespace {

// Only a regular file of bounded size is read: a FIFO or a device would never end.
bool ReadBytes(const std::string& fileName, std::string& bytes) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(fileName, error))
        return false;
    try {
        ReadWholeFile(fileName, bytes);
    } catch (const TEngineError&) {
        return false;
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool IsFile(const std::string& path) {
    return QFile::exists(QFile::decodeName(path.c_str()));
}

} // namespace

THtmlViewer::THtmlViewer(QWidget* parent) : QTextBrowser(parent) {
    // Links are followed by HotSpotClick and FollowLink, never by Qt's own navigation,
    // which would turn the link text into a URL first.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    document()->setUndoRedoEnabled(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this] { AnchorActivated(); });
    ApplyDefaults();
}

void THtmlViewer::LoadLines(const std::vector<std::string>& lines) {
    LoadText(JoinLines(lines));
}

void THtmlViewer::LoadText(std::string html) {
    Page = std::make_shared<const std::string>(std::move(html));
    ShowPage();
}

bool THtmlViewer::LoadFile(const std::string& fileName) {
    std::string path = fileName;
    std::string anchor;
    // "page.htm#5" names a place in the page, unless a file is really called so.
    const size_t hash = path.find('#');
    if (hash != std::string::npos && !IsFile(path)) {
        anchor = path.substr(hash + 1);
        path.resize(hash);
    }
    ReplaceText(path, "\\", "/", true);
    if (!path.empty() && path[0] != '/')
        path = Base + path;
    path = ResolvePathNoCase(path);
    std::string bytes;
    if (path.empty() || !ReadBytes(path, bytes))
        return false;
    Base = FolderOf(path);
    // A page that declares its code page is read in it.
    if (const int declared = DeclaredCharset(bytes); declared != -1)
        Charset = declared;
    Page = std::make_shared<const std::string>(std::move(bytes));
    ShowPage();
    if (!anchor.empty())
        ScrollToAnchor(anchor);
    return true;
}

void THtmlViewer::Reload() {
    const int position = Position();
    ShowPage();
    SetPosition(position);
}

void THtmlViewer::SetBaseFolder(const std::string& folder) {
    Base = folder;
    if (!Base.empty() && Base.back() != '/')
        Base += '/';
}

QString THtmlViewer::DocumentTitle() const {
    if (LinesShown())
        return Lines->Title();
    return document()->metaInformation(QTextDocument::DocumentTitle).trimmed();
}

void THtmlViewer::ApplyDefaults() {
    ApplyColoursAndFont();
    // Link colour and underline are read with the page: load it again, in place.
    if (!LoadedHtml.isEmpty() && document()->defaultStyleSheet() != StyleSheet()) {
        const int position = Position();
        SetDocumentHtml(LoadedHtml);
        SetPosition(position);
    }
    if (LinesShown())
        ApplyLook();
    viewport()->update();
}

void THtmlViewer::ApplyLook() {
    Lines->SetLook(TLineLook{QFont(DefFontName, std::max(1, DefFontSize)), DefFontColor, DefBackground,
                             DefHotSpotColor, !NoLinkUnderline, StyleSheet()});
}

void THtmlViewer::ApplyColoursAndFont() {
    QPalette colours = palette();
    colours.setColor(QPalette::Base, DefBackground);
    colours.setColor(QPalette::Text, DefFontColor);
    setPalette(colours);
    // Setting the font lays the whole page out again, even the same font.
    const QFont font(DefFontName, std::max(1, DefFontSize));
    if (document()->defaultFont() != font)
        document()->setDefaultFont(font);
}

void THtmlViewer::ShowPage() {
    if (ShowLines())
        return;
    HideLines();
    if (Page->size() > MaxLaidOutPage) {
        SourceAnchors.clear();
        DocumentAnchors.clear();
        LoadedHtml.clear();
        SetDocumentHtml(LoadedHtml);
        emit PageRefused(Page->size());
        return;
    }
    TViewerPage page = TranslateLegacyMarkup(*Page);
    SourceAnchors.clear();
    for (const auto& anchor : page.Anchors)
        SourceAnchors.push_back({static_cast<int>(anchor.End), DecodeName(anchor.Name)});
    LoadedHtml = Decode(page.Html);
    ApplyColoursAndFont();
    SetDocumentHtml(LoadedHtml);
    TopPosition = -1;
    Scrolling = true;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    Scrolling = false;
}

// A page of many uniform lines goes to the light view; false for any other page.
bool THtmlViewer::ShowLines() {
    std::shared_ptr<const TLinePage> lines = LinePageOf(Page);
    if (!lines)
        return false;
    SourceAnchors.clear();
    DocumentAnchors.clear();
    LoadedHtml.clear();
    document()->clear(); // the document of the page before gives its memory back
    AnchorsIndexed = false;
    TopPosition = -1;
    if (Lines == nullptr) {
        Lines = new TLineView(this);
        Lines->LinkClicked = [this](const QString& src) {
            bool handled = false;
            emit HotSpotClick(src, handled);
            if (!handled)
                FollowLink(src);
        };
        Lines->CopyAsked = [this] { CopySelection(); };
    }
    const bool focused = hasFocus();
    ApplyColoursAndFont();
    ApplyLook();
    Lines->setGeometry(rect());
    const QString base = QUrl::fromLocalFile(QFile::decodeName(Base.c_str())).toString();
    Lines->SetPage(lines, Decode(TranslateLegacyMarkup(lines->Head).Html),
                   Decode(TranslateLegacyMarkup(lines->Tail).Html), base);
    Lines->show();
    Lines->raise();
    setFocusProxy(Lines);
    if (focused)
        Lines->setFocus();
    return true;
}

void THtmlViewer::HideLines() {
    if (!LinesShown())
        return;
    const bool focused = Lines->hasFocus();
    setFocusProxy(nullptr);
    Lines->hide();
    Lines->Clear();
    if (focused)
        setFocus();
}

bool THtmlViewer::LinesShown() const {
    return Lines != nullptr && !Lines->isHidden();
}

// Pages read as lines are kept by their bytes: a results page shown again (a tab, the
// history) is not read again.
std::shared_ptr<const TLinePage> THtmlViewer::LinePageOf(const std::shared_ptr<const std::string>& shared) {
    constexpr std::size_t kept = 4;
    const std::string& page = *shared;
    if (std::count(page.begin(), page.end(), '\n') + 1 < MinPageLines)
        return nullptr; // a short page is no page of lines: it goes the usual way untouched
    const std::size_t hash = std::hash<std::string>{}(page);
    for (auto it = ReadPages.begin(); it != ReadPages.end(); ++it)
        if (it->Hash == hash && it->Size == page.size() && it->Charset == Charset) {
            std::rotate(ReadPages.begin(), it, it + 1); // the newest first
            return ReadPages.front().Lines;
        }
    std::shared_ptr<const TLinePage> lines = ReadLinePage(shared, Charset);
    if (lines) {
        ReadPages.insert(ReadPages.begin(), TReadPage{hash, page.size(), Charset, lines});
        if (ReadPages.size() > kept)
            ReadPages.pop_back();
    }
    return lines;
}

QString THtmlViewer::ShownText() const {
    return LinesShown() ? Lines->PlainText() : toPlainText();
}

int THtmlViewer::FindShown(const QString& text) const {
    if (LinesShown())
        return Lines->Find(text);
    const QTextCursor found = document()->find(text);
    return found.isNull() ? -1 : found.selectionStart();
}

QWidget* THtmlViewer::ShownViewport() const {
    return LinesShown() ? Lines->viewport() : viewport();
}

std::unique_ptr<QTextDocument> THtmlViewer::DocumentForPaper() const {
    auto* owner = const_cast<THtmlViewer*>(this); // finds the page's pictures as the viewer does
    if (!LinesShown())
        return std::unique_ptr<QTextDocument>(document()->clone(owner));
    auto paper = std::make_unique<QTextDocument>(owner);
    paper->setUndoRedoEnabled(false);
    paper->setMetaInformation(QTextDocument::DocumentUrl,
                              QUrl::fromLocalFile(QFile::decodeName(Base.c_str())).toString());
    paper->setDefaultFont(document()->defaultFont());
    paper->setDefaultStyleSheet(StyleSheet());
    paper->setHtml(Decode(TranslateLegacyMarkup(*Page).Html));
    return paper;
}

void THtmlViewer::SetDocumentHtml(const QString& html) {
    // The base must be known before the page is read, or its pictures are not found.
    const QString base = QFile::decodeName(Base.c_str());
    document()->setMetaInformation(QTextDocument::DocumentUrl, QUrl::fromLocalFile(base).toString());
    setSearchPaths(base.isEmpty() ? QStringList() : QStringList{base});
    document()->setDefaultStyleSheet(StyleSheet());
    // The old page is emptied before the new one is read: the scroll bar would go and come
    // back, and the page be laid out at two widths. A page at least as long as the one that
    // needed the bar will need it too: the bar stays while it is read.
    const Qt::ScrollBarPolicy policy = verticalScrollBarPolicy();
    if (verticalScrollBar()->isVisible() && html.size() >= document()->characterCount())
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHtml(html);
    setVerticalScrollBarPolicy(policy);
    AnchorsIndexed = false;
}

QString THtmlViewer::StyleSheet() const {
    // "a:link" and not "a": text after an unclosed named anchor is no link.
    return QStringLiteral("a:link { color: %1; text-decoration: %2 }")
        .arg(DefHotSpotColor.name(), NoLinkUnderline ? QStringLiteral("none") : QStringLiteral("underline"));
}

QString THtmlViewer::Decode(const std::string& bytes) const {
    return CharsetToQ(bytes, Charset);
}

QString THtmlViewer::DecodeName(const std::string& name) const {
    // Anchor names are nearly always numbers: spare the code page for those.
    const bool ascii = std::all_of(name.begin(), name.end(), [](char c) { return (c & 0x80) == 0; });
    return ascii ? QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) : Decode(name);
}

std::string THtmlViewer::Encode(const QString& text) const {
    return QToCharset(text, Charset);
}

QVariant THtmlViewer::loadResource(int type, const QUrl& name) {
    // Pages written on Windows name their pictures without regard to letter case and
    // with backslashes.
    if ((type == QTextDocument::ImageResource || type == QTextDocument::StyleSheetResource) &&
        (name.isRelative() || name.isLocalFile())) {
        std::string path =
            QFile::encodeName(name.isLocalFile() ? name.toLocalFile() : name.path(QUrl::FullyDecoded))
                .toStdString();
        ReplaceText(path, "\\", "/", true);
        if (!path.empty() && path[0] != '/')
            path = Base + path;
        std::string bytes;
        if (ReadBytes(ResolvePathNoCase(path), bytes))
            return QByteArray::fromStdString(bytes);
    }
    return QTextBrowser::loadResource(type, name);
}

} // namespace versaro
