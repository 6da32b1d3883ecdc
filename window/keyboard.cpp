// Keyboard handling.
#include "window/main_form.h"

namespace versaro {

void TMainForm::FormKeyDown(int&, Qt::KeyboardModifiers) {}

void TMainForm::FormKeyUp(int&, Qt::KeyboardModifiers) {}

void TMainForm::FormKeyPress(char&) {}

void TMainForm::BrowserKeyDown(int&, Qt::KeyboardModifiers) {}

void TMainForm::BrowserKeyPress(char&) {}

// Only asks the window to close; closeEvent runs the shut-down.
void TMainForm::miExitClick() {
    close();
}

} // namespace versaro
