// Help page.
#include "window/main_form.h"

#include "engine/nav_command.h"

namespace versaro {

void TMainForm::HelpButtonClick() {
    TFileCommand help;
    // The path joins the program folder, "help/" and HelpFileName; ProcessCommand opens it as a
    // file command with the hint as title.
    help.Path = ExePath + "help/" + HelpFileName;
    help.Title = Lang.GetValue("MainForm.HelpButton.Hint");
    ProcessCommand(help.Text());
}

} // namespace versaro
