#pragma once

#include "engine/bible.h"

#include <QFrame>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QComboBox;

namespace versaro {

class THtmlViewer;

// The companion pane beside the page: a second viewer showing a commentary at the chapter the
// reader is reading, with a chooser of the commentaries above it. The window tells it where the
// main page is; it reads the commentary with an engine of its own, so the main page's module is
// never touched. Its links are handed to the window, which opens them in the main page.
class TCompanionPane : public QFrame {
    Q_OBJECT
public:
    // The descriptor of a module folder ("scofield" → ".../scofield/versaro.ini"); empty when
    // no module folder has that name.
    using TModuleFinder = std::function<std::string(const std::string& folder)>;
    // A commentary the chooser offers: the name the menus show, and its folder.
    struct TCommentary {
        QString Caption;
        std::string ShortPath;
    };

    TCompanionPane(TModuleFinder findModule, QWidget* parent);

    // The commentaries the chooser lists, and the one chosen among them (its folder); a choice
    // no longer listed gives the first.
    void SetCommentaries(const std::vector<TCommentary>& commentaries, const std::string& chosen);
    // The folder of the commentary chosen; empty when there is none.
    std::string Chosen() const;

    // Shows the chosen commentary at a chapter of a book of the canonical 66-book numbering.
    // The same chapter of the same commentary is not read again.
    void FollowChapter(int canonicalBook, int chapter);
    // Shows the page of a "go" command of any module in the pane (a commentary's chapter, an
    // entry of a dictionary). False when it is no "go" command or names no module found.
    bool ShowCommand(const std::string& command);

    // The look of the page (font, colours, link underlining) and the default code page.
    void CopyLook(const THtmlViewer& page, int defaultCharset);
    // Composes the page shown again: after a new language or look.
    void ShowAgain();

    THtmlViewer* Viewer() const { return Browser; }
    // The text shown for a chapter without notes, in the ANSI code page.
    std::string NoNotesText;
    // What the window adds at the end of a module's page, in UTF-8 (the link of a Strong's
    // entry that finds its number's verses); none when empty.
    std::function<std::string(const TBible& module, int chapter)> PageEnd;
    // The code page of a module that names none.
    int DefaultCharset = 204;

signals:
    // The reader chose another commentary in the chooser; it is shown already.
    void CommentaryChosen();
    // A link of the pane was clicked (see THtmlViewer::HotSpotClick).
    void HotSpotClick(const QString& src, bool& handled);

private:
    // Opens the module of a descriptor in the pane's engine, unless it is open already.
    bool OpenModule(const std::string& descriptor);
    void ShowChapter(int book, int chapter);
    void ChooserChanged();

    TModuleFinder FindModule;
    std::unique_ptr<TBible> Module; // read afresh for each module: a load keeps what a descriptor leaves out
    QComboBox* Chooser = nullptr;
    THtmlViewer* Browser = nullptr;
    std::vector<std::string> Folders; // of the chooser's items
    int FollowedBook = 0;             // the canonical place last followed; 0: none yet
    int FollowedChapter = 0;
    std::string ShownPlace; // descriptor, book and chapter of the page shown; empty: none
    int ShownBook = 0;
    int ShownChapter = 0;
};

} // namespace versaro
