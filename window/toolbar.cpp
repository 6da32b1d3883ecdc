// The toolbar: fifteen picture buttons in a fixed order with separators between groups.
#include "window/main_form.h"

#include "platform/toolbar_icons.h"

#include <QToolBar>
#include <QToolButton>

namespace versaro {

// Builds one button whose object name also picks its icon through ToolbarIcon; each click runs the
// member handler on this through RunCommand, which is also given the button. The button is
// appended to MainToolbar, so the order of calls fixes the order on the toolbar.
QToolButton* TMainForm::MakeButton(const char* name, void (TMainForm::*handler)()) {
    auto* button = new QToolButton(MainToolbar);
    const QString objectName = QString::fromLatin1(name);
    button->setObjectName(objectName);
    button->setIcon(ToolbarIcon(objectName));
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(27, 26);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this,
            [this, button, handler] { RunCommand(button, [this, handler] { (this->*handler)(); }); });
    MainToolbar->addWidget(button);
    RegisterComponent(button);
    return button;
}

// Must make MainToolbar before any MakeButton call, since every button is parented to it and added
// into it.
void TMainForm::BuildToolbar() {
    MainToolbar = new QToolBar(this);
    MainToolbar->setObjectName(QStringLiteral("MainToolbar"));
    MainToolbar->setMovable(false);
    MainToolbar->setFloatable(false);
    MainToolbar->setMinimumHeight(30);
    // Hidden so the toolbar cannot be switched off from the window's context menu of bars.
    MainToolbar->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, MainToolbar);
    RegisterComponent(MainToolbar);

    // Separators split the groups: chapter moves, then search, copy and bookmark, then history,
    // then tabs and files, then help and sound.
    PrevChapterButton = MakeButton("PrevChapterButton", &TMainForm::PrevChapterButtonClick);
    GoButton = MakeButton("GoButton", &TMainForm::GoButtonClick);
    NextChapterButton = MakeButton("NextChapterButton", &TMainForm::NextChapterButtonClick);
    MainToolbar->addSeparator();
    SearchButton = MakeButton("SearchButton", &TMainForm::SearchButtonClick);
    CopyButton = MakeButton("CopyButton", &TMainForm::CopyButtonClick);
    BookmarkButton = MakeButton("BookmarkButton", &TMainForm::BookmarkButtonClick);
    MainToolbar->addSeparator();
    HistoryButton = MakeButton("HistoryButton", &TMainForm::HistoryButtonClick);
    MainToolbar->addSeparator();
    NewButton = MakeButton("NewButton", &TMainForm::NewButtonClick);
    CloseButton = MakeButton("CloseButton", &TMainForm::CloseButtonClick);
    // Off at start because there is one tab; NewButtonClick turns it on, and CloseButtonClick
    // leaves it on only while more than one tab remains.
    CloseButton->setEnabled(false);
    OpenButton = MakeButton("OpenButton", &TMainForm::OpenButtonClick);
    SaveButton = MakeButton("SaveButton", &TMainForm::SaveButtonClick);
    PrintButton = MakeButton("PrintButton", &TMainForm::PrintButtonClick);
    PreviewButton = MakeButton("PreviewButton", &TMainForm::PreviewButtonClick);
    MainToolbar->addSeparator();
    HelpButton = MakeButton("HelpButton", &TMainForm::HelpButtonClick);
    SoundButton = MakeButton("SoundButton", &TMainForm::SoundButtonClick);
}

} // namespace versaro
