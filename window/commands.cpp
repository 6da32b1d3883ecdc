// Navigation commands: "go" and "file" commands and bare file names, the links of a page,
// previous and next chapter, back, a random passage and the history's one writer.
#include "window/main_form.h"

#include "engine/file_names.h"
#include "engine/string_procs.h"
#include "platform/html_viewer.h"
#include "platform/system_services.h"
#include "platform/text_convert.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <random>

namespace versaro {

namespace {

// The busy cursor for the length of one command, however the command ends.
class TBusyCursor {
public:
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// A module token or command with a folder part names a path, not a module folder.
bool HasFolderPart(const std::string& s) {
    return s.find_first_of("/\\:") != std::string::npos;
}

// The next number word of a "go" command, or its default when no word is left.
int NextNumber(std::string& rest, int defaultValue) {
    std::string word;
    CutFirstWord(rest, word);
    word = Trim(word);
    return word.empty() ? defaultValue : StrToInt(word);
}

std::string GoCommand(const std::string& module, std::initializer_list<int> numbers) {
    std::string command = "go " + module;
    for (const int number : numbers)
        command += " " + std::to_string(number);
    return command;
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

QString LanguageMessage(const TMultiLanguage& lang, const char* key, const std::string& value) {
    std::string text = lang.GetValue(key);
    ReplaceText(text, "%s", value, false);
    return AnsiToQ(text);
}

} // namespace

bool TMainForm::ProcessCommand(const std::string& command) {
    if (command.empty())
        return false;
    const TBusyCursor busy;
    const int startPosition = Browser->Position();
    const int previousTag = Browser->Tag;
    Browser->Tag = 0;
    bool shown = false;
    try {
        const std::string verb = FirstWord(command);
        if (verb == "go")
            shown = RunGoCommand(command, startPosition);
        else if (verb == "file")
            shown = RunFileCommand(command, startPosition);
        else
            shown = RunBareFileName(command);
    } catch (...) {
        Browser->Tag = previousTag; // the page shown has not changed
        throw;
    }
    // The page kind keeps describing the page shown when nothing new was shown.
    if (!shown)
        Browser->Tag = previousTag;
    Browser->setFocus();
    return true;
}

bool TMainForm::RunGoCommand(const std::string& command, int startPosition) {
    const std::string previousIni = MainBook.IniFile;
    const int previousBook = MainBook.CurrentBook;
    const int previousChapter = MainBook.CurrentChapter;

    std::string rest = command;
    std::string token;
    CutFirstWord(rest, token); // the verb
    CutFirstWord(rest, token);
    token = Trim(token);
    int book = NextNumber(rest, 1);
    int chapter = NextNumber(rest, 1);
    int fromVerse = NextNumber(rest, 1);
    int toVerse = NextNumber(rest, 0);

    if (!token.empty() && !HasFolderPart(token))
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

    const bool composed = !PreviewShown();
    try {
        ComposeChapterPage(book, chapter, fromVerse, toVerse);
        char numbers[64];
        std::snprintf(numbers, sizeof numbers, " %d %d %d %d $$$", MainBook.CurrentBook,
                      MainBook.CurrentChapter, fromVerse, toVerse);
        const std::string normalised =
            "go " + MainBook.ShortPath + numbers + MainBook.BibleShortName + ", " +
            MainBook.FullReference(MainBook.CurrentBook, MainBook.CurrentChapter, fromVerse, toVerse);
        AddToHistory(normalised);
        SetCurrentTabCommand(normalised);
        if (normalised == LastAddress)
            Browser->SetPosition(startPosition); // the same place again keeps its scroll position
        LastAddress = normalised;
    } catch (const std::exception&) {
        // A page that cannot be composed ends the command silently.
    }
    return composed;
}

bool TMainForm::RunFileCommand(const std::string& command, int startPosition) {
    const std::size_t stars = command.find("***");
    const bool hasModule = stars != std::string::npos;
    if (hasModule) {
        const std::size_t dollars = command.find("$$$", stars);
        const std::string dir = Trim(command.substr(
            stars + 3, dollars == std::string::npos ? std::string::npos : dollars - stars - 3));
        const std::string path = ResolveModulePath(dir + "/versaro.ini");
        if (path != MainBook.IniFile)
            MainBook.LoadIniFile(path);
    }

    std::string rest = command;
    std::string verb;
    CutFirstWord(rest, verb);
    const std::size_t restDollars = rest.find("$$$");
    const std::size_t restStars = rest.find("***");
    const std::size_t end = restDollars < restStars ? restDollars : restStars;
    const std::string fileName = Trim(rest.substr(0, end));

    const std::string diskName = FindFile(fileName);
    if (diskName.empty()) {
        QMessageBox box(QMessageBox::NoIcon, ApplicationTitle,
                        LanguageMessage(Lang, "FileNotFound", fileName), QMessageBox::Ok, this);
        box.exec();
        return false;
    }

    Browser->SetBaseFolder(FolderOf(diskName));
    Browser->SetCharSet(DefaultCharset);
    PageLines = ReadFileLines(diskName);
    if (hasModule) {
        // The found words of a results page.
        for (std::string& line : PageLines) {
            ReplaceText(line, "<*>", "<font color=\"" + SelTextColor + "\">", true);
            ReplaceText(line, "</*>", "</font>", true);
        }
    }
    Browser->LoadLines(PageLines);

    const QString shortName =
        QFile::decodeName(QByteArray::fromStdString(diskName.substr(FolderOf(diskName).size())));
    QString title = Browser->DocumentTitle();
    if (title.isEmpty())
        title = shortName;
    if (MainTabs->currentIndex() >= 0)
        MainTabs->setTabText(MainTabs->currentIndex(), hasModule ? title : shortName);
    setWindowTitle(ApplicationTitle + QStringLiteral(" — ") + title);
    SetCurrentTabCommand(command);
    if (!HistoryList.empty() && HistoryList.back() == command)
        Browser->SetPosition(startPosition);
    AddToHistory(command);
    Browser->Tag = hasModule ? 5 : 1;
    return true;
}

bool TMainForm::RunBareFileName(const std::string& command) {
    // A link inside a page to another file of its folder, perhaps with "#anchor".
    if (HasFolderPart(command))
        return false;
    try {
        if (!Browser->LoadFile(command))
            return false;
    } catch (const std::exception&) {
        return false; // a file that cannot be loaded changes nothing
    }
    Browser->Tag = 1;
    return true;
}

void TMainForm::SetCurrentTabCommand(const std::string& command) {
    const int index = MainTabs->currentIndex();
    if (index >= 0 && index < static_cast<int>(TabCommands.size()))
        TabCommands[index] = command;
}

std::string TMainForm::ResolveModulePath(const std::string& name) const {
    // An empty second folder is no folder: the current directory is not searched for modules,
    // as the module scan does not list it either.
    for (const std::string* root : {&ExePath, &SecondPath}) {
        if (root->empty())
            continue;
        const std::string found = ResolvePathNoCase(*root + name);
        if (IsFile(found))
            return found;
    }
    return {};
}

void TMainForm::BrowserHotSpotClick(const std::string& src, bool& handled) {
    if (StartsWith(src, "go ")) {
        handled = true;
        if (LastShiftState == Qt::ShiftModifier)
            NewButtonClick(); // the link opens in a new tab
        ProcessCommand(src);
    } else if (StartsWith(src, "http://") || StartsWith(src, "https://")) {
        handled = true;
        QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, LanguageMessage(Lang, "GoingOnline", src),
                        QMessageBox::Ok, this);
        box.exec();
        OpenInShell(AnsiToQ(src));
    } else if (StartsWith(src, "mailto:")) {
        handled = true;
        OpenInShell(AnsiToQ(src));
    }
}

void TMainForm::PrevChapterButtonClick() {
    if (PreviewShown()) {
        if (PreviewPage > 0)
            ShowPreviewPage(PreviewPage - 1);
        return;
    }
    if (!PrevChapterButton->isEnabled())
        return;
    const int book = MainBook.CurrentBook;
    if (MainBook.CurrentChapter >= 2)
        ProcessCommand(GoCommand(MainBook.ShortPath, {book, MainBook.CurrentChapter - 1}));
    else if (book > 1 && book - 1 <= MaxBooks)
        ProcessCommand(GoCommand(MainBook.ShortPath, {book - 1, MainBook.ChapterQty[book - 1]}));
}

void TMainForm::NextChapterButtonClick() {
    if (PreviewShown()) {
        if (PreviewPages && PreviewPage < static_cast<int>(PreviewPages->Pages.size()) - 1)
            ShowPreviewPage(PreviewPage + 1);
        return;
    }
    if (!NextChapterButton->isEnabled())
        return;
    const int book = MainBook.CurrentBook;
    if (book >= 1 && book <= MaxBooks && MainBook.CurrentChapter < MainBook.ChapterQty[book])
        ProcessCommand(GoCommand(MainBook.ShortPath, {book, MainBook.CurrentChapter + 1}));
    else if (book < MainBook.BookQty)
        ProcessCommand(GoCommand(MainBook.ShortPath, {book + 1, 1}));
}

void TMainForm::UpdateChapterButtons() {
    const int book = MainBook.CurrentBook;
    const int lastChapter = book >= 1 && book <= MaxBooks ? MainBook.ChapterQty[book] : 0;
    const bool atEnd = book == MainBook.BookQty && MainBook.CurrentChapter == lastChapter;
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
    if (PreviewShown() || MainBook.BookQty < 1)
        return;
    std::mt19937 random(
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    const auto draw = [&random](int last) {
        return std::uniform_int_distribution<int>(1, std::max(last, 1))(random);
    };
    const int book = draw(std::min(MainBook.BookQty, MaxBooks));
    const int chapter = draw(MainBook.ChapterQty[book]);
    const int verses = MainBook.CountVerses(book, chapter);
    const int verse = verses > 0 ? draw(verses) : 1;
    ProcessCommand(GoCommand(MainBook.ShortPath, {book, chapter, verse}));
}

void TMainForm::AddToHistory(const std::string& command) {
    for (auto entry = HistoryList.begin(); entry != HistoryList.end(); ++entry)
        if (TextCollator.Compare(*entry, command) == 0) {
            HistoryList.erase(entry);
            break;
        }
    // Exactly 199: a longer list read from the file only loses its duplicates.
    if (HistoryList.size() == 199)
        HistoryList.erase(HistoryList.begin());
    HistoryList.push_back(command);
}

} // namespace versaro
