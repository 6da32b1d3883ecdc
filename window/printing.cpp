// Printing and print preview.
#include "window/main_form.h"

namespace versaro {

void TMainForm::PrintButtonClick() {}

void TMainForm::PreviewButtonClick() {}

void TMainForm::PreviewBoxResize() {}

void TMainForm::ShowPreviewPage(int) {}

void TMainForm::PB1Paint(QPainter&) {}

void TMainForm::PB1MouseDown(Qt::MouseButtons, int, int) {}

void TMainForm::BrowserPrintHeader(QPainter&, int, int, int) {}

void TMainForm::BrowserPrintFooter(QPainter&, int, int, int) {}

} // namespace versaro
