#pragma once

#include "engine/bible.h"
#include "engine/cross_references.h"
#include "engine/file_names.h"
#include "lang/multi_language.h"
#include "lang/translatable.h"
#include "window/dialog_answers.h"
#include "window/editor_drafts.h"
#include "window/history_list.h"
#include "window/page_kind.h"
#include "window/print_preview.h"
#include "window/reader_settings.h"
#include "window/results_writer.h"
#include "window/search_run.h"
#include "window/sorted_text_list.h"
#include "window/strongs_tips.h"
#include "window/tab_list.h"

#include <QColor>
#include <QFont>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QKeySequence;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPainter;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QSplitter;
class QTabBar;
class QToolBar;
class QToolButton;
class QTranslator;

namespace versaro {

class TCompanionPane;
class THtmlViewer;
struct TPassage;
struct TListVersions;
struct TModuleName;
struct TPrintBands;

// The folders and the user the window works with; app/main.cpp passes the real ones,
// tests their own.
struct TProgramPaths {
    std::string ExePath;        // program folder: language files, templates, help, modules
    std::string ConfigPath;     // settings file and the user's list files
    std::string TempPath;       // base of the private UserDataPath
    std::string LoginName;      // key prefix of the settings
    std::string UserModulePath; // the reader's own modules, after the second folder; may be missing
};

// The reader's one window. Handlers keep the names of the events they serve; each
// feature's widgets, state and handlers are grouped here and live in their own source file.
//
// Public map:
// - making and starting: the constructor, then Start();
// - what the window shows, read-only: ReaderSettings(), HistoryEntries(), Bookmarks(), Memos(),
//   ReadingTabs(), OpenModule(), Language(), ModuleNames(), PageKindShown(), PageText(), PagesFolder();
// - who answers its dialogs and which importer it runs: AnswerDialogs(), UseImporter();
// - ProcessCommand(): shows the page of a navigation command, as a typed reference or a link does;
// - the handlers of menus, buttons and keys, by feature.
// Widgets, menu items and every field are private: outside the window the widgets are
// found by object name, and what the window shows is read through a few const accessors.
//
// Creation: the constructor builds the layout (every component, hidden panels, menus
// bound to handlers); Start() then runs FormCreate. The creator calls Start() after
// construction, so that an error of a start-up step can be reported over a window
// that exists, and the window then opens with what was set up so far.
class TMainForm : public QMainWindow, public TTranslatable {
    Q_OBJECT
public:
    explicit TMainForm(const TProgramPaths& paths, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Runs FormCreate; an error of a start-up step is shown in a message box.
    void Start();

    // --- What the window shows, read-only: for the program's start and the window tests
    const TReaderSettings& ReaderSettings() const { return Settings; }
    const THistoryList& HistoryEntries() const { return History; }
    const TSortedTextList& Bookmarks() const { return BookmarkList; }
    const TSortedTextList& Memos() const { return MemoList; }
    const TTabList& ReadingTabs() const { return Tabs; }
    const TBible& OpenModule() const { return MainBook; }
    const TMultiLanguage& Language() const { return Lang; }
    const std::vector<std::string>& ModuleNames() const { return ModuleList; } // "name $$$ token"
    TPageKind PageKindShown() const { return PageKind; }
    const std::vector<std::string>& PageText() const { return PageLines; }
    const std::string& PagesFolder() const { return UserDataPath; } // where this run's pages are written
    // The verses of the open chapter the page shows, and the verse it was opened at.
    struct TVersesShown {
        int First = 0;
        int Last = 0;
        int Start = 0;
    };
    TVersesShown VersesShown() const { return {PageFirstVerse, PageLastVerse, PageStartVerse}; }
    // The engine reads, or a big results page is still being built and written.
    bool SearchRunning() const { return SearchRun.State != TSearchState::Idle || ResultsWriter.Busy(); }
    const TPrintPreview& PrintPreview() const { return Preview; }

    // --- Who answers the window's dialogs, which importer it runs and which printer it
    // uses: the reader's and the program's own, unless the window tests set their own
    void AnswerDialogs(const TDialogAnswers& answers) { Answers = answers; }
    const TDialogAnswers& DialogAnswers() const { return Answers; }
    void UseImporter(const QString& program, const QStringList& options) {
        ImporterProgram = program;
        ImporterOptions = options;
    }
    // The printer pages are laid out for; the system's default unless set.
    void UsePrinter(std::unique_ptr<QPrinter> printer); // printing.cpp

    // --- Commands, as links and the address field give them (commands.cpp): true when
    // the command was carried out
    bool ProcessCommand(const std::string& command);

    // --- Texts of the page shown
    // A text of the open module (its code page, else DefaultCharset) for a widget.
    QString ModuleText(const std::string& text) const;
    // The module token of commands for the page shown: the open module's short path, and on
    // a parallel page "+" and each other module's.
    std::string ModuleToken() const;

    // --- TTranslatable: components addressed by name for the language files (language.cpp)
    std::string FormName() const override;
    std::vector<std::string> ComponentNames() const override;
    TPropertyKind PropertyKind(const std::string& component, const std::string& property) const override;
    void SetTextProperty(const std::string& component, const std::string& property,
                         const std::string& value) override;
    void SetIntegerProperty(const std::string& component, const std::string& property, int value) override;
    void SetListProperty(const std::string& component, const std::string& property,
                         const std::vector<std::string>& items) override;
    void SetFormCaption(const std::string& caption) override;

private:
    // --- Shared helpers (main_form.cpp)
    // Connects a menu item to its handler; the handler, not the click, sets a check mark.
    // While the print preview is shown, the item runs as PreviewUse says.
    void BindAction(QAction* action, std::function<void()> handler);
    // What a menu item or toolbar button does while the print preview is shown: the
    // preview's own commands and a few of the window's still run, the chapter commands
    // turn its pages, every other command is refused.
    enum class TPreviewUse { Refused, Runs, PreviousPage, NextPage };
    TPreviewUse PreviewUse(const QObject* source) const;
    // Runs the handler of a menu item or toolbar button, or what stands for it in the preview.
    void RunCommand(const QObject* source, const std::function<void()>& handler);
    // Runs a handler; an error it lets out is shown in a message box and goes no further.
    void RunHandler(const std::function<void()>& handler, TResultsWait wait = TResultsWait::IfWritten);
    // The window point 4 pixels below a toolbar button and dx pixels right of its left edge.
    QPoint BelowButton(const QToolButton* button, int dx) const;
    // The code page of the open module's texts, and of any module's.
    int ModuleCharset() const;
    int CharsetOf(const TBible& module) const;
    // The window's caption: the program's title, then the place or page shown (none: empty).
    void SetWindowCaption(const QString& page);

    // --- Engine and language

    // --- Start-up, settings, shut-down (startup_settings.cpp, settings_file.cpp)
    void FormCreate();
    void FormClose();
    void LoadSettings();
    void SaveSettings();
    std::string SettingsFileName() const;
    std::string ListFileName(const std::string& stem) const; // "versaro_history_" ...
    // The files of the configuration folder the program writes: the settings and the lists.
    std::vector<std::string> WrittenFiles() const;
    // Writes a list file at once: the file's entries with this window's changes since it
    // last read or wrote it on top (another window may share it); list then holds what was
    // written. A failure is shown (shut-down tries again).
    using TListMerger = std::vector<std::string> (*)(const TListVersions&);
    void WriteUserList(const std::string& fileName, TSortedTextList& list, TListMerger merge);
    // Under the file's lock: reads it, merges when it changed since ListsOnDisk, writes the
    // result atomically and returns it.
    using TMergeStep = std::function<std::vector<std::string>(const TListVersions&)>;
    std::vector<std::string> MergeAndWriteList(const std::string& fileName,
                                               const std::vector<std::string>& mine, const TMergeStep& merge);
    // Tells the reader once of list files that could not be read, or only in part, and were put aside.
    void ReportBadListFiles();
    struct TFileProblem {
        std::string FileName;
        TReadRefusal Refusal = TReadRefusal::Unreadable;
        std::string Reason; // the system's words
    };
    struct TRepairedList {
        std::string FileName;
        std::size_t Kept = 0; // lines that could be read
    };
    bool IsHeld(const std::string& fileName) const;
    // Shows the settings: the window's font, the viewer's look, the check marks, favourites
    // and the search panel's choices.
    void ShowSettings();
    // The viewer's font, colours and link underlining from the settings (options.cpp).
    void ShowPageLook();

    // --- Language (language.cpp)
    void ApplyLanguage(const std::string& fileName);
    void LanguageItemClick(QAction* item);
    void SetButtonHint(QToolButton* button, QAction* menuItem);
    // Qt's own dialogs in the interface language: the Qt translation the language file
    // names ("QtTranslation = qtbase_ru") replaces the one loaded before.
    void ApplyQtTranslation();

    // --- Main menu and toolbar (menus.cpp, toolbar.cpp): the items of each feature are
    // listed with it below

    // --- Navigation commands (commands.cpp)
    // The full path of name under the program folder, the second folder or the reader's module
    // folder, the first that holds it (and that accept takes, when given), else empty.
    using TFoundCheck = std::function<bool(const std::string& found, const std::string& folder)>;
    std::string ResolveModulePath(const std::string& name, const TFoundCheck& accept = {}) const;
    void BrowserHotSpotClick(const std::string& src, bool& handled);
    void PrevChapterButtonClick();
    void NextChapterButtonClick();
    void UpdateChapterButtons();
    void miGoBackClick();
    void ShowRandomPassage();
    // Tells the reader that a module cannot be opened, and why.
    void ReportBrokenModule(const std::string& module, const std::string& reason);

    // --- Chapter page (chapter_page.cpp)
    // Builds and shows the page; the go command does not call it behind the print preview.
    void ComposeChapterPage(int& book, int& chapter, int& fromVerse, int& toVerse);
    bool FindMemo(int book, int chapter, int verse, int& index) const;

    // --- Viewer (viewer.cpp)

    // --- Module catalogue (module_catalogue.cpp)
    void ScanModules();
    void GoModuleName(const std::string& name);
    void ModuleItemClick(QAction* item);
    void HotItemClick(QAction* item);
    void MainBookChangeModule(TBible& sender);
    void miSecondPathClick();

    // --- Importing the reader's SWORD library (import_dialog.cpp): "Import books..." closes
    // the Other books menu
    void miImportBooksClick();

    // --- Pop-up panels (panels.cpp): one hiding rule for all
    void HidePanels();
    // A panel's button and key toggle it: every panel closes, and true when the command's own
    // panel was the one open, so that the command goes no further.
    bool ToggledShut(bool ownPanelOpen);
    // Opens a panel below a toolbar button, dx pixels right of its left edge (moved left
    // as far as it must to show whole).
    void ShowPanelBelow(QFrame* panel, const QToolButton* button, int dx);
    std::vector<QFrame*> PopupPanels() const; // every pop-up panel built so far
    void AddressPanelExit();

    // --- Address panel (address_panel.cpp)
    void GoButtonClick();
    void FillAddressPickers();
    void GroupComboBoxChange();
    void BookComboBoxChange();
    void ChapterComboBoxChange();
    void ChapterComboBoxKeyPress(char& key);
    void GoEditChange();
    void GoEditKeyPress(char& key);
    void GoEditDblClick();
    void AddressOKButtonClick();

    // --- Reading tabs (tabs.cpp)
    void NewButtonClick();
    void CloseButtonClick();
    void MainTabsChange();
    void miNextWindowClick();
    void miPrevWindowClick();

    // --- History (history.cpp)
    void AddToHistory(const std::string& command);
    // A comment for a history line of a page of the charset's code page, from the text the
    // page showed; and the text a history line's comment shows in the panel.
    std::string HistoryComment(const QString& shown, int charset) const;
    QString HistoryCommentText(const std::string& entry,
                               const std::function<int(const std::string&)>& charsetOf) const;
    void HistoryButtonClick();
    void HistoryLBDblClick();

    // --- Keyboard (keyboard.cpp): the window sees the keys of its controls before they do
    void BuildKeyboard();
    // The window's Ctrl+letters: the key, its handler and the button that stands for it.
    struct TCtrlLetter;
    static std::span<const TCtrlLetter> CtrlLetters();
    void BindCtrlLetterShortcuts();
    // A consumed key or character is set to 0. typed: the text of the key, which a letter
    // that opens the address panel hands on to the address field.
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift, const QString& typed);
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift);
    void FormKeyPress(char& key);
    void BrowserKeyDown(int& key, Qt::KeyboardModifiers shift);
    void BrowserKeyPress(char& key);
    void miOptionsClick(); // F9: the settings menu opens under its title
    void miExitClick();

    // --- Appearance options (options.cpp)
    void miFontConfigClick();
    void miBGConfigClick();
    void miHrefConfigClick();
    void miFoundTextConfigClick();
    void miDialogFontConfigClick();
    void miHrefUnderlineClick();
    void miLargeButtonsClick();
    // The page on screen drawn anew where the reader is: composed again when it is the
    // newest entry's (found words and memos take the options in force), else read in again.
    void ShowPageAgain();
    // The colour dialog preset to initial; initial again when cancelled.
    QColor PickColor(const QColor& initial);
    // Keeps the window large enough for every pop-up panel at the window's font.
    void UpdateMinimumSize();

    // --- The viewer's context menu (context_menu.cpp)
    void BrowserPopupMenuPopup();

    // --- Search panel and results page (search_panel.cpp)
    void SearchButtonClick();
    void FindButtonClick();
    void MainBookVerseFound(TBible& sender, int numVersesFound, int book, int chapter, int verse,
                            std::string_view s);
    void MainBookSearchComplete(TBible& sender);
    void FillSearchRanges();
    // While the engine reads, a command that would load a module or a page is refused with
    // a word in the search panel; true when refused.
    bool RefusedWhileSearching();
    // Closing the window asks a running search to stop; its page is then not built.
    void StopSearchForClose();
    // The panel's option boxes and hit limit as the reader left them, in the settings
    // (search_choices.cpp).
    void ShowSearchChoices();
    // The reader's changes of the option boxes and hit limit go into the settings.
    void BindSearchChoices();
    // MaxCB shows the limit when it has an item for it, else its first item; the settings keep it.
    void ShowHitLimit(int verses);
    int HitLimitShown() const; // in verses, 0 for none
    // The language texts of the results page, in the charset's code page (search_panel.cpp).
    TResultsTexts ResultsTexts(int charset) const;
    // Shows the whole of a big results page in place of its first hits when they are still
    // shown: at once when it is written, or after waiting for it (what the reader does next
    // with a key, a button or a menu item sees the whole page).
    void CompleteResultsPage(TResultsWait wait);

    // --- Bookmarks (bookmarks.cpp); listed in the history panel, described in the memo panel
    void BookmarkButtonClick();
    void miAddBookmarkClick();
    void miAddPassageBookmarkClick();
    void MemoOKButtonClick();
    void HistoryLBKeyDown(int& key, Qt::KeyboardModifiers shift);
    void OpenChosenBookmark();
    void FillBookmarkItems(); // the history panel's list from BookmarkList
    void StoreBookmark();
    // The page's passage: the chapter from PageStartVerse (last 0) or the verses shown.
    void PagePassage(int& firstVerse, int& lastVerse) const;
    // A new bookmark's passage: on a whole-chapter page the chapter from PopupVerse (the
    // verse under the mouse, or the page's start verse), else the verses shown.
    void BookmarkPassage(int& firstVerse, int& lastVerse) const;

    // --- Verse memos (memos.cpp)
    void miMemoClick();
    void miAddMemoClick();
    void StoreMemo();
    // Esc and Cancel in the memo panel: nothing is stored, and what was typed is dropped.
    void MemoCancelButtonClick();
    // The memo panel closes unstored (HidePanels): what was typed waits for its reopening.
    void KeepMemoDraft();
    std::string MemoKey(int verse) const; // "SHORTNAME Gen1:3" of a verse of the open chapter
    // The memo of an entry as the page shows it, in the open module's code page.
    std::string MemoPageText(const std::string& entry) const;

    // --- Cross-references (xrefs.cpp)
    void miXrefClick();
    bool LoadXrefTable();

    // --- Strong's numbers after their words (strongs_toggle.cpp)
    void miStrongsClick();
    // The mouse rests on the page: a word carrying numbers, shown or not, or a number's
    // link tells its entries in brief.
    void BrowserHelpWanted(const QPoint& point, QString& help);
    // Opens the entry of a number clicked on a chapter page beside the chapter: in a tab of its own.
    void OpenStrongsEntry(const std::string& command);
    // Copied verses keep their words' numbers, or not.
    void miCopyStrongsClick();
    // A link of an entry's page ("search kjv G25"): the number's search in that Bible.
    void StrongsSearchLinkClick(const std::string& link);

    // --- Parallel Bibles (parallel_panel.cpp): the modules chosen beside the open Bible
    void miParallelClick();
    void ParallelOKButtonClick();

    // --- Companion pane (companion.cpp): a commentary beside the page, following its chapter
    void miCompanionClick();
    // Shows the page of a "go" command in the pane, opening the pane when it is closed: a
    // commentary's chapter, a dictionary's entry. False when the command shows nothing there.
    bool ShowInCompanion(const std::string& command);

    // --- Favourite modules (favourites.cpp)
    void miHotkeyClick();
    void HotKeyOKButtonClick();
    // The pickers offer the parallel page shown and the parallel favourites by their module
    // token ("kjv+web"); such a favourite opens its modules side by side.
    void OfferParallelFavourites();
    // The module name of a favourite; its menu items show it as typed, "&" included.
    QString FavouriteName(int slot) const;
    void SetFavouriteName(int slot, const QString& name);
    void ShowFavourite(int slot); // its menu items name it

    // --- Copy, save, open, help (copy_save.cpp, help.cpp)
    void CopyButtonClick();
    void miCopyVerseClick();
    void miCopyPassageClick();
    void SaveButtonClick();
    void OpenButtonClick();
    void HelpButtonClick();
    // Verses first to last of the open chapter as one line of text with their reference.
    std::string VersesAsText(int first, int last) const;
    // The same as the clipboard takes it; on a parallel page a line per module, named by it.
    QString CopiedVerses(int first, int last) const;

    // --- Printing and print preview (printing.cpp; the preview itself: print_preview.cpp)
    void PrintButtonClick();
    void PreviewButtonClick();
    TPrintBands PageBands();
    void BrowserPrintHeader(QPainter& canvas, int pageNumber, int pageWidth, int marginHeight);
    void BrowserPrintFooter(QPainter& canvas, int pageNumber, int pageWidth, int marginHeight);
    // Chapter pages go to paper without the space below the last verse and without
    // underlined links; true when the page was prepared and must be restored.
    bool PreparePageForPaper();
    void RestorePageAfterPaper();
    void OpenPreview();
    void ClosePreview();
    // The pages of the viewer's document as the printer lays them out; null when it cannot.
    std::unique_ptr<TPreviewPages> LayOutPreviewPages();
    QPrinter& PagePrinter(); // made when first needed

    // --- Audio (audio.cpp)
    void SoundButtonClick();
    // The full name of the open chapter's recording, or empty.
    std::string FindRecording() const;

protected:
    // Closing runs the shut-down once (main_form.cpp).
    void closeEvent(QCloseEvent* event) override;
    // A new window font re-lays the pop-up panels (options.cpp).
    void changeEvent(QEvent* event) override;

private:
    // --- State of each feature, in the order of the handlers above
    // Shared helpers
    QString PageCaption; // what the caption names after the program's title

    // Engine and language
    TBible MainBook;
    TMultiLanguage Lang;

    // Start-up, settings, shut-down
    std::string UserDataPath; // private folder of this run's pages; empty until made
    std::string PageTemplate;
    TReaderSettings Settings; // shown by the widgets, kept by the settings file
    std::map<std::string, std::vector<std::string>> ListsOnDisk; // each list file as last read or written
    std::vector<TFileProblem> BadListFiles;                      // put aside as ".bad" at start-up
    std::vector<TFileProblem> HeldListFiles;      // unreadable and not put aside: never written
    std::vector<TRepairedList> RepairedListFiles; // put aside as ".bad", their good lines kept
    std::string ExePath;                          // ends in "/"
    std::string ConfigPath;                       // the configuration folder, ends in "/"
    std::string TempPath;                         // ends in "/"
    std::string LoginName;
    std::string HelpFileName = "indexrus.htm";
    QString ApplicationTitle = QStringLiteral("Versaro");
    std::string TemplatePath;                  // ExePath + "templates/default/"
    bool SettingsLoaded = false;               // the settings and lists have been read
    std::vector<TFileProblem> UnreadFiles;     // read at start-up without success: not written over
    std::vector<std::string> ReplacedSettings; // "key = value" of the values that were no numbers
    std::string OpenDirectory;                 // the folder last opened or saved; empty until then

    // Language
    QMenu* miLanguage = nullptr;
    std::unique_ptr<QTranslator> QtTranslator; // installed in the application; null for none

    // Main menu and toolbar
    QMenu* miFile = nullptr;
    QMenu* miActions = nullptr;
    QMenu* miOptions = nullptr;
    QToolBar* MainToolbar = nullptr;

    // Navigation commands
    // The modules beside the open one on a parallel page, in column order; empty: a single module.
    std::vector<std::unique_ptr<TBible>> ParallelBooks;
    std::vector<std::string> ParallelHeadingsShown; // empty: no parallel page shown
    bool ParallelRefitPending = false;
    TPageKind PageKind = TPageKind::Chapter; // what the viewer shows
    QAction* miPrevChapter = nullptr;
    QAction* miNextChapter = nullptr;
    QToolButton* PrevChapterButton = nullptr;
    QToolButton* NextChapterButton = nullptr;

    // Parallel Bibles and Strong's numbers (parallel_panel.cpp, strongs_toggle.cpp)
    QAction* miParallel = nullptr;
    QAction* miStrongs = nullptr;
    QAction* miCopyStrongs = nullptr;
    QFrame* ParallelPanel = nullptr;
    QLabel* ParallelLabel = nullptr;
    std::array<QComboBox*, 3> ParallelCB{};
    QPushButton* ParallelOKButton = nullptr;
    QPushButton* ParallelCancelButton = nullptr;
    std::unique_ptr<TStrongsTips> StrongsTips; // the entries of the words pointed at

    // Chapter page
    std::vector<std::string> PageLines; // the page's text
    int PageFirstVerse = 0;
    int PageLastVerse = 0;
    int PageStartVerse = 0;

    // Viewer
    QSplitter* ViewerSplitter = nullptr; // the page's panel, then the companion pane
    QFrame* MainPanel = nullptr;
    THtmlViewer* Browser = nullptr;

    // Companion pane
    TCompanionPane* Companion = nullptr;
    bool MainBookNumbered = false; // the open module's books are the Bible's: a commentary can follow
    QAction* miCompanion = nullptr;

    // Module catalogue
    std::string UserModulePath;          // the reader's own module folder, ends in "/", or empty for none
    std::vector<std::string> ModuleList; // "name $$$ token" of each module found
    QMenu* miBibleModules = nullptr;
    QMenu* miTextModules = nullptr;
    QAction* miSecondPath = nullptr;

    // Importing the reader's SWORD library
    // The importer and what it is given before every command; an empty program is the
    // versaro-import beside the program, else the one on PATH (UseImporter sets them).
    QString ImporterProgram;
    QStringList ImporterOptions;
    QAction* miImportBooks = nullptr;

    // Address panel
    bool AddressFromPickers = true;
    QAction* miOpenPassage = nullptr;
    QToolButton* GoButton = nullptr;
    QFrame* AddressPanel = nullptr;
    QComboBox* GroupComboBox = nullptr;
    QComboBox* BookComboBox = nullptr;
    QComboBox* ChapterComboBox = nullptr;
    QLineEdit* GoEdit = nullptr;
    QPushButton* AddressOKButton = nullptr;

    // Reading tabs
    TTabList Tabs;
    QTabBar* MainTabs = nullptr;
    QAction* miNewWindow = nullptr;
    QAction* miCloseWindow = nullptr;
    QToolButton* NewButton = nullptr;
    QToolButton* CloseButton = nullptr;

    // History
    THistoryList History;
    TPanelMode HistoryPanelMode = TPanelMode::None;
    bool NewestEntryShown = false; // the page on screen is the newest entry's, not a file a link loaded
    QAction* miHistory = nullptr;
    QToolButton* HistoryButton = nullptr;
    QFrame* HistoryPanel = nullptr; // also lists the bookmarks
    QListWidget* HistoryLB = nullptr;
    QLabel* HistoryPanelLabel = nullptr;

    // Keyboard
    Qt::KeyboardModifiers LastShiftState; // Shift, Ctrl and Alt held after the last key
    QObject* KeyHook = nullptr;           // on the application while the window lives
    QAction* miExit = nullptr;

    // Appearance options
    QAction* miFontConfig = nullptr;
    QAction* miBGConfig = nullptr;
    QAction* miHrefConfig = nullptr;
    QAction* miFoundTextConfig = nullptr;
    QAction* miDialogFontConfig = nullptr;
    QAction* miHrefUnderline = nullptr;
    QAction* miLargeButtons = nullptr;

    // The viewer's context menu
    int PopupVerse = 0;
    int PopupFirstVerse = 0;
    int PopupLastVerse = 0;
    QMenu* BrowserPopupMenu = nullptr;
    QAction* miGoBack = nullptr;
    QAction* miCopySelection = nullptr;
    QAction* miCopyPassage = nullptr;
    QAction* miCopyVerse = nullptr;
    QAction* miAddBookmark = nullptr;
    QAction* miAddMemo = nullptr;
    QAction* miDupXref = nullptr;
    QAction* miDupMemo = nullptr;

    // Search panel and results page
    TSearchRun SearchRun;
    TResultsWriter ResultsWriter; // the whole of a big results page, built and written meanwhile
    // Per option CBAll, CBPhrase, CBParts, CBCase: [0] unchecked text, [1] checked text.
    std::array<std::array<std::string, 2>, 4> SearchOptionTexts;
    QAction* miSearch = nullptr;
    QToolButton* SearchButton = nullptr;
    QFrame* SearchPanel = nullptr;
    QComboBox* SearchCB = nullptr;
    QPushButton* FindButton = nullptr;
    QComboBox* CBList = nullptr;
    QComboBox* MaxCB = nullptr;
    QCheckBox* CBAll = nullptr;
    QCheckBox* CBPhrase = nullptr;
    QCheckBox* CBParts = nullptr;
    QCheckBox* CBCase = nullptr;
    QCheckBox* CBDisplayOptions = nullptr;
    QLabel* SearchLabel = nullptr;

    // Bookmarks
    TSortedTextList BookmarkList;
    bool BookmarkShiftClick = false; // BookmarkButton was last pressed with Shift alone
    QAction* miBookmark = nullptr;
    QAction* miAddPassageBookmark = nullptr;
    QToolButton* BookmarkButton = nullptr;

    // Verse memos
    TSortedTextList MemoList;
    TPanelMode MemoPanelMode = TPanelMode::None;
    QAction* miMemo = nullptr;
    QFrame* MemoPanel = nullptr; // also describes a new bookmark
    QLabel* MemoPanelLabel = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* MemoOKButton = nullptr;
    QPushButton* MemoCancelButton = nullptr;
    TEditorDrafts MemoDrafts; // of memos and bookmark descriptions

    // Cross-references
    TCrossReferences Xrefs;
    bool XrefLoaded = false;
    QAction* miXref = nullptr;

    // Favourite modules
    QMenu* miFavorites = nullptr;
    QAction* miHotKey = nullptr;
    std::array<QAction*, 10> miHot{}; // miHot1 … miHot9, miHot0, in menu order
    QMenu* miDupFavorites = nullptr;
    std::array<QAction*, 10> miDupHot{}; // miDupHot1 … miDupHot9, miDupHot0
    QFrame* HotKeyPanel = nullptr;
    std::array<QComboBox*, 10> HotCB{}; // HotCB1 … HotCB9, HotCB0
    QPushButton* HotKeyOKButton = nullptr;
    QPushButton* HotKeyCancelButton = nullptr;
    QLabel* HotKeyLabel = nullptr;

    // Copy, save, open, help
    QAction* miCopy = nullptr;
    QAction* miSave = nullptr;
    QAction* miOpen = nullptr;
    QToolButton* CopyButton = nullptr;
    QToolButton* OpenButton = nullptr;
    QToolButton* SaveButton = nullptr;
    QToolButton* HelpButton = nullptr;

    // Printing and print preview
    std::unique_ptr<QPrinter> Printer;
    TPrintPreview Preview;
    int PaperPosition = 0; // the viewer's place while its page is on paper
    bool PaperNoUnderline = false;
    QAction* miPrint = nullptr;
    QAction* miPrintPreview = nullptr;
    QToolButton* PrintButton = nullptr;
    QToolButton* PreviewButton = nullptr;

    // Audio
    QAction* miSound = nullptr;
    QToolButton* SoundButton = nullptr;

    // Command kinds (commands.cpp): each tells whether it showed a new page.
    bool RunGoCommand(const std::string& command, int startPosition);
    bool RunFileCommand(const std::string& command, int startPosition);
    bool RunBareFileName(const std::string& command);
    void SetCurrentTabCommand(const std::string& command);

    // Chapter page parts (chapter_page.cpp)
    std::string VersesHtml(const TPassage& passage) const;
    // A verse of the open chapter as its line of the page: anchor, text, and the memo and
    // cross-references shown under it. xrefCursor: where the table's search goes on from.
    std::string VerseHtml(const TPassage& passage, int verse, int& xrefCursor) const;
    std::string VerseBody(const TPassage& passage, int verse,
                          int& xrefCursor) const; // without anchor and line end
    std::string SinglePageText(const TPassage& passage, const std::string& heading) const;
    // The page of a parallel command, in UTF-8: the open module leads, its verses carry the
    // memos and cross-references.
    std::string ParallelPageText(const TPassage& passage, const std::string& heading,
                                 const std::vector<std::string>& columnHeadings) const;
    // The headings of the parallel page's columns that fit them at the page's width: no word
    // split between lines (parallel_headings.cpp).
    std::vector<std::string> FittedParallelHeadings() const;
    std::vector<const TBible*> ParallelModules() const; // the open module, then the others
    void WatchParallelHeadings();
    // Composes the parallel page again when its width asks for other headings.
    void RefitParallelHeadings();
    // Opens the modules a parallel command names after its first; the reader is told of
    // those that cannot be found or are no Bibles, and they are left out (parallel_books.cpp).
    void OpenParallelBooks(const std::vector<std::string>& names);
    // Shows the modules of a parallel token side by side at the chapter being read.
    void GoParallelFavourite(const std::string& token);
    // A link to a place of a Bible while a parallel page is read: the same modules at that
    // place. Any other link, or a place the leading module lacks, is returned as it is.
    std::string PlaceInParallelPage(const std::string& link) const;
    std::string XrefLinks(int record) const; // the links of the verse whose run starts at record
    // On a page of a Strong's entry, the link that finds the number's verses; empty elsewhere
    // and when that Bible is missing (strongs_toggle.cpp).
    std::string StrongsSearchLink(const TPassage& passage) const;
    // The same for a chapter of the module of that folder, its caption in the charset's letters.
    std::string StrongsSearchLinkOf(const std::string& folder, int chapter, int charset) const;
    void SetChapterCaptions(int book, int chapter, int fromVerse, int toVerse);

    // Companion pane (companion.cpp): shown or hidden, at its width, as the settings say; the
    // chapter of the main page shown in it; its texts in the interface language.
    void ShowCompanionState();
    void FitCompanion(); // the pane at its width, the page keeping at least half the window
    void FollowInCompanion();
    void ShowCompanionLanguage();

    // Module catalogue (module_catalogue.cpp): the menus and pickers of the modules found,
    // the check mark on the open one, and loading one of them (false: the reader was told why)
    void FillModuleMenus(const std::vector<TModuleName>& bibles, const std::vector<TModuleName>& books);
    void FillFavouritePickers(const std::vector<TModuleName>& bibles, const std::vector<TModuleName>& books);
    void CheckOpenModule() const;
    bool LoadNamedModule(const std::string& name, const std::string& shortPath);

    // History (history.cpp); back by the menu (rebuildSingle false) and by the keys (true)
    void FillHistoryList();
    void OpenChosenHistoryEntry();
    void GoBackInHistory(bool rebuildSingle);
    // Shows a history entry again where the reader left its page.
    void ReopenHistoryEntry(const std::string& entry);

    // Building the window: each feature builds its own controls in its own file; the
    // helpers are in menus.cpp, toolbar.cpp, panels.cpp and main_form.cpp
    void BuildMenus();
    void BuildFileAndActionMenus();
    void BuildModuleAndOptionMenus();
    void BuildPopupMenu();
    void BuildToolbar();
    void BuildViewer();
    void BuildTabStrip();
    void BuildAddressPanel();
    void BuildSearchPanel();
    void BuildHistoryPanel();
    void BuildMemoPanel();
    void BuildHotKeyPanel();
    void BuildParallelPanel();
    void BuildCompanionPane();
    void BuildPreviewBox();
    void ConnectEngine();
    QAction* MakeAction(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                        void (TMainForm::*handler)());
    QToolButton* MakeButton(const char* name, void (TMainForm::*handler)());
    QFrame* MakePanel(const char* name);
    void RegisterComponent(QObject* component);
    void RegisterComponents(std::initializer_list<QObject*> components);

    // Start-up and shut-down steps (startup_settings.cpp)
    void ResetState();
    void ApplyWindowBounds();
    void MakeUserDataFolder();
    void LoadPageTemplate();
    void BuildLanguageMenu();
    void ChooseStartLanguage();
    void ShowStartPlace();
    void RemoveUserDataFolder();
    QRect ScreenArea() const;

    // Reading and writing the settings file and the list files (settings_file.cpp)
    void ReadSettingsKeys(const TMultiLanguage& settings);
    void ReadUserLists();
    // Puts a list file with damaged lines aside as ".bad" and writes the lines read in its place.
    void RepairListFile(const std::string& fileName, const std::vector<std::string>& lines);
    // Removes the temporary files and lock files that writes killed half-way left.
    void RemoveLeftoverWrites();
    bool WasUnread(const std::string& fileName) const;
    // One message for the settings replaced by defaults and the files not read.
    void ReportLoadProblems();
    void WriteSettingsKeys(TMultiLanguage& settings) const;
    // Runs the writes; when some fail, one question for all of them: try again or go on
    // without those files.
    struct TFileWrite {
        std::string FileName;
        std::function<void()> Write;
    };
    void SaveWithRetry(std::vector<TFileWrite> writes);

    // Language helpers (language.cpp)
    QObject* ComponentByName(const std::string& name) const;
    void CheckLanguageItems(const std::string& fileName);

    std::vector<QObject*> Components; // in the form's component order
    TDialogAnswers Answers;           // empty: the system's dialogs ask the reader
    bool Closing = false;
};

} // namespace versaro
