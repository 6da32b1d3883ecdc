// Help page.
#include "window/main_form.h"

namespace versaro {

void TMainForm::HelpButtonClick() {
    if (PreviewShown())
        return;
    ProcessCommand("file " + ExePath + "help/" + HelpFileName + " $$$" +
                   Lang.GetValue("MainForm.HelpButton.Hint"));
}

} // namespace versaro
