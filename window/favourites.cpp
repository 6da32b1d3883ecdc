// Favourite modules.
#include "window/main_form.h"

namespace versaro {

void TMainForm::miHotkeyClick() {}

void TMainForm::HotKeyOKButtonClick() {}

} // namespace versaro
