// The viewer's context menu.
#include "window/main_form.h"

namespace versaro {

void TMainForm::BrowserPopupMenuPopup() {}

} // namespace versaro
