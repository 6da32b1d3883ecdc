// Cross-references.
#include "window/main_form.h"

namespace versaro {

void TMainForm::miXrefClick() {}

bool TMainForm::LoadXrefTable() {
    return false;
}

} // namespace versaro
