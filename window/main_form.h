#pragma once

#include "engine/bible.h"
#include "lang/multi_language.h"
#include "lang/translatable.h"
#include "window/sorted_text_list.h"

#include <QCursor>
#include <QMainWindow>
#include <QPicture>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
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
class QPushButton;
class QScrollArea;
class QTabBar;
class QToolBar;
class QToolButton;

namespace versaro {

class THtmlViewer;
class TPaintBox;
struct TPassage;

// The folders and the user the window works with; app/main.cpp passes the real ones,
// tests their own.
struct TProgramPaths {
    std::string ExePath;        // program folder: language files, templates, help, modules
    std::string ConfigPath;     // settings file and the user's list files
    std::string TempPath;       // base of the private UserDataPath
    std::string LoginName;      // key prefix of the settings
    std::string UserModulePath; // the reader's own modules, after the second folder; may be missing
};

// The print preview's page store: one recorded drawing per page and the printer's geometry.
struct TPreviewPages {
    std::vector<QPicture> Pages;
    int PpiX = 0;
    int PpiY = 0;
    int PageWidth = 0; // physical page, printer pixels
    int PageHeight = 0;
    int OffsetX = 0; // printable area from the page's left and top edges
    int OffsetY = 0;
};

// The reader's one window. Handlers keep the names of the events they serve; each
// feature's handlers live in their own source file.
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

    // --- Shared helpers (main_form.cpp)
    // Connects a menu item to its handler; the handler, not the click, sets a check mark.
    void BindAction(QAction* action, std::function<void()> handler);
    // The window point 4 pixels below a toolbar button and dx pixels right of its left edge.
    QPoint BelowButton(const QToolButton* button, int dx) const;
    // A text of the open module (its code page, else DefaultCharset) for a widget.
    QString ModuleText(const std::string& text) const;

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

    // --- Start-up, settings, shut-down (startup_settings.cpp)
    void FormCreate();
    void FormClose();
    void LoadSettings();
    void SaveSettings();
    std::string SettingsFileName() const;
    std::string ListFileName(const std::string& stem) const; // "versaro_history_" ...

    // --- Language (language.cpp)
    void ApplyLanguage(const std::string& fileName);
    void LanguageItemClick(QAction* item);
    void SetButtonHint(QToolButton* button, QAction* menuItem);

    // --- Navigation commands (commands.cpp)
    bool ProcessCommand(const std::string& command);
    std::string ResolveModulePath(const std::string& name) const;
    void BrowserHotSpotClick(const std::string& src, bool& handled);
    void PrevChapterButtonClick();
    void NextChapterButtonClick();
    void UpdateChapterButtons();
    void miGoBackClick();
    void ShowRandomPassage();
    void AddToHistory(const std::string& command);

    // --- Chapter page (chapter_page.cpp)
    void ComposeChapterPage(int& book, int& chapter, int& fromVerse, int& toVerse);
    bool FindMemo(int book, int chapter, int verse, int& index) const;
    bool FindXref(int canonBook, int canonChapter, int canonVerse, int& index) const;

    // --- Module catalogue (module_catalogue.cpp)
    void ScanModules();
    void GoModuleName(const std::string& name);
    void ModuleItemClick(QAction* item);
    void HotItemClick(QAction* item);
    void MainBookChangeModule(TBible& sender);
    void miSecondPathClick();
    // The folder dialog of miSecondPathClick, PickFolder when empty; tests answer it themselves.
    std::function<QString(QWidget* parent, const QString& title, const QString& prompt,
                          const QString& initial)>
        AskFolder;

    // --- Pop-up panels and the address panel (address_panel.cpp)
    void HidePanels();
    void AddressPanelExit();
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

    // --- Keyboard (keyboard.cpp): a key or character set to 0 has been consumed
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift);
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift);
    void FormKeyPress(char& key);
    void BrowserKeyDown(int& key, Qt::KeyboardModifiers shift);
    void BrowserKeyPress(char& key);
    void miExitClick();

    // --- Appearance options (options.cpp)
    void miFontConfigClick();
    void miBGConfigClick();
    void miHrefConfigClick();
    void miFoundTextConfigClick();
    void miDialogFontConfigClick();
    void miHrefUnderlineClick();
    void miLargeButtonsClick();

    // --- The viewer's context menu (context_menu.cpp)
    void BrowserPopupMenuPopup();

    // --- Search panel and results page (search_panel.cpp)
    void SearchButtonClick();
    void FindButtonClick();
    void MainBookVerseFound(TBible& sender, int numVersesFound, int book, int chapter, int verse,
                            const std::string& s);
    void MainBookSearchComplete(TBible& sender);
    void FillSearchRanges();

    // --- History (history.cpp)
    void HistoryButtonClick();
    void HistoryLBDblClick();

    // --- Bookmarks (bookmarks.cpp)
    void BookmarkButtonClick();
    void miAddBookmarkClick();
    void miAddPassageBookmarkClick();
    void MemoOKButtonClick();
    void HistoryLBKeyDown(int& key, Qt::KeyboardModifiers shift);

    // --- Verse memos (memos.cpp)
    void miMemoClick();
    void miAddMemoClick();

    // --- Cross-references (xrefs.cpp)
    void miXrefClick();
    bool LoadXrefTable();

    // --- Favourite modules (favourites.cpp)
    void miHotkeyClick();
    void HotKeyOKButtonClick();

    // --- Copy, save, open, help (copy_save.cpp, help.cpp)
    void CopyButtonClick();
    void miCopyVerseClick();
    void miCopyPassageClick();
    void SaveButtonClick();
    void OpenButtonClick();
    void HelpButtonClick();

    // --- Printing and print preview (printing.cpp)
    void PrintButtonClick();
    void PreviewButtonClick();
    void PreviewBoxResize();
    void ShowPreviewPage(int n);
    void PB1Paint(QPainter& painter);
    void PB1MouseDown(Qt::MouseButtons buttons, int x, int y);
    void BrowserPrintHeader(QPainter& canvas, int pageNumber, int pageWidth, int marginHeight);
    void BrowserPrintFooter(QPainter& canvas, int pageNumber, int pageWidth, int marginHeight);
    bool PreviewShown() const; // PreviewBox is visible

    // --- Audio (audio.cpp)
    void SoundButtonClick();

    // --- Engine and language
    TBible MainBook;
    TMultiLanguage Lang;

    // --- Folders, user and the page template
    std::string ExePath;    // ends in "/"
    std::string ConfigPath; // the "Windows folder", ends in "/"
    std::string TempPath;   // ends in "/"
    std::string LoginName;
    std::string TemplatePath; // ExePath + "templates/default/"
    std::string UserDataPath; // private folder of this run's pages; empty until made
    std::string SecondPath;
    std::string UserModulePath; // ends in "/", or empty for none
    std::string PageTemplate;

    // --- Settings in the window's state
    std::string LastAddress;
    std::string LastLanguageFile;
    std::string HelpFileName = "indexrus.htm";
    std::string SelTextColor = "#FF0000";
    int DefaultCharset = 204;
    bool PrintFootNote = true;
    std::string SaveDirectory;     // initial folder of the save dialog
    std::string OpenDirectory;     // initial folder of the open dialog; empty until used
    int MainFormFontCharset = 204; // the window's own font: name and size are in font()
    QRect SavedWindowBounds;       // from the settings; width 0 means none
    bool SavedMaximized = false;
    QString ApplicationTitle = QStringLiteral("Versaro");
    QCursor ZoomCursor; // the print preview's cursor

    // --- Page shown (chapter page variables, page text)
    std::vector<std::string> PageLines;
    int PageFirstVerse = 0;
    int PageLastVerse = 0;
    int PageStartVerse = 0;

    // --- Tabs
    std::vector<std::string> TabCommands{""};
    std::vector<std::string> TabScrollPositions{"0"};
    int ShownTabIndex = 0;

    // --- Lists: history, bookmarks, memos, modules, search results
    TTextCollator TextCollator; // the locale comparison of entries without regard to case
    std::vector<std::string> HistoryList;
    TSortedTextList BookmarkList;
    TSortedTextList MemoList;
    std::vector<std::string> ModuleList;
    std::vector<std::string> SearchResults;

    // --- Display toggles and cross-reference table
    bool ShowMemos = false;
    bool ShowXrefs = false;
    bool XrefLoaded = false;
    int XrefCount = 0;
    std::vector<std::array<std::uint8_t, 6>> XrefTable; // record n at index n - 1

    // --- Context menu, keys, search, address panel
    int PopupVerse = 0;
    int PopupFirstVerse = 0;
    int PopupLastVerse = 0;
    Qt::KeyboardModifiers LastShiftState;
    bool Searching = false;
    bool AddressFromPickers = true;
    std::string SavedSearchLabel;
    // Per option CBAll, CBPhrase, CBParts, CBCase: [0] unchecked text, [1] checked text.
    std::array<std::array<std::string, 2>, 4> SearchOptionTexts;

    // --- Print preview state
    std::unique_ptr<TPreviewPages> PreviewPages;
    int PreviewPage = 0;
    double PreviewZoom = 1.0;
    int PreviewZoomMode = 2;
    QString SavedPrevChapterHint;
    QString SavedNextChapterHint;

    // --- Main menu: File, Actions
    QMenu* miFile = nullptr;
    QAction* miPrint = nullptr;
    QAction* miPrintPreview = nullptr;
    QAction* miSave = nullptr;
    QAction* miOpen = nullptr;
    QAction* miExit = nullptr;
    QMenu* miActions = nullptr;
    QAction* miOpenPassage = nullptr;
    QAction* miPrevChapter = nullptr;
    QAction* miNextChapter = nullptr;
    QAction* miSearch = nullptr;
    QAction* miNewWindow = nullptr;
    QAction* miCloseWindow = nullptr;
    QAction* miCopy = nullptr;
    QAction* miBookmark = nullptr;
    QAction* miAddPassageBookmark = nullptr;
    QAction* miMemo = nullptr;
    QAction* miXref = nullptr;
    QAction* miHistory = nullptr;
    QAction* miSound = nullptr;

    // --- Main menu: modules, favourites, options, language
    QMenu* miBibleModules = nullptr;
    QMenu* miTextModules = nullptr;
    QMenu* miFavorites = nullptr;
    QAction* miHotKey = nullptr;
    std::array<QAction*, 10> miHot{}; // miHot1 … miHot9, miHot0, in menu order
    QMenu* miOptions = nullptr;
    QAction* miFontConfig = nullptr;
    QAction* miBGConfig = nullptr;
    QAction* miHrefConfig = nullptr;
    QAction* miFoundTextConfig = nullptr;
    QAction* miDialogFontConfig = nullptr;
    QAction* miHrefUnderline = nullptr;
    QAction* miLargeButtons = nullptr;
    QAction* miSecondPath = nullptr;
    QMenu* miLanguage = nullptr;

    // --- The viewer's context menu
    QMenu* BrowserPopupMenu = nullptr;
    QAction* miGoBack = nullptr;
    QAction* miCopySelection = nullptr;
    QAction* miCopyPassage = nullptr;
    QAction* miCopyVerse = nullptr;
    QAction* miAddBookmark = nullptr;
    QAction* miAddMemo = nullptr;
    QAction* miDupXref = nullptr;
    QAction* miDupMemo = nullptr;
    QMenu* miDupFavorites = nullptr;
    std::array<QAction*, 10> miDupHot{}; // miDupHot1 … miDupHot9, miDupHot0

    // --- Toolbar
    QToolBar* MainToolbar = nullptr;
    QToolButton* PrevChapterButton = nullptr;
    QToolButton* GoButton = nullptr;
    QToolButton* NextChapterButton = nullptr;
    QToolButton* SearchButton = nullptr;
    QToolButton* CopyButton = nullptr;
    QToolButton* BookmarkButton = nullptr;
    QToolButton* HistoryButton = nullptr;
    QToolButton* NewButton = nullptr;
    QToolButton* CloseButton = nullptr;
    QToolButton* OpenButton = nullptr;
    QToolButton* SaveButton = nullptr;
    QToolButton* PrintButton = nullptr;
    QToolButton* PreviewButton = nullptr;
    QToolButton* HelpButton = nullptr;
    QToolButton* SoundButton = nullptr;

    // --- Viewer, tab strip, print preview box
    QFrame* MainPanel = nullptr;
    THtmlViewer* Browser = nullptr;
    QTabBar* MainTabs = nullptr;
    QScrollArea* PreviewBox = nullptr;
    QWidget* ContainPanel = nullptr;
    QWidget* PagePanel = nullptr;
    TPaintBox* PB1 = nullptr;

    // --- Address panel
    QFrame* AddressPanel = nullptr;
    QComboBox* GroupComboBox = nullptr;
    QComboBox* BookComboBox = nullptr;
    QComboBox* ChapterComboBox = nullptr;
    QLineEdit* GoEdit = nullptr;
    QPushButton* AddressOKButton = nullptr;

    // --- Search panel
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

    // --- History and bookmark list panel (Tag 4 history, 2 bookmarks)
    QFrame* HistoryPanel = nullptr;
    QListWidget* HistoryLB = nullptr;
    QLabel* HistoryPanelLabel = nullptr;
    int HistoryPanelTag = 0;

    // --- Memo and bookmark editor panel (Tag 2 bookmark, 3 memo)
    QFrame* MemoPanel = nullptr;
    QLabel* MemoPanelLabel = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* MemoOKButton = nullptr;
    QPushButton* MemoCancelButton = nullptr;
    int MemoPanelTag = 0;

    // --- Favourites panel
    QFrame* HotKeyPanel = nullptr;
    std::array<QComboBox*, 10> HotCB{}; // HotCB1 … HotCB9, HotCB0
    QPushButton* HotKeyOKButton = nullptr;
    QPushButton* HotKeyCancelButton = nullptr;
    QLabel* HotKeyLabel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Command kinds (commands.cpp): each tells whether it showed a new page.
    bool RunGoCommand(const std::string& command, int startPosition);
    bool RunFileCommand(const std::string& command, int startPosition);
    bool RunBareFileName(const std::string& command);
    void SetCurrentTabCommand(const std::string& command);

    // Chapter page parts (chapter_page.cpp)
    std::string VersesHtml(const TPassage& passage) const;
    std::string XrefLinks(int& cursor) const; // the links of the verse of record cursor
    void SetChapterCaptions(int book, int chapter, int fromVerse, int toVerse);

    // History (history.cpp); back by the menu (rebuildSingle false) and by the keys (true)
    void FillHistoryList();
    void OpenChosenHistoryEntry();
    void GoBackInHistory(bool rebuildSingle);

    // Layout (layout_*.cpp)
    void BuildMenus();
    void BuildFileAndActionMenus();
    void BuildModuleAndOptionMenus();
    void BuildPopupMenu();
    void BuildToolbar();
    void BuildViewerAndTabs();
    void BuildAddressPanel();
    void BuildSearchPanel();
    void BuildHistoryPanel();
    void BuildMemoPanel();
    void BuildHotKeyPanel();
    void BuildPreviewBox();
    void ConnectEngine();
    QAction* MakeAction(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                        void (TMainForm::*handler)());
    QToolButton* MakeButton(const char* name, void (TMainForm::*handler)());
    QFrame* MakePanel(const char* name, int width, int height);
    void RegisterComponent(QObject* component);

    // Start-up steps (startup_settings.cpp)
    void ResetState();
    void ApplyWindowBounds();
    void MakeUserDataFolder();
    void LoadPageTemplate();
    void BuildLanguageMenu();
    void ChooseStartLanguage();
    void ShowStartPlace();
    void ReadSettingsKeys(const TMultiLanguage& settings);
    void ReadUserLists();
    void WriteSettingsKeys(TMultiLanguage& settings) const;
    void RemoveUserDataFolder();
    // Runs a write; a failure asks the user to try again or to go on without the file.
    void SaveWithRetry(const std::string& fileName, const std::function<void()>& write);
    QRect ScreenArea() const;

    // Language helpers (language.cpp)
    QObject* ComponentByName(const std::string& name) const;
    void CheckLanguageItems(const std::string& fileName);

    std::vector<QObject*> Components; // in the form's component order
    bool Closing = false;
};

} // namespace versaro
