// Copy, save and open.
#include "window/main_form.h"

namespace versaro {

void TMainForm::CopyButtonClick() {}

void TMainForm::miCopyVerseClick() {}

void TMainForm::miCopyPassageClick() {}

void TMainForm::SaveButtonClick() {}

void TMainForm::OpenButtonClick() {}

} // namespace versaro
