/*
 * Keeps a commentary engine of its own behind a chooser and a viewer. FollowChapter (by canonical
 * place) and ShowCommand (by a "go" command) both load a module through OpenModule and then draw
 * through ShowChapter, which builds the page from CompanionPageText plus PageEnd. ShowChapter
 * dereferences Module, so it runs only after OpenModule has returned true. ShownPlace guards
 * against drawing the same page twice. FollowedBook and FollowedChapter let a new choice in the
 * chooser redraw the current place.
 */
#include "window/companion_pane.h"

#include "engine/bible_numbering.h"
#include "engine/nav_command.h"
#include "engine/string_procs.h"
#include "platform/code_page.h"
#include "platform/html_viewer.h"
#include "window/companion_page.h"

#include <QComboBox>
#include <QVBoxLayout>

#include <exception>

namespace versaro {

namespace {

// A slash, backslash or colon marks a descriptor path, used as it stands; any other token is a
// folder name given to FindModule.
bool IsPath(const std::string& token) {
    return token.find_first_of("/\\:") != std::string::npos;
}

} // namespace

TCompanionPane::TCompanionPane(TModuleFinder findModule, QWidget* parent)
    : QFrame(parent), FindModule(std::move(findModule)) {
    setObjectName(QStringLiteral("CompanionPane"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    Chooser = new QComboBox(this);
    Chooser->setObjectName(QStringLiteral("CompanionCB"));
    Chooser->setMaxVisibleItems(10);
    column->addWidget(Chooser);
    Browser = new THtmlViewer(this);
    Browser->setObjectName(QStringLiteral("CompanionBrowser"));
    Browser->setFrameShape(QFrame::NoFrame);
    column->addWidget(Browser, 1);
    connect(Chooser, &QComboBox::activated, this, [this] { ChooserChanged(); });
    connect(Browser, &THtmlViewer::HotSpotClick, this,
            [this](const QString& src, bool& handled) { emit HotSpotClick(src, handled); });
}

void TCompanionPane::SetCommentaries(const std::vector<TCommentary>& commentaries,
                                     const std::string& chosen) {
    // The chooser's signals are held while it is emptied and refilled, so rebuilding it sends none
    // of them.
    const QSignalBlocker quiet(Chooser);
    Chooser->clear();
    Folders.clear();
    // The first item is the fallback when the chosen folder is not listed. For example, with
    // folders a, b, c and chosen "b", current becomes 1. An empty list leaves -1, so nothing is
    // selected and Chosen() returns empty. If folders repeat, the last match wins.
    int current = commentaries.empty() ? -1 : 0;
    for (const TCommentary& commentary : commentaries) {
        if (commentary.ShortPath == chosen)
            current = static_cast<int>(Folders.size());
        Chooser->addItem(commentary.Caption);
        Folders.push_back(commentary.ShortPath);
    }
    Chooser->setCurrentIndex(current);
}

std::string TCompanionPane::Chosen() const {
    const int at = Chooser->currentIndex();
    return at >= 0 && at < static_cast<int>(Folders.size()) ? Folders[static_cast<std::size_t>(at)]
                                                            : std::string();
}

void TCompanionPane::FollowChapter(int canonicalBook, int chapter) {
    FollowedBook = canonicalBook;
    FollowedChapter = chapter;
    const std::string chosen = Chosen();
    // With no choice, or a module that fails to load, the viewer is blanked and ShownPlace is
    // cleared, so the next good chapter is drawn even when it matches the last one shown.
    if (chosen.empty() || !OpenModule(FindModule(chosen))) {
        ShownPlace.clear();
        Browser->LoadText({});
        return;
    }
    // The canonical book number is turned into the module's own book number before drawing.
    ShowChapter(BookAtCanonical(*Module, canonicalBook), chapter);
}

bool TCompanionPane::ShowCommand(const std::string& command) {
    if (CommandVerb(command) != TCommandVerb::Go)
        return false;
    TGoCommand go;
    try {
        go = TGoCommand::Parse(command);
    } catch (const std::exception&) {
        return false; // a number word that is none: nothing to show
    }
    const std::string descriptor = IsPath(go.Module) ? go.Module : FindModule(go.Module);
    if (descriptor.empty() || !OpenModule(descriptor))
        return false;
    ShowChapter(go.Book(), go.Chapter());
    return true;
}

bool TCompanionPane::OpenModule(const std::string& descriptor) {
    if (descriptor.empty())
        return false;
    // A descriptor already loaded keeps its engine. A failed load resets Module, so a later call
    // tries again.
    if (Module && descriptor == Module->IniFile)
        return true;
    Module = std::make_unique<TBible>();
    try {
        Module->LoadIniFile(descriptor);
        return true;
    } catch (const std::exception&) {
        // A commentary that cannot be read shows nothing; the main page is not concerned.
        Module.reset();
        return false;
    }
}

void TCompanionPane::ShowChapter(int book, int chapter) {
    // The key joins descriptor, book and chapter, for example ".../versaro.ini 40 5"; the same key
    // skips rebuilding the page.
    const std::string place = Module->IniFile + " " + std::to_string(book) + " " + std::to_string(chapter);
    if (place == ShownPlace)
        return;
    ShownPlace = place;
    ShownBook = book;
    ShownChapter = chapter;
    // A font code page of -1 means the module names none, so the DefaultCharset set by CopyLook
    // applies.
    const int charset = Module->DesiredFontCharset != -1 ? Module->DesiredFontCharset : DefaultCharset;
    Browser->SetBaseFolder(Module->ModulePath);
    // The composed page is always UTF-8, whatever the module's own code page.
    Browser->SetCharSet(Utf8Charset);
    std::string page = CompanionPageText(*Module, book, chapter, charset, NoNotesText);
    if (PageEnd)
        page += PageEnd(*Module, chapter);
    Browser->LoadText(std::move(page));
}

void TCompanionPane::CopyLook(const THtmlViewer& page, int defaultCharset) {
    Browser->DefFontName = page.DefFontName;
    Browser->DefFontSize = page.DefFontSize;
    Browser->DefFontColor = page.DefFontColor;
    Browser->DefBackground = page.DefBackground;
    Browser->DefHotSpotColor = page.DefHotSpotColor;
    Browser->NoLinkUnderline = page.NoLinkUnderline;
    Browser->ApplyDefaults();
    DefaultCharset = defaultCharset;
}

void TCompanionPane::ShowAgain() {
    if (ShownPlace.empty() || !Module)
        return;
    // Clearing the key defeats the same-place check, so the page is rebuilt with the new
    // NoNotesText or look.
    ShownPlace.clear();
    ShowChapter(ShownBook, ShownChapter);
}

void TCompanionPane::ChooserChanged() {
    // Only once a place has been followed does a new choice redraw the pane, and CommentaryChosen
    // is sent after that redraw.
    if (FollowedBook > 0)
        FollowChapter(FollowedBook, FollowedChapter);
    emit CommentaryChosen();
}

} // namespace versaro
