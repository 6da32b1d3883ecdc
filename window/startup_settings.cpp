// Start-up and shut-down of the window: the shared state, the window's bounds, the
// private folder of this run, the page template, the language menu and the first page.
#include "window/main_form.h"

#include "engine/file_names.h"
#include "engine/string_procs.h"
#include "platform/system_services.h"
#include "platform/text_convert.h"
#include "platform/toolbar_icons.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScreen>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace versaro {

namespace {

// Used when the program folder holds no "text.htm".
std::string BuiltInTemplate() {
    std::string text = "<h1>%HEAD%</h1>\r\n\r\n<font size=+1>\r\n%TEXT%\r\n</font>\r\n\r\n";
    for (int i = 0; i < 30; ++i)
        text += "<BR>";
    return text;
}

// Puts path after the first attribute="..." or, when no quoted one exists, after the first attribute=.
void InsertTemplatePath(std::string& page, const std::string& attribute, const std::string& path) {
    if (!ReplaceText(page, attribute + "\"", attribute + "\"" + path, false))
        ReplaceText(page, attribute, attribute + path, false);
}

} // namespace

void TMainForm::FormCreate() {
    Lang = TMultiLanguage();
    Preview.SetZoomCursor(ZoomCursor());
    Settings.LastAddress.clear();
    Settings.LastLanguageFile.clear();
    Settings.SecondPath.clear();
    HelpFileName = "indexrus.htm";
    ResetState();
    SettingsLoaded = false;
    LoadSettings();
    ApplyWindowBounds();
    TemplatePath = ExePath + "templates/default/";
    MakeUserDataFolder();
    LoadPageTemplate();
    BuildLanguageMenu();
    ChooseStartLanguage();
    ReportLoadProblems();
    ScanModules();
    ShowStartPlace();
    ReportBadListFiles();
}

void TMainForm::ResetState() {
    SearchRun = {};
    PageLines.clear();
    ModuleList.clear();
    Tabs.Reset();
    MemoList.Clear();
    BookmarkList.Clear();
    History.Clear();
    Settings.ShowXrefs = false;
    XrefLoaded = false;
    Settings.ShowMemos = false;
    AddressFromPickers = true;
    Preview.ResetZoom();
}

QRect TMainForm::ScreenArea() const {
    const QScreen* shown = screen();
    return shown != nullptr ? shown->availableGeometry() : QRect(0, 0, 1024, 768);
}

void TMainForm::ApplyWindowBounds() {
    const QRect area = ScreenArea();
    const TWindowBounds saved = BoundsOnScreen(Settings.Bounds, area.width(), area.height());
    if (saved.Width != 0) {
        // Bounds saved on a larger screen, or edited by hand, still fit on this one.
        const int width = std::min(std::max(saved.Width, minimumSizeHint().width()), area.width());
        const int height = std::min(std::max(saved.Height, minimumSizeHint().height()), area.height());
        resize(width, height);
        move(std::max(std::min(saved.Left, area.right() + 1 - width), area.left()),
             std::max(std::min(saved.Top, area.bottom() + 1 - height), area.top()));
        if (Settings.Maximized)
            setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    // Centred, so that it comes back there when the user restores it.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TMainForm::MakeUserDataFolder() {
    UserDataPath = MakePrivateTempFolder(TempPath);
    if (UserDataPath.empty())
        throw std::runtime_error("Cannot create a private folder in " + TempPath);
}

void TMainForm::LoadPageTemplate() {
    const std::string file = TemplatePath + "text.htm";
    PageTemplate = std::filesystem::is_regular_file(file) ? ReadTextFile(file) : BuiltInTemplate();
    InsertTemplatePath(PageTemplate, "background=", TemplatePath);
    InsertTemplatePath(PageTemplate, "src=", TemplatePath);
}

void TMainForm::BuildLanguageMenu() {
    const QDir folder(QFile::decodeName(QByteArray::fromStdString(ExePath)));
    const QStringList files = folder.entryList({QStringLiteral("*.lng")}, QDir::Files, QDir::Unsorted);
    for (const QString& file : files) {
        auto* item = new QAction(AnsiToQ(Capitalise(QToAnsi(file.chopped(4)))), this);
        item->setCheckable(true);
        BindAction(item, [this, item] { LanguageItemClick(item); });
        miLanguage->addAction(item);
    }
}

void TMainForm::ChooseStartLanguage() {
    const QList<QAction*> items = miLanguage->actions();
    if (!Settings.LastLanguageFile.empty()) {
        ApplyLanguage(Settings.LastLanguageFile);
        return;
    }
    for (const QAction* item : items)
        if (item->text() == QStringLiteral("Russian")) {
            ApplyLanguage("Russian.lng");
            return;
        }
    if (!items.isEmpty())
        LanguageItemClick(items.last());
}

void TMainForm::ShowStartPlace() {
    if (!Settings.LastAddress.empty()) {
        ProcessCommand(Settings.LastAddress);
        return;
    }
    GoModuleName(QToAnsi(FavouriteName(0)));
    HelpButtonClick();
}

void TMainForm::FormClose() {
    RemoveUserDataFolder();
    SaveSettings();
}

void TMainForm::RemoveUserDataFolder() {
    // Only a folder made by this run's start-up; sub-folders are not entered.
    if (UserDataPath.empty())
        return;
    RemoveFolderFiles(UserDataPath); // a folder left non-empty stays; nothing more is done
}

} // namespace versaro
