// The settings file (keys prefixed by the login name) and the user's list files: read
// once at start-up, written once at shut-down.
#include "window/main_form.h"

#include "engine/file_names.h"
#include "engine/string_procs.h"
#include "lang/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/error_guard.h"
#include "platform/html_viewer.h"
#include "platform/text_convert.h"

#include <QAction>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <filesystem>

namespace versaro {

namespace {

// Window bounds are kept relative to the screen: horizontal values per 25600 of its
// width, vertical ones per 218400 of its height.
constexpr long long HorizontalScale = 25600;
constexpr long long VerticalScale = 218400;

int ToStored(int pixels, int screenSize, long long scale) {
    return screenSize > 0 ? static_cast<int>(pixels * scale / screenSize) : 0;
}

int ToPixels(int stored, int screenSize, long long scale) {
    return static_cast<int>(stored * static_cast<long long>(screenSize) / scale);
}

QColor ToQColor(TColor colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

TColor FromQColor(const QColor& colour) {
    return static_cast<TColor>(colour.red()) | static_cast<TColor>(colour.green()) << 8 |
           static_cast<TColor>(colour.blue()) << 16;
}

const char* const HotKeys[10] = {".HotAddress1", ".HotAddress2", ".HotAddress3", ".HotAddress4",
                                 ".HotAddress5", ".HotAddress6", ".HotAddress7", ".HotAddress8",
                                 ".HotAddress9", ".HotAddress0"};

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

} // namespace

std::string TMainForm::SettingsFileName() const {
    return ConfigPath + "versaro.ini";
}

std::string TMainForm::ListFileName(const std::string& stem) const {
    return ConfigPath + stem + SafeFileName(LoginName) + ".ini";
}

void TMainForm::LoadSettings() {
    TMultiLanguage settings;
    settings.LoadIniFile(SettingsFileName());
    ReadSettingsKeys(settings);
    ReadUserLists();
}

void TMainForm::ReadSettingsKeys(const TMultiLanguage& settings) {
    const auto text = [&](const char* key, const std::string& fallback) {
        return settings.GetValueDef(LoginName + key, fallback);
    };
    const auto number = [&](const char* key, const char* fallback) { return StrToInt(text(key, fallback)); };

    const QRect screen = ScreenArea();
    const int width = ToPixels(number(".MainFormWidth", "0"), screen.width(), HorizontalScale);
    const int height = ToPixels(number(".MainFormHeight", "0"), screen.height(), VerticalScale);
    const int left = ToPixels(number(".MainFormLeft", "0"), screen.width(), HorizontalScale);
    const int top = ToPixels(number(".MainFormTop", "0"), screen.height(), VerticalScale);
    SavedWindowBounds = QRect(left, top, width, height);
    SavedMaximized = text(".MainFormMaximized", "0") == "1";

    QFont windowFont(AnsiToQ(text(".MainFormFontName", "Arial")));
    MainFormFontCharset = number(".MainFormFontCharset", "204");
    windowFont.setPointSize(std::max(1, number(".MainFormFontSize", "9")));
    setFont(windowFont);

    Browser->DefFontName = AnsiToQ(text(".DefFontName", "Times New Roman"));
    Browser->DefFontSize = number(".DefFontSize", "12");
    Browser->DefFontColor = ToQColor(HtmlToColor(text(".DefFontColor", "#000000")));
    DefaultCharset = number(".Charset", "204");
    Browser->DefBackground = ToQColor(HtmlToColor(text(".DefBackground", "#DEEFF7")));
    Browser->DefHotSpotColor = ToQColor(HtmlToColor(text(".DefHotSpotColor", "#0000FF")));
    LastLanguageFile = text(".LastLanguageFile", "");
    LastAddress = text(".LastAddress", "");
    SecondPath = text(".SecondPath", "");
    for (int slot = 0; slot < 10; ++slot)
        miHot[slot]->setText(AnsiToQ(text(HotKeys[slot], "")));
    for (int slot = 0; slot < 10; ++slot)
        miDupHot[slot]->setText(miHot[slot]->text());
    SaveDirectory = text(".SaveDirectory", QToAnsi(QDir::homePath()) + "/");
    SelTextColor = text(".SelTextColor", "#FF0000");
    PrintFootNote = text(".PrintFootNote", "1") == "1";
    const bool underline = text(".HrefUnderline", "1") == "1";
    miHrefUnderline->setChecked(underline);
    Browser->NoLinkUnderline = !underline;
    if (text(".LargeToolbarButtons", "1") == "1")
        miLargeButtonsClick();
    Browser->ApplyDefaults();
}

void TMainForm::ReadUserLists() {
    const std::string bookmarks = ListFileName("versaro_bookmarks_");
    const std::string memos = ListFileName("versaro_memos_");
    const std::string history = ListFileName("versaro_history_");
    if (std::filesystem::exists(bookmarks))
        BookmarkList.Assign(ReadFileLines(bookmarks));
    if (std::filesystem::exists(memos))
        MemoList.Assign(ReadFileLines(memos));
    if (std::filesystem::exists(history))
        HistoryList = ReadFileLines(history);
}

void TMainForm::SaveSettings() {
    SaveWithRetry(SettingsFileName(), [this] {
        // Read again, so that other users' lines and unknown lines survive.
        TMultiLanguage settings;
        settings.LoadIniFile(SettingsFileName());
        WriteSettingsKeys(settings);
        settings.SaveIniFile();
    });

    // Search-result pages do not outlive the run.
    for (auto entry = HistoryList.end(); entry != HistoryList.begin();) {
        --entry;
        if (entry->rfind("file", 0) == 0 && entry->find("***") != std::string::npos)
            entry = HistoryList.erase(entry);
    }
    const std::pair<std::string, const std::vector<std::string>*> lists[] = {
        {ListFileName("versaro_history_"), &HistoryList},
        {ListFileName("versaro_bookmarks_"), &BookmarkList.Lines()},
        {ListFileName("versaro_memos_"), &MemoList.Lines()}};
    for (const auto& [fileName, lines] : lists)
        SaveWithRetry(fileName, [&fileName, lines] { WriteFileAtomically(fileName, JoinLines(*lines)); });
}

void TMainForm::WriteSettingsKeys(TMultiLanguage& settings) const {
    const auto set = [&](const char* key, const std::string& value) {
        settings.SetValue(LoginName + key, value);
    };
    const auto setNumber = [&](const char* key, int value) { set(key, std::to_string(value)); };
    if (isMaximized()) {
        // The bounds keys keep the normal size of an earlier run.
        set(".MainFormMaximized", "1");
    } else {
        const QRect screen = ScreenArea();
        setNumber(".MainFormWidth", ToStored(width(), screen.width(), HorizontalScale));
        setNumber(".MainFormHeight", ToStored(height(), screen.height(), VerticalScale));
        setNumber(".MainFormLeft", ToStored(x(), screen.width(), HorizontalScale));
        setNumber(".MainFormTop", ToStored(y(), screen.height(), VerticalScale));
        set(".MainFormMaximized", "0");
    }
    set(".DefFontName", QToAnsi(Browser->DefFontName));
    setNumber(".DefFontSize", Browser->DefFontSize);
    set(".DefFontColor", ColorToHtml(FromQColor(Browser->DefFontColor)));
    setNumber(".Charset", DefaultCharset);
    set(".DefBackground", ColorToHtml(FromQColor(Browser->DefBackground)));
    set(".DefHotSpotColor", ColorToHtml(FromQColor(Browser->DefHotSpotColor)));
    set(".SelTextColor", SelTextColor);
    for (int slot = 0; slot < 10; ++slot)
        set(HotKeys[slot], QToAnsi(miHot[slot]->text()));
    set(".HrefUnderline", miHrefUnderline->isChecked() ? "1" : "0");
    set(".LargeToolbarButtons", miLargeButtons->isChecked() ? "1" : "0");
    set(".LastAddress", LastAddress);
    set(".LastLanguageFile", LastLanguageFile);
    set(".SecondPath", SecondPath);
    set(".MainFormFontName", QToAnsi(font().family()));
    setNumber(".MainFormFontSize", font().pointSize());
    setNumber(".MainFormFontCharset", std::clamp(MainFormFontCharset, 0, 255));
    set(".SaveDirectory", SaveDirectory);
}

void TMainForm::SaveWithRetry(const std::string& fileName, const std::function<void()>& write) {
    for (;;) {
        try {
            write();
            return;
        } catch (...) {
            // Memos and bookmarks must not be lost silently: the user decides.
            const QString text = QFile::decodeName(QByteArray::fromStdString(fileName)) +
                                 QStringLiteral("\n\n") + CurrentErrorMessage();
            if (!AskRetryOrDiscard(this, ApplicationTitle, text))
                return;
        }
    }
}

} // namespace versaro
