// The module catalogue: the modules under the program folder, the second folder and the
// reader's own module folder, the Bible and Other books menus, the favourite pickers, and
// switching modules by name.
#include "window/main_form.h"

#include "engine/bible_numbering.h"
#include "engine/file_names.h"
#include "engine/nav_command.h"
#include "engine/string_procs.h"
#include "platform/dialogs.h"
#include "platform/text_convert.h"
#include "window/companion_pane.h"
#include "window/parallel_page.h"
#include "window/popup_captions.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace versaro {

// A module name found by a scan: the caption the menus show (decoded with the module's
// code page) and the name the window compares by, that caption in the ANSI code page.
struct TModuleName {
    QString Caption;
    std::string Name;
};

namespace {

// Names in ascending order of the locale comparison without regard to case; a name
// equal to one present is not added again.
void AddName(std::vector<TModuleName>& names, const TTextCollator& collator, TModuleName name) {
    const auto at =
        std::lower_bound(names.begin(), names.end(), name, [&](const TModuleName& a, const TModuleName& b) {
            return collator.Compare(a.Name, b.Name) < 0;
        });
    if (at == names.end() || collator.Compare(at->Name, name.Name) != 0)
        names.insert(at, std::move(name));
}

// The immediate sub-folders of root, sorted by name so that a scan finds the same
// modules in the same order on every run.
std::vector<std::string> SubFolders(const std::string& root) {
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator entry(root, error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        std::error_code ignored; // an entry that cannot be examined is no module
        if (entry->is_directory(ignored))
            names.push_back(entry->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The module's display name as a widget shows it.
QString DisplayName(const TBible& module, int defaultCharset) {
    return CharsetToQ(module.BibleName,
                      module.DesiredFontCharset != -1 ? module.DesiredFontCharset : defaultCharset);
}

// The module name an item stands for: the name kept with a module menu item (its bytes)
// or with a favourite (its text).
std::string ItemModuleName(const QAction* item) {
    const QVariant name = item->data();
    if (name.typeId() == QMetaType::QString)
        return QToAnsi(name.toString());
    return name.toByteArray().toStdString();
}

void CheckModuleItem(const QMenu* menu, const std::string& name) {
    bool found = false;
    for (QAction* item : menu->actions()) {
        if (!item->isCheckable() || !item->data().isValid())
            continue; // not a module's item
        const bool mark = !found && ItemModuleName(item) == name;
        item->setChecked(mark);
        found = found || mark;
    }
}

// A module the menus can offer: its descriptor describes books, and the first of them is
// there to be read.
bool ModuleReadable(const TBible& module) {
    if (module.BooksDescribed() < 1 || module.PathName[1].empty())
        return false;
    std::error_code error;
    return fs::is_regular_file(ResolvePathNoCase(module.ModulePath + module.PathName[1]), error);
}

} // namespace

// The menu items of the modules found, one per name; an empty menu is disabled. The
// Other books menu ends with "Import books...", so it is never empty.
void TMainForm::FillModuleMenus(const std::vector<TModuleName>& bibles,
                                const std::vector<TModuleName>& books) {
    miBibleModules->clear();
    miTextModules->clear();
    for (QMenu* menu : {miBibleModules, miTextModules}) {
        const bool filled =
            !(menu == miBibleModules ? bibles : books).empty() || (menu == miTextModules && miImportBooks);
        menu->setEnabled(filled);
        menu->menuAction()->setEnabled(filled);
    }
    miDupMemo->setText(miMemo->text());
    miDupXref->setText(miXref->text());
    miDupFavorites->setTitle(miFavorites->title());
    for (QMenu* menu : {miBibleModules, miTextModules})
        for (const TModuleName& name : menu == miBibleModules ? bibles : books) {
            QAction* item = menu->addAction(AsTyped(name.Caption));
            item->setCheckable(true);
            item->setData(QByteArray::fromStdString(name.Name));
            BindAction(item, [this, item] { ModuleItemClick(item); });
        }
    if (miImportBooks) {
        if (!books.empty()) {
            miTextModules->addSeparator();
            miTextModules->addAction(miCompanion);
        }
        miTextModules->addAction(miImportBooks); // the window owns it: clear() keeps it
    }
    if (!bibles.empty()) {
        miBibleModules->addSeparator();
        miBibleModules->addAction(miParallel);
        miBibleModules->addAction(miStrongs);
        miBibleModules->addAction(miCopyStrongs);
    }
}

// Every picker lists the Bibles, then the other books; a favourite without a module
// takes the first of them.
void TMainForm::FillFavouritePickers(const std::vector<TModuleName>& bibles,
                                     const std::vector<TModuleName>& books) {
    for (QComboBox* picker : HotCB) {
        picker->clear();
        for (const auto* names : {&bibles, &books})
            for (const TModuleName& name : *names)
                picker->addItem(name.Caption);
    }
    for (int slot = 0; slot < 10; ++slot)
        if (FavouriteName(slot).isEmpty() && HotCB[slot]->count() > 0)
            SetFavouriteName(slot, HotCB[slot]->itemText(0));
}

// Puts the check mark on the items of the open module.
void TMainForm::CheckOpenModule() const {
    const std::string name = QToAnsi(ModuleText(MainBook.BibleName));
    for (const QMenu* menu : {miBibleModules, miTextModules, miFavorites, miDupFavorites})
        CheckModuleItem(menu, name);
}

// Loads a module of the catalogue into the main engine; on failure the engine keeps
// the module it had, and the reader is told what is wrong.
bool TMainForm::LoadNamedModule(const std::string& name, const std::string& shortPath) {
    TBible& engine = MainBook;
    const std::string previous = engine.IniFile;
    try {
        engine.LoadIniFile(ResolveModulePath(shortPath + "/versaro.ini"));
        return true;
    } catch (const std::exception& error) {
        ReportBrokenModule(name, error.what());
        // A descriptor that failed half-way has emptied the engine's tables: the
        // module it had is read again.
        try {
            if (!previous.empty())
                engine.LoadIniFile(previous);
        } catch (const std::exception&) {
            // Gone as well: the engine is left as it is.
        }
        return false;
    }
}

void TMainForm::ScanModules() {
    std::vector<TModuleName> bibles;
    std::vector<TModuleName> books;
    std::vector<TModuleName> commentaries;           // the books in the Bible's numbering
    std::map<std::string, std::string> folderOfName; // of each commentary
    // A scan engine of its own: the main engine and its module change are not touched.
    TBible scan;
    const TTextCollator collator;
    ModuleList.clear();
    for (const std::string& root : {ExePath, Settings.SecondPath, UserModulePath}) {
        // No second folder chosen: the folder the program happened to be started in is
        // no module folder.
        if (root.empty())
            continue;
        for (const std::string& folder : SubFolders(root)) {
            const std::string descriptor = ResolvePathNoCase(root + folder + "/versaro.ini");
            std::error_code error;
            if (!fs::is_regular_file(descriptor, error))
                continue;
            try {
                scan.LoadIniFile(descriptor);
            } catch (const std::exception&) {
                continue; // a descriptor that cannot be read leaves its folder out
            }
            if (!ModuleReadable(scan))
                continue; // nor is a module copied half-way offered
            TModuleName name{DisplayName(scan, Settings.DefaultCharset), {}};
            name.Name = QToAnsi(name.Caption);
            ModuleList.push_back(name.Name + " $$$ " + scan.ShortPath);
            if (!scan.Bible && !folderOfName.contains(name.Name) &&
                DescriptorFollowsBibleNumbering(descriptor)) {
                folderOfName[name.Name] = scan.ShortPath;
                AddName(commentaries, collator, name);
            }
            AddName(scan.Bible ? bibles : books, collator, std::move(name));
        }
    }
    FillModuleMenus(bibles, books);
    FillFavouritePickers(bibles, books);
    std::vector<TCompanionPane::TCommentary> chooser;
    for (const TModuleName& name : commentaries)
        chooser.push_back({name.Caption, folderOfName[name.Name]});
    Companion->SetCommentaries(chooser, Settings.CompanionModule);
    // The rebuilt menus show the open module's mark again.
    if (!MainBook.IniFile.empty())
        CheckOpenModule();
}

void TMainForm::GoModuleName(const std::string& name) {
    if (ModuleList.empty() || RefusedWhileSearching())
        return;
    const std::string prefix = name + " $$$";
    const auto entry = std::find_if(ModuleList.begin(), ModuleList.end(), [&](const std::string& e) {
        return e.compare(0, prefix.size(), prefix) == 0;
    });
    if (entry == ModuleList.end()) {
        if (ParallelModuleNames(name).size() > 1)
            GoParallelFavourite(name); // a favourite of modules side by side
        return;
    }

    // The place now read, in the canonical numbering.
    const bool wasBible = MainBook.Bible;
    const int canonicalBookRead = MainBookNumbered ? CanonicalBookOf(MainBook, MainBook.CurrentBook) : 0;
    const int chapterRead = MainBook.CurrentChapter;
    int canonBook = 1, canonChapter = 1, canonVerse = 1, canonEnd = 0;
    MainBook.ToCanonical(MainBook.CurrentBook, MainBook.CurrentChapter, PageStartVerse, canonBook,
                         canonChapter, canonVerse);
    const int endVerse = PageLastVerse - PageFirstVerse + 1 < MainBook.VerseCount ? PageLastVerse : 0;
    if (endVerse > 0) {
        int book = 1, chapter = 1;
        MainBook.ToCanonical(MainBook.CurrentBook, MainBook.CurrentChapter, endVerse, book, chapter,
                             canonEnd);
    }

    if (!LoadNamedModule(name, entry->substr(std::min(entry->size(), prefix.size() + 1))))
        return; // the reader stays where he was

    if (wasBible && MainBook.Bible) {
        int book = 1, chapter = 1, verse = 1, newEnd = 0;
        MainBook.FromCanonical(canonBook, canonChapter, canonVerse, book, chapter, verse);
        if (canonEnd > 0) {
            int endBook = 1, endChapter = 1;
            MainBook.FromCanonical(canonBook, canonChapter, canonEnd, endBook, endChapter, newEnd);
        }
        try {
            ProcessCommand(GoRange(MainBook.ShortPath, book, chapter, verse, newEnd));
        } catch (const std::exception&) {
            // The reader stays where he was.
        }
    } else if (const int book = MainBookNumbered ? BookAtCanonical(MainBook, canonicalBookRead) : 0;
               book > 0) {
        // A commentary opens at the chapter being read, and a Bible at the chapter a
        // commentary was open at.
        ProcessCommand(
            GoChapter(MainBook.ShortPath, book, std::clamp(chapterRead, 1, MainBook.ChapterQty[book])));
    } else {
        // Another kind of book opens at its beginning.
        ProcessCommand(GoVerse(MainBook.ShortPath, 1, 1, 0));
    }
}

void TMainForm::ModuleItemClick(QAction* item) {
    if (ModuleList.empty())
        return;
    // A menu click reports no key event of its own: the keys held now count too.
    const Qt::KeyboardModifiers keys =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (((LastShiftState | QGuiApplication::keyboardModifiers()) & keys) == Qt::ShiftModifier)
        NewButtonClick();
    GoModuleName(ItemModuleName(item));
}

void TMainForm::HotItemClick(QAction* item) {
    GoModuleName(ItemModuleName(item));
}

void TMainForm::MainBookChangeModule(TBible&) {
    miParallel->setEnabled(MainBook.Bible); // the other modules follow a Bible's numbering
    MainBookNumbered = MainBook.Bible || DescriptorFollowsBibleNumbering(MainBook.IniFile);
    FillAddressPickers();
    FillSearchRanges();
    CheckOpenModule();
}

void TMainForm::miSecondPathClick() {
    const QString initial = QFile::decodeName(QByteArray::fromStdString(Settings.SecondPath));
    const QString chosen = Answers.Folder
                               ? Answers.Folder(this, ApplicationTitle, miSecondPath->text(), initial)
                               : PickFolder(this, ApplicationTitle, miSecondPath->text(), initial);
    if (chosen.isEmpty())
        return;
    Settings.SecondPath = QFile::encodeName(chosen).toStdString();
    if (Settings.SecondPath.back() != '/')
        Settings.SecondPath += '/';
    ScanModules();
}

} // namespace versaro
