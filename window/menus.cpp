// The main menu and the viewer's context menu, with their built-in Russian captions,
// short-cuts, check marks and handlers.
#include "window/main_form.h"

#include "platform/html_viewer.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace versaro {

// Creates one menu command: the action belongs to the form, carries the given object name and
// short-cut, is appended to the menu, and is handed to RegisterComponent. A null handler binds
// nothing here, so a caller that must know which item was clicked binds its own closure
// afterwards, as the favourite slots do.
QAction* TMainForm::MakeAction(QMenu* menu, const char* name, const QString& caption,
                               const QKeySequence& shortcut, void (TMainForm::*handler)()) {
    // With the form as parent, the action lives as long as the window does, whichever menu it is
    // added to.
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    menu->addAction(action);
    // The closure calls the member function through the pointer on this form, so every item bound
    // here runs its handler with no arguments.
    if (handler)
        BindAction(action, [this, handler] { (this->*handler)(); });
    RegisterComponent(action);
    return action;
}

// The two builders add their menus to the bar in call order, so this order is the order the reader
// sees. BuildPopupMenu copies captions and a title from these menus, so it needs them built first.
void TMainForm::BuildMenus() {
    BuildFileAndActionMenus();
    BuildModuleAndOptionMenus();
}

// Each call appends a new top-level menu at the right end of the bar. Unlike MakeAction, it does
// not register the menu, so every caller calls RegisterComponent itself.
static QMenu* MakeMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

void TMainForm::BuildFileAndActionMenus() {
    miFile = MakeMenu(menuBar(), "miFile", QStringLiteral("Файл"));
    RegisterComponent(miFile);
    // The File commands pair a plain function key with its Ctrl variant: F11 prints and Ctrl+F11
    // previews, F12 saves and Ctrl+F12 opens.
    miPrint =
        MakeAction(miFile, "miPrint", QStringLiteral("Печать"), Qt::Key_F11, &TMainForm::PrintButtonClick);
    miPrintPreview = MakeAction(miFile, "miPrintPreview", QStringLiteral("Предварительный просмотр"),
                                Qt::CTRL | Qt::Key_F11, &TMainForm::PreviewButtonClick);
    miSave = MakeAction(miFile, "miSave", QStringLiteral("Сохранить как..."), Qt::Key_F12,
                        &TMainForm::SaveButtonClick);
    miOpen = MakeAction(miFile, "miOpen", QStringLiteral("Открыть..."), Qt::CTRL | Qt::Key_F12,
                        &TMainForm::OpenButtonClick);
    miFile->addSeparator();
    miExit =
        MakeAction(miFile, "miExit", QStringLiteral("Выход"), Qt::ALT | Qt::Key_F4, &TMainForm::miExitClick);

    miActions = MakeMenu(menuBar(), "miActions", QStringLiteral("Операции"));
    RegisterComponent(miActions);
    // F2 opens the passage, while Ctrl+F1 and Ctrl+F2 step one chapter back or forward.
    miOpenPassage = MakeAction(miActions, "miOpenPassage", QStringLiteral("Показать отрывок"), Qt::Key_F2,
                               &TMainForm::GoButtonClick);
    miPrevChapter = MakeAction(miActions, "miPrevChapter", QStringLiteral("Предыдущая глава"),
                               Qt::CTRL | Qt::Key_F1, &TMainForm::PrevChapterButtonClick);
    miNextChapter = MakeAction(miActions, "miNextChapter", QStringLiteral("Следующая глава"),
                               Qt::CTRL | Qt::Key_F2, &TMainForm::NextChapterButtonClick);
    miActions->addSeparator();
    miSearch = MakeAction(miActions, "miSearch", QStringLiteral("Поиск..."), Qt::Key_F3,
                          &TMainForm::SearchButtonClick);
    miNewWindow = MakeAction(miActions, "miNewWindow", QStringLiteral("Создать новое окно"), Qt::Key_F4,
                             &TMainForm::NewButtonClick);
    miCloseWindow = MakeAction(miActions, "miCloseWindow", QStringLiteral("Закрыть текущее окно"),
                               Qt::CTRL | Qt::Key_F4, &TMainForm::CloseButtonClick);
    miCopy = MakeAction(miActions, "miCopy", QStringLiteral("Копировать выделенный текст"), Qt::Key_F5,
                        &TMainForm::CopyButtonClick);
    miBookmark = MakeAction(miActions, "miBookmark", QStringLiteral("Закладки..."), Qt::Key_F6,
                            &TMainForm::BookmarkButtonClick);
    miAddPassageBookmark =
        MakeAction(miActions, "miAddPassageBookmark", QStringLiteral("Поставить закладку на отрывок"),
                   Qt::CTRL | Qt::Key_F6, &TMainForm::miAddPassageBookmarkClick);
    miActions->addSeparator();
    miMemo = MakeAction(miActions, "miMemo", QStringLiteral("Заметки к стихам"), Qt::Key_F7,
                        &TMainForm::miMemoClick);
    // Only memos and cross-references are toggles in this menu. Each keeps its own check state,
    // separate from the copies in the viewer's context menu, although both copies call the same
    // handler.
    miMemo->setCheckable(true);
    miXref = MakeAction(miActions, "miXref", QStringLiteral("Параллельные места"), Qt::Key_F8,
                        &TMainForm::miXrefClick);
    miXref->setCheckable(true);
    miHistory = MakeAction(miActions, "miHistory", QStringLiteral("Журнал работы"), Qt::Key_F10,
                           &TMainForm::HistoryButtonClick);
    miActions->addSeparator();
    miSound = MakeAction(miActions, "miSound", QStringLiteral("Прослушать запись (если есть)"),
                         Qt::CTRL | Qt::Key_F10, &TMainForm::SoundButtonClick);
}

void TMainForm::BuildModuleAndOptionMenus() {
    // The module menus are filled by the module scan; empty menus are disabled.
    miBibleModules = MakeMenu(menuBar(), "miBibleModules", QStringLiteral("Библия"));
    RegisterComponent(miBibleModules);
    miTextModules = MakeMenu(menuBar(), "miTextModules", QStringLiteral("Другие книги"));
    RegisterComponent(miTextModules);
    // An empty key sequence gives the item no short-cut.
    miImportBooks = MakeAction(miTextModules, "miImportBooks", QStringLiteral("Импорт книг..."), {},
                               &TMainForm::miImportBooksClick);
    // These three commands start in the Bible menu. When the menu is rebuilt, they are added back
    // after the module items.
    miParallel = MakeAction(miBibleModules, "miParallel", QStringLiteral("Параллельно..."),
                            Qt::CTRL | Qt::Key_F9, &TMainForm::miParallelClick);
    miStrongs = MakeAction(miBibleModules, "miStrongs", QStringLiteral("Номера Стронга"),
                           Qt::CTRL | Qt::Key_F8, &TMainForm::miStrongsClick);
    // Strong's numbers and copying with Strong's numbers are two separate check marks.
    miStrongs->setCheckable(true);
    miCopyStrongs =
        MakeAction(miBibleModules, "miCopyStrongs", QStringLiteral("Копировать с номерами Стронга"), {},
                   &TMainForm::miCopyStrongsClick);
    miCopyStrongs->setCheckable(true);

    miFavorites = MakeMenu(menuBar(), "miFavorites", QStringLiteral("Любимые модули"));
    RegisterComponent(miFavorites);
    miHotKey = MakeAction(miFavorites, "miHotKey", QStringLiteral("Выбрать любимые модули..."), {},
                          &TMainForm::miHotkeyClick);
    miFavorites->addSeparator();
    // Slot 9 is named with a 0 and gets Key_0, so the slots follow the digit row: slot 0 answers
    // Ctrl+1, slot 8 answers Ctrl+9 and slot 9 answers Ctrl+0.
    static const char* const hotNames[10] = {"miHot1", "miHot2", "miHot3", "miHot4", "miHot5",
                                             "miHot6", "miHot7", "miHot8", "miHot9", "miHot0"};
    static const Qt::Key digits[10] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                                       Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0};
    for (int slot = 0; slot < 10; ++slot) {
        // The item starts with an empty caption and no handler. The next lines make it checkable
        // and bind a closure that passes the item itself, so HotItemClick can tell which of the
        // ten slots was chosen.
        QAction* item = MakeAction(miFavorites, hotNames[slot], QString(), Qt::CTRL | digits[slot], nullptr);
        item->setCheckable(true);
        BindAction(item, [this, item] { HotItemClick(item); });
        // miHot keeps the slots in the same order as the names and keys above.
        miHot[slot] = item;
    }

    miOptions = MakeMenu(menuBar(), "miOptions", QStringLiteral("Настройки"));
    RegisterComponent(miOptions);
    // The settings menu's own short-cut F9 has no command behind it.
    miOptions->menuAction()->setShortcut(Qt::Key_F9);
    miFontConfig = MakeAction(miOptions, "miFontConfig", QStringLiteral("Шрифт главного окна"), {},
                              &TMainForm::miFontConfigClick);
    miBGConfig = MakeAction(miOptions, "miBGConfig", QStringLiteral("Цвет фона главного окна"), {},
                            &TMainForm::miBGConfigClick);
    miHrefConfig = MakeAction(miOptions, "miHrefConfig", QStringLiteral("Цвет гиперссылок"), {},
                              &TMainForm::miHrefConfigClick);
    miFoundTextConfig =
        MakeAction(miOptions, "miFoundTextConfig", QStringLiteral("Цвет найденного текста и заметок"), {},
                   &TMainForm::miFoundTextConfigClick);
    miDialogFontConfig = MakeAction(miOptions, "miDialogFontConfig", QStringLiteral("Шрифт диалоговых окон"),
                                    {}, &TMainForm::miDialogFontConfigClick);
    miHrefUnderline = MakeAction(miOptions, "miHrefUnderline", QStringLiteral("Подчеркивать гиперссылки"), {},
                                 &TMainForm::miHrefUnderlineClick);
    // Link underlining is the only option that starts checked. Large buttons starts unchecked.
    miHrefUnderline->setCheckable(true);
    miHrefUnderline->setChecked(true);
    miLargeButtons =
        MakeAction(miOptions, "miLargeButtons", QStringLiteral("Большие кнопки на панели инструментов"), {},
                   &TMainForm::miLargeButtonsClick);
    miLargeButtons->setCheckable(true);
    miOptions->addSeparator();
    miSecondPath = MakeAction(miOptions, "miSecondPath", QStringLiteral("Дополнительный путь к модулям"), {},
                              &TMainForm::miSecondPathClick);

    // Filled at start-up with one item per language file.
    miLanguage = MakeMenu(menuBar(), "miLanguage", QStringLiteral("Do you speak..."));
    RegisterComponent(miLanguage);
}

// Builds the viewer's context menu. It has to run after the main menus, because the duplicate
// items take their captions from miXref, miMemo and miFavorites, and after Browser exists, because
// it hooks the viewer's context-menu request.
void TMainForm::BuildPopupMenu() {
    BrowserPopupMenu = new QMenu(this);
    BrowserPopupMenu->setObjectName(QStringLiteral("BrowserPopupMenu"));
    RegisterComponent(BrowserPopupMenu);
    miGoBack =
        MakeAction(BrowserPopupMenu, "miGoBack", QStringLiteral("Назад"), {}, &TMainForm::miGoBackClick);
    BrowserPopupMenu->addSeparator();
    // This item shares CopyButtonClick with miCopy, so both copy the selection in the same way.
    miCopySelection =
        MakeAction(BrowserPopupMenu, "miCopySelection", QStringLiteral("Копировать выделенный текст"), {},
                   &TMainForm::CopyButtonClick);
    miCopyPassage = MakeAction(BrowserPopupMenu, "miCopyPassage", QStringLiteral("Копировать отрывок"), {},
                               &TMainForm::miCopyPassageClick);
    miCopyVerse = MakeAction(BrowserPopupMenu, "miCopyVerse", QStringLiteral("Копировать стих"), {},
                             &TMainForm::miCopyVerseClick);
    miAddBookmark = MakeAction(BrowserPopupMenu, "miAddBookmark", QStringLiteral("Поставить закладку"), {},
                               &TMainForm::miAddBookmarkClick);
    miAddMemo = MakeAction(BrowserPopupMenu, "miAddMemo", QStringLiteral("Написать заметку"), {},
                           &TMainForm::miAddMemoClick);
    BrowserPopupMenu->addSeparator();
    // The caption is copied once, when the menu is built. The duplicate is a separate checkable
    // action whose handler is the same as miXref's.
    miDupXref = MakeAction(BrowserPopupMenu, "miDupXref", miXref->text(), {}, &TMainForm::miXrefClick);
    miDupXref->setCheckable(true);
    miDupMemo = MakeAction(BrowserPopupMenu, "miDupMemo", miMemo->text(), {}, &TMainForm::miMemoClick);
    miDupMemo->setCheckable(true);
    BrowserPopupMenu->addSeparator();
    // addMenu creates the submenu under BrowserPopupMenu with the favourites menu's current title.
    miDupFavorites = BrowserPopupMenu->addMenu(miFavorites->title());
    miDupFavorites->setObjectName(QStringLiteral("miDupFavorites"));
    RegisterComponent(miDupFavorites);
    static const char* const dupNames[10] = {"miDupHot1", "miDupHot2", "miDupHot3", "miDupHot4", "miDupHot5",
                                             "miDupHot6", "miDupHot7", "miDupHot8", "miDupHot9", "miDupHot0"};
    for (int slot = 0; slot < 10; ++slot) {
        // Unlike the main favourite slots, these copies get no short-cut, so each Ctrl+digit key
        // stays bound to a single action. Their captions start empty, like the main slots'.
        QAction* item = MakeAction(miDupFavorites, dupNames[slot], QString(), {}, nullptr);
        item->setCheckable(true);
        BindAction(item, [this, item] { HotItemClick(item); });
        // miDupHot[slot] stands for the same favourite as miHot[slot], and both call HotItemClick
        // with the item that was clicked.
        miDupHot[slot] = item;
    }

    // With this policy the viewer shows no menu of its own on a right click. It only emits
    // customContextMenuRequested.
    Browser->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Browser, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The popup handler runs through RunHandler before the menu appears, so it can bring the
        // items up to date first.
        RunHandler([this] { BrowserPopupMenuPopup(); });
        // The request point is mapped from the viewport's coordinates to the screen. popup returns
        // at once without waiting for a choice; the chosen item's own handler does the work.
        BrowserPopupMenu->popup(Browser->viewport()->mapToGlobal(at));
    });
}

} // namespace versaro
