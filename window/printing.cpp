// Printing and print preview.
#include "window/main_form.h"

#include "window/event_hook.h"
#include "window/paint_box.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

namespace versaro {

void TMainForm::BuildPreviewBox() {
    PreviewBox = new QScrollArea(centralWidget());
    PreviewBox->setObjectName(QStringLiteral("PreviewBox"));
    PreviewBox->setFrameShape(QFrame::NoFrame);
    PreviewBox->setBackgroundRole(QPalette::Button);
    PreviewBox->setWidgetResizable(false);
    PreviewBox->hide();
    RegisterComponent(PreviewBox);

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
    RegisterComponents({ContainPanel, PagePanel, PB1});

    auto* resizeHook = new TEventHook(this, [this](QObject*, QEvent* event) {
        if (event->type() == QEvent::Resize)
            PreviewBoxResize();
        return false;
    });
    resizeHook->Watch(PreviewBox);
    static_cast<QVBoxLayout*>(centralWidget()->layout())->insertWidget(1, PreviewBox, 1);
}

void TMainForm::PrintButtonClick() {}

void TMainForm::PreviewButtonClick() {}

void TMainForm::PreviewBoxResize() {}

void TMainForm::ShowPreviewPage(int) {}

void TMainForm::PB1Paint(QPainter&) {}

void TMainForm::PB1MouseDown(Qt::MouseButtons, int, int) {}

void TMainForm::BrowserPrintHeader(QPainter&, int, int, int) {}

void TMainForm::BrowserPrintFooter(QPainter&, int, int, int) {}

} // namespace versaro
