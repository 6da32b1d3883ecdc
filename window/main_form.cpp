// The window's construction: the layout is built, every menu item and button is bound
// to its handler, and the engine's events reach the window.
#include "window/main_form.h"

#include "platform/error_guard.h"
#include "platform/html_viewer.h"
#include "platform/text_convert.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QMenu>
#include <QPrinter>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace versaro {

TMainForm::TMainForm(const TProgramPaths& paths, QWidget* parent)
    : QMainWindow(parent), ExePath(paths.ExePath), ConfigPath(paths.ConfigPath), TempPath(paths.TempPath),
      LoginName(paths.LoginName), UserModulePath(paths.UserModulePath) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(ApplicationTitle);
    move(50, 43);
    resize(722, 522);
    QFont designFont(QStringLiteral("Arial"));
    designFont.setPixelSize(12);
    setFont(designFont);

    BuildMenus();
    BuildToolbar();
    BuildViewer();
    BuildTabStrip();
    BuildPopupMenu();
    BuildAddressPanel();
    BuildSearchPanel();
    BuildHistoryPanel();
    BuildMemoPanel();
    BuildHotKeyPanel();
    BuildParallelPanel();
    BuildCompanionPane();
    BuildPreviewBox();
    BuildKeyboard();
    ConnectEngine();
    UpdateMinimumSize();
}

TMainForm::~TMainForm() {
    // The key hook reaches the window's members: it goes before they do; so does the thread
    // writing a results page, which posts to the window.
    delete KeyHook;
    ResultsWriter.Finish();
}

void TMainForm::Start() {
    // The window opens with what the steps before a failing one set up.
    if (const auto message = RunGuarded([this] { FormCreate(); }))
        ShowError(this, *message);
}

void TMainForm::BindAction(QAction* action, std::function<void()> handler) {
    connect(action, &QAction::triggered, this, [this, action, handler = std::move(handler)] {
        // Qt has already flipped a checkable item; the handler decides the mark itself.
        if (action->isCheckable())
            action->setChecked(!action->isChecked());
        RunCommand(action, handler);
    });
}

TMainForm::TPreviewUse TMainForm::PreviewUse(const QObject* source) const {
    if (source == PrevChapterButton || source == miPrevChapter)
        return TPreviewUse::PreviousPage;
    if (source == NextChapterButton || source == miNextChapter)
        return TPreviewUse::NextPage;
    // Printing and closing the preview, the settings menu (of its items only large
    // buttons runs), leaving the program, and a language: chosen in the preview, it is
    // recorded and applied at the next choice.
    const QObject* const running[] = {PrintButton, miPrint,        PreviewButton,          miPrintPreview,
                                      miExit,      miLargeButtons, miOptions->menuAction()};
    if (std::find(std::begin(running), std::end(running), source) != std::end(running))
        return TPreviewUse::Runs;
    const auto* action = qobject_cast<const QAction*>(source);
    if (action != nullptr && action->associatedObjects().contains(miLanguage))
        return TPreviewUse::Runs;
    return TPreviewUse::Refused;
}

void TMainForm::RunCommand(const QObject* source, const std::function<void()>& handler) {
    // While the preview is shown, almost every command waits: it is refused here, once
    // for all menu items and buttons.
    if (!Preview.Shown()) {
        RunHandler(handler, TResultsWait::Whole);
        return;
    }
    switch (PreviewUse(source)) {
    case TPreviewUse::Runs:
        RunHandler(handler, TResultsWait::Whole);
        break;
    case TPreviewUse::PreviousPage:
        Preview.ShowPreviousPage();
        break;
    case TPreviewUse::NextPage:
        Preview.ShowNextPage();
        break;
    case TPreviewUse::Refused:
        break;
    }
}

void TMainForm::RunHandler(const std::function<void()>& handler, TResultsWait wait) {
    // No error may cross a frame of Qt's event delivery: it is shown here and goes no further.
    if (const auto message = RunGuarded([this, &handler, wait] {
            CompleteResultsPage(wait);
            handler();
        }))
        ShowError(this, *message);
}

QPoint TMainForm::BelowButton(const QToolButton* button, int dx) const {
    return button->mapTo(this, QPoint(dx, button->height() + 4));
}

QString TMainForm::ModuleText(const std::string& text) const {
    return CharsetToQ(text, ModuleCharset());
}

int TMainForm::ModuleCharset() const {
    return CharsetOf(MainBook);
}

int TMainForm::CharsetOf(const TBible& module) const {
    return module.DesiredFontCharset != -1 ? module.DesiredFontCharset : Settings.DefaultCharset;
}

void TMainForm::SetWindowCaption(const QString& page) {
    PageCaption = page;
    setWindowTitle(page.isEmpty() ? ApplicationTitle : ApplicationTitle + QStringLiteral(" — ") + page);
}

void TMainForm::RegisterComponent(QObject* component) {
    Components.push_back(component);
}

void TMainForm::RegisterComponents(std::initializer_list<QObject*> components) {
    Components.insert(Components.end(), components);
}

void TMainForm::ConnectEngine() {
    MainBook.Filtered = true;
    // The engine's events run inside a handler of the window: an error they raise goes
    // back to that handler.
    MainBook.OnVerseFound = [this](TBible& sender, int found, int book, int chapter, int verse,
                                   std::string_view s) {
        MainBookVerseFound(sender, found, book, chapter, verse, s);
    };
    MainBook.OnSearchComplete = [this](TBible& sender) { MainBookSearchComplete(sender); };
    MainBook.KeepSearchUnits = false; // the page of hits is all the window keeps of a search
    MainBook.OnChangeModule = [this](TBible& sender) { MainBookChangeModule(sender); };
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!Closing) {
        Closing = true;
        StopSearchForClose();
        ResultsWriter.Finish(); // its file goes with the folder of pages
        // The window closes whatever its shut-down met.
        if (const auto message = RunGuarded([this] { FormClose(); }))
            ShowError(this, *message);
    }
    event->accept();
}

} // namespace versaro
