// Verse memos.
#include "window/main_form.h"

namespace versaro {

void TMainForm::miMemoClick() {}

void TMainForm::miAddMemoClick() {}

} // namespace versaro
