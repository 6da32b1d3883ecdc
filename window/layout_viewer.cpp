// The viewer in its panel, the tab strip along the bottom and the hidden print preview.
#include "window/main_form.h"

#include "platform/html_viewer.h"
#include "platform/text_convert.h"
#include "window/event_hook.h"
#include "window/paint_box.h"

#include <QFrame>
#include <QScrollArea>
#include <QTabBar>
#include <QVBoxLayout>

namespace versaro {

// Lays out the client area as a zero-margin column: the sunken panel holding the viewer, then the
// tab strip. BuildPreviewBox casts this column back to QVBoxLayout and inserts into it, so it must
// run after this.
void TMainForm::BuildViewerAndTabs() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(client);

    MainPanel = new QFrame(client);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    MainPanel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    MainPanel->setLineWidth(2);
    auto* panelLayout = new QVBoxLayout(MainPanel);
    panelLayout->setContentsMargins(2, 2, 2, 2);
    RegisterComponent(MainPanel);

    Browser = new THtmlViewer(MainPanel);
    Browser->setObjectName(QStringLiteral("Browser"));
    Browser->setFrameShape(QFrame::NoFrame);
    panelLayout->addWidget(Browser);
    RegisterComponent(Browser);
    // The clicked source is converted with QToAnsi before BrowserHotSpotClick sees it; handled is
    // passed by reference so the handler's answer reaches the viewer.
    connect(Browser, &THtmlViewer::HotSpotClick, this,
            [this](const QString& src, bool& handled) { BrowserHotSpotClick(QToAnsi(src), handled); });
    // Stretch 1 gives the panel all spare height; the tab strip, added without stretch, keeps its
    // own height.
    column->addWidget(MainPanel, 1);

    MainTabs = new QTabBar(client);
    MainTabs->setObjectName(QStringLiteral("MainTabs"));
    MainTabs->setShape(QTabBar::RoundedSouth);
    MainTabs->setFocusPolicy(Qt::NoFocus);
    MainTabs->setExpanding(false);
    MainTabs->addTab(QStringLiteral("О программе"));
    // tabBarClicked reports -1 for a press outside any tab; that, like a press on the current tab,
    // changes nothing.
    connect(MainTabs, &QTabBar::tabBarClicked, this, [this](int index) {
        // Only the user's pick raises the change; code that selects a tab runs it itself.
        if (index >= 0 && index != MainTabs->currentIndex()) {
            MainTabs->setCurrentIndex(index);
            MainTabsChange();
        }
    });
    // The wheel would switch tabs without the change handler.
    auto* wheelHook =
        new TEventHook(this, [](QObject*, QEvent* event) { return event->type() == QEvent::Wheel; });
    wheelHook->Watch(MainTabs);
    column->addWidget(MainTabs);
    RegisterComponent(MainTabs);
}

void TMainForm::BuildPreviewBox() {
    // The preview stays hidden until shown; with widgetResizable off, ContainPanel keeps the size
    // it is given and is scrolled rather than shrunk to the view.
    PreviewBox = new QScrollArea(centralWidget());
    PreviewBox->setObjectName(QStringLiteral("PreviewBox"));
    PreviewBox->setFrameShape(QFrame::NoFrame);
    PreviewBox->setBackgroundRole(QPalette::Button);
    PreviewBox->setWidgetResizable(false);
    PreviewBox->hide();
    RegisterComponent(PreviewBox);

    // Made without a parent: setWidget below hands it to the scroll area. Its dark fill frames the
    // page, which PagePanel fills with the Base colour.
    ContainPanel = new QWidget;
    ContainPanel->setObjectName(QStringLiteral("ContainPanel"));
    ContainPanel->setBackgroundRole(QPalette::Dark);
    ContainPanel->setAutoFillBackground(true);
    PagePanel = new QWidget(ContainPanel);
    PagePanel->setObjectName(QStringLiteral("PagePanel"));
    PagePanel->setBackgroundRole(QPalette::Base);
    PagePanel->setAutoFillBackground(true);
    auto* sheet = new QVBoxLayout(PagePanel);
    sheet->setContentsMargins(0, 0, 0, 0);
    PB1 = new TPaintBox(PagePanel);
    PB1->setObjectName(QStringLiteral("PB1"));
    PB1->OnPaint = [this](QPainter& painter) { PB1Paint(painter); };
    PB1->OnMouseDown = [this](Qt::MouseButtons buttons, int x, int y) { PB1MouseDown(buttons, x, y); };
    sheet->addWidget(PB1);
    PreviewBox->setWidget(ContainPanel);
    RegisterComponent(ContainPanel);
    RegisterComponent(PagePanel);
    RegisterComponent(PB1);

    // Returning false lets every event, resizes included, go on to the scroll area;
    // PreviewBoxResize runs alongside each resize.
    auto* resizeHook = new TEventHook(this, [this](QObject*, QEvent* event) {
        if (event->type() == QEvent::Resize)
            PreviewBoxResize();
        return false;
    });
    resizeHook->Watch(PreviewBox);
    // Index 1 puts the preview right after the column's first item, the viewer's panel, with
    // stretch 1 so it can take the spare height.
    static_cast<QVBoxLayout*>(centralWidget()->layout())->insertWidget(1, PreviewBox, 1);
}

} // namespace versaro
