// The viewer in its panel, filling the window above the tab strip beside the companion pane.
#include "window/main_form.h"

#include "platform/error_guard.h"
#include "platform/html_viewer.h"
#include "platform/text_convert.h"

#include <QFrame>
#include <QSplitter>
#include <QVBoxLayout>

namespace versaro {

// Makes the central widget a margin-free column holding the splitter. BuildTabStrip later adds
// MainTabs to centralWidget()->layout(), so this must run before it.
void TMainForm::BuildViewer() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(client);

    // The companion pane, when shown, stands right of the page (companion.cpp).
    ViewerSplitter = new QSplitter(Qt::Horizontal, client);
    ViewerSplitter->setObjectName(QStringLiteral("ViewerSplitter"));
    // Neither the page nor the companion pane can be dragged down to nothing.
    ViewerSplitter->setChildrenCollapsible(false);
    MainPanel = new QFrame(ViewerSplitter);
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
    connect(Browser, &THtmlViewer::PageRefused, this, [this](std::size_t bytes) {
        QString text = AnsiToQ(Lang.GetValue("PageTooLarge"));
        // The size is rounded up to whole mebibytes by adding (1 << 20) - 1 before shifting by 20:
        // 1,500,000 bytes shows as 2, exactly 1,048,576 as 1.
        ShowError(this, text.replace(QStringLiteral("%d"), QString::number((bytes + (1 << 20) - 1) >> 20)));
    });
    connect(Browser, &THtmlViewer::HotSpotClick, this, [this](const QString& src, bool& handled) {
        // The lambda takes handled by reference, so BrowserHotSpotClick can tell the viewer the
        // link was taken.
        RunHandler([&] { BrowserHotSpotClick(QToAnsi(src), handled); });
    });
    // Made before HelpWanted is connected, since BrowserHelpWanted calls StrongsTips; a folder is
    // found through its versaro.ini path.
    StrongsTips = std::make_unique<TStrongsTips>(
        [this](const std::string& folder) { return ResolveModulePath(folder + "/versaro.ini"); },
        [this](const TBible& module) { return CharsetOf(module); });
    connect(Browser, &THtmlViewer::HelpWanted, this, [this](const QPoint& point, QString& help) {
        RunHandler([&] { BrowserHelpWanted(point, help); });
    });
    WatchParallelHeadings();
    ViewerSplitter->addWidget(MainPanel);
    // Extra width goes to the page, not the companion pane.
    ViewerSplitter->setStretchFactor(0, 1);
    column->addWidget(ViewerSplitter, 1);
}

} // namespace versaro
