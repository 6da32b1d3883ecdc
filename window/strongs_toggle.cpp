// Strong's numbers after their words on chapter pages, switched on and off from the Bible menu.
#include "window/main_form.h"

#include "engine/nav_command.h"

#include <QAction>

namespace versaro {

void TMainForm::miStrongsClick() {
    Settings.ShowStrongs = !Settings.ShowStrongs;
    miStrongs->setChecked(Settings.ShowStrongs);
    // A chapter page shows them at once; other pages have no verses.
    if (!History.Empty() && CommandVerb(History.FromNewest(0)) == TCommandVerb::Go)
        ShowPageAgain();
}

} // namespace versaro
