// Navigation commands: "go" and "file" commands and bare file names, the links of a page,
// previous and next chapter, back and a random passage.
#include "window/main_form.h"

#include "engine/file_names.h"
#include "engine/nav_command.h"
#include "engine/string_procs.h"
#include "platform/busy_cursor.h"
#include "platform/error_guard.h"
#include "platform/html_viewer.h"
#include "platform/page_charset.h"
#include "platform/system_services.h"
#include "platform/text_convert.h"
#include "window/parallel_page.h"
#include "window/popup_captions.h"
#include "window/strongs_links.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>

namespace versaro {

namespace {

bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

bool IsFile(const std::string& path) {
    std::error_code ignored;
    return !path.empty() && std::filesystem::is_regular_file(path, ignored);
}

// The file on disk that a command names: as written, then without regard to letter case,
// then with the command's ANSI text turned into the file system's encoding.
std::string FindFile(const std::string& name) {
    if (IsFile(name))
        return name;
    const std::string found = ResolvePathNoCase(name);
    if (IsFile(found))
        return found;
    const std::string encoded = ResolvePathNoCase(QFile::encodeName(AnsiToQ(name)).toStdString());
    return IsFile(encoded) ? encoded : std::string();
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The start of a page, where its head declares its character set.
std::string PageStart(const std::vector<std::string>& lines) {
    constexpr std::size_t enough = 64 * 1024;
    std::string start;
    for (std::size_t i = 0; i < lines.size() && start.size() < enough; ++i)
        start += lines[i] + "\r\n";
    return start;
}

// Whether every line of text, the last too, ends in CR LF, and no CR or LF stands alone.
bool EndsEachLineInCrLf(const std::string& text) {
    if (!text.empty() && !text.ends_with("\r\n"))
        return false;
    std::size_t pairs = 0;
    for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at + 2)) {
        if (at + 1 == text.size() || text[at + 1] != '\n')
            return false;
        ++pairs;
    }
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) == pairs;
}

QString LanguageMessage(const TMultiLanguage& lang, const char* key, const std::string& value) {
    std::string text = lang.GetValue(key);
    ReplaceText(text, "%s", value, false);
    return AnsiToQ(text);
}

} // namespace

bool TMainForm::ProcessCommand(const std::string& command) {
    if (command.empty() || RefusedWhileSearching())
        return false;
    const TBusyCursor busy;
    // No position to keep while the viewer is still empty (the place reopened at start-up).
    const int startPosition = Browser->PageText().empty() ? -1 : Browser->Position();
    // Where the reader leaves the page on screen, for the way back to it.
    if (NewestEntryShown && startPosition >= 0)
        History.KeepPosition(startPosition);
    // The page kind changes only where a page is loaded: it always describes the page on
    // screen, whether a command showed one or failed.
    switch (CommandVerb(command)) {
    case TCommandVerb::Go:
        RunGoCommand(command, startPosition);
        break;
    case TCommandVerb::File:
        RunFileCommand(command, startPosition);
        break;
    case TCommandVerb::Other:
        RunBareFileName(command);
        break;
    }
    Browser->setFocus();
    return true;
}

bool TMainForm::RunGoCommand(const std::string& command, int startPosition) {
    const std::string previousIni = MainBook.IniFile;
    const int previousBook = MainBook.CurrentBook;
    const int previousChapter = MainBook.CurrentChapter;

    const TGoCommand go = TGoCommand::Parse(command);
    const std::vector<std::string> names = ParallelModuleNames(go.Module);
    std::string token = names.size() > 1 ? names.front() : go.Module;
    int book = go.Book();
    int chapter = go.Chapter();
    int fromVerse = go.FromVerse();
    int toVerse = go.ToVerse();

    if (!token.empty() && !IsModulePath(token))
        token = ResolveModulePath(token + "/versaro.ini");
    if (token != MainBook.IniFile) {
        try {
            MainBook.LoadIniFile(token);
        } catch (const std::exception&) {
            // An unknown or unreadable module falls back to the previous one without a
            // message; with no previous module the error goes to the caller.
            MainBook.LoadIniFile(previousIni);
            book = previousBook;
            chapter = previousChapter;
        }
    }

    OpenParallelBooks(names);
    // Behind the print preview the module opens and the place is recorded, but no page is
    // composed: the preview shows the pages laid out when it opened.
    const bool composed = !Preview.Shown();
    try {
        if (composed)
            ComposeChapterPage(book, chapter, fromVerse, toVerse);
        const std::string comment =
            MainBook.BibleShortName + ", " +
            MainBook.FullReference(MainBook.CurrentBook, MainBook.CurrentChapter, fromVerse, toVerse);
        const std::string normalised =
            GoNormalised(ModuleToken(), MainBook.CurrentBook, MainBook.CurrentChapter, fromVerse, toVerse,
                         HistoryComment(PageTextToQ(comment, ModuleCharset()), ModuleCharset()));
        AddToHistory(normalised);
        SetCurrentTabCommand(normalised);
        // The same place shown again keeps the reader's scroll position, unless the command
        // itself asks for a verse (a reference typed again after scrolling away).
        const bool verseAsked = command != normalised && toVerse == 0 && fromVerse > 1;
        if (normalised == Settings.LastAddress && startPosition >= 0 && !verseAsked)
            Browser->SetPosition(startPosition);
        Settings.LastAddress = normalised;
    } catch (const std::exception& error) {
        // A page that cannot be composed ends the command. A module newly opened that
        // cannot show one is broken: the reader stays in the module he had, and is told.
        if (MainBook.IniFile != previousIni && !previousIni.empty()) {
            const std::string broken = MainBook.IniFile;
            MainBook.LoadIniFile(previousIni);
            MainBook.CurrentBook = previousBook;
            MainBook.CurrentChapter = previousChapter;
            ReportBrokenModule(broken, error.what());
        }
        return false;
    }
    return composed;
}

void TMainForm::ReportBrokenModule(const std::string& module, const std::string& reason) {
    ShowError(this, LanguageMessage(Lang, "ModuleNotOpened", module) + QStringLiteral("\n") +
                        QString::fromLocal8Bit(reason));
}

bool TMainForm::RunFileCommand(const std::string& command, int startPosition) {
    const TFileCommand file = TFileCommand::Parse(command);
    const bool hasModule = file.HasModule;
    if (hasModule) {
        const std::string path = ResolveModulePath(file.Module + "/versaro.ini");
        if (path != MainBook.IniFile)
            MainBook.LoadIniFile(path);
    }
    const std::string& fileName = file.Path;

    // A results page still being written is opened whole.
    const bool written =
        !SearchRun.WrittenPage.FileName.empty() && SearchRun.WrittenPage.FileName == fileName;
    if (!written)
        CompleteResultsPage(TResultsWait::Whole);
    const std::string diskName = written ? fileName : FindFile(fileName);
    if (diskName.empty()) {
        QMessageBox box(QMessageBox::NoIcon, ApplicationTitle,
                        LanguageMessage(Lang, "FileNotFound", fileName), QMessageBox::Ok, this);
        box.exec();
        return false;
    }

    Browser->SetBaseFolder(FolderOf(diskName));
    // A results page just written is shown from memory, as the file holds it.
    std::string bytes;
    if (written)
        bytes = std::move(SearchRun.WrittenPage.Bytes);
    else
        ReadWholeFile(diskName, bytes);
    SearchRun.WrittenPage = {};
    if (hasModule)
        ColourFoundForms(bytes, Settings.SelTextColor); // the found words of a results page
    PageLines = SplitLines(bytes);
    // A module's page is written in the module's code page; any other page in the one it
    // declares, else in the default one.
    const int charset = hasModule ? ModuleCharset() : DeclaredCharset(PageStart(PageLines));
    Browser->SetCharSet(charset != -1 ? charset : Settings.DefaultCharset);
    // The viewer is given the lines each ended by CR LF: a page written so (a results page)
    // is given as it is, without joining its lines again.
    if (EndsEachLineInCrLf(bytes))
        Browser->LoadText(std::move(bytes));
    else
        Browser->LoadLines(PageLines);
    PageKind = hasModule ? TPageKind::ModuleFile : TPageKind::File;

    const QString shortName =
        QFile::decodeName(QByteArray::fromStdString(diskName.substr(FolderOf(diskName).size())));
    QString title = Browser->DocumentTitle();
    if (title.isEmpty())
        title = shortName;
    if (MainTabs->currentIndex() >= 0)
        MainTabs->setTabText(MainTabs->currentIndex(), AsTyped(hasModule ? title : shortName));
    SetWindowCaption(title);
    SetCurrentTabCommand(command);
    if (!History.Empty() && History.FromNewest(0) == command && startPosition >= 0)
        Browser->SetPosition(startPosition);
    AddToHistory(command);
    return true;
}

bool TMainForm::RunBareFileName(const std::string& command) {
    // A link inside a page to another file of its folder, perhaps with "#anchor".
    if (IsModulePath(command))
        return false;
    try {
        if (!Browser->LoadFile(command))
            return false;
    } catch (const std::exception&) {
        return false; // a file that cannot be loaded changes nothing
    }
    PageKind = TPageKind::File;
    NewestEntryShown = false;
    return true;
}

void TMainForm::SetCurrentTabCommand(const std::string& command) {
    const int index = MainTabs->currentIndex();
    if (Tabs.Has(index))
        Tabs[index].Command = command;
}

std::string TMainForm::ResolveModulePath(const std::string& name, const TFoundCheck& accept) const {
    // An empty second folder is no folder: the current directory is not searched for modules,
    // as the module scan does not list it either.
    for (const std::string* root : {&ExePath, &Settings.SecondPath, &UserModulePath}) {
        if (root->empty())
            continue;
        const std::string found = ResolvePathNoCase(*root + name);
        if (IsFile(found) && (!accept || accept(found, *root)))
            return found;
    }
    return {};
}

void TMainForm::BrowserHotSpotClick(const std::string& src, bool& handled) {
    if (StartsWith(src, "go ")) {
        handled = true;
        // The keys held at the click itself: a Shift let go inside a menu leaves no key
        // event behind, so the last one the window saw may be stale.
        const Qt::KeyboardModifiers held = QGuiApplication::keyboardModifiers() &
                                           (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        // A number after a word opens its entry beside the chapter.
        if (held != Qt::ShiftModifier && PageKind == TPageKind::Chapter && Settings.ShowStrongs &&
            IsStrongsEntryLink(src, {})) {
            OpenStrongsEntry(src);
            return;
        }
        if (held == Qt::ShiftModifier)
            NewButtonClick(); // the link opens in a new tab
        ProcessCommand(src);
    } else if (src.starts_with(SearchLinkVerb)) {
        handled = true;
        StrongsSearchLinkClick(src);
    } else if (StartsWith(src, "http://") || StartsWith(src, "https://")) {
        handled = true;
        QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, LanguageMessage(Lang, "GoingOnline", src),
                        QMessageBox::Ok, this);
        box.exec();
        OpenInShell(AnsiToQ(src));
    } else if (StartsWith(src, "mailto:")) {
        handled = true;
        OpenInShell(AnsiToQ(src));
    } else if (!StartsWith(src, "#") && src.find(':') == std::string::npos) {
        // The viewer opens a page of its folder itself: the history's newest page is left.
        NewestEntryShown = false;
    }
}

void TMainForm::PrevChapterButtonClick() {
    if (!PrevChapterButton->isEnabled())
        return;
    const int book = MainBook.CurrentBook;
    if (MainBook.CurrentChapter >= 2)
        ProcessCommand(GoChapter(ModuleToken(), book, MainBook.CurrentChapter - 1));
    else if (book > 1 && book - 1 <= MaxBooks)
        ProcessCommand(GoChapter(ModuleToken(), book - 1, MainBook.ChapterQty[book - 1]));
}

void TMainForm::NextChapterButtonClick() {
    if (!NextChapterButton->isEnabled())
        return;
    const int book = MainBook.CurrentBook;
    if (book >= 1 && book <= MaxBooks && MainBook.CurrentChapter < MainBook.ChapterQty[book])
        ProcessCommand(GoChapter(ModuleToken(), book, MainBook.CurrentChapter + 1));
    else if (book < MainBook.BooksDescribed())
        ProcessCommand(GoChapter(ModuleToken(), book + 1, 1));
}

void TMainForm::UpdateChapterButtons() {
    const int book = MainBook.CurrentBook;
    const int lastChapter = book >= 1 && book <= MaxBooks ? MainBook.ChapterQty[book] : 0;
    const bool atEnd = book == MainBook.BooksDescribed() && MainBook.CurrentChapter == lastChapter;
    const bool atStart = book == 1 && MainBook.CurrentChapter == 1;
    const std::pair<QToolButton*, QAction*> buttons[] = {{NextChapterButton, miNextChapter},
                                                         {PrevChapterButton, miPrevChapter}};
    const bool enabled[] = {!atEnd, !atStart};
    for (int i = 0; i < 2; ++i) {
        auto [button, item] = buttons[i];
        button->setEnabled(enabled[i]);
        if (!enabled[i])
            button->setToolTip(QString());
        else if (button->toolTip().isEmpty())
            SetButtonHint(button, item); // a button enabled again gets its hint back
    }
}

void TMainForm::miGoBackClick() {
    GoBackInHistory(false);
}

void TMainForm::ShowRandomPassage() {
    if (MainBook.BooksDescribed() < 1)
        return;
    std::mt19937 random(
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    const auto draw = [&random](int last) {
        return std::uniform_int_distribution<int>(1, std::max(last, 1))(random);
    };
    const int book = draw(std::min(MainBook.BooksDescribed(), MaxBooks));
    const int chapter = draw(MainBook.ChapterQty[book]);
    const int verses = MainBook.CountVerses(book, chapter);
    const int verse = verses > 0 ? draw(verses) : 1;
    ProcessCommand(GoVerse(ModuleToken(), book, chapter, verse));
}

} // namespace versaro
