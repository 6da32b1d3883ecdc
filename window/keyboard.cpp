// Keyboard handling.
#include "window/main_form.h"

namespace versaro {

// Only asks the window to close; closeEvent runs the shut-down.
void TMainForm::miExitClick() {
    close();
}

} // namespace versaro
