// Cross-references: the table of parallel passages, read once, and the display toggle.
#include "window/main_form.h"

#include "engine/file_names.h"

#include "engine/nav_command.h"
#include "engine/string_procs.h"

#include <QAction>

namespace versaro {

void TMainForm::miXrefClick() {
    if (History.Empty())
        return;
    // File pages have no verses.
    const std::string shown = History.FromNewest(0);
    if (CommandVerb(shown) != TCommandVerb::Go)
        return;
    if (!XrefLoaded)
        XrefLoaded = LoadXrefTable();
    Settings.ShowXrefs = XrefLoaded && !Settings.ShowXrefs;
    miXref->setChecked(Settings.ShowXrefs);
    miDupXref->setChecked(Settings.ShowXrefs);
    ProcessCommand(shown);
}

// The whole file is read, however many records it holds.
bool TMainForm::LoadXrefTable() {
    return Xrefs.Load(ResolvePathNoCase(ExePath + "xref.dat"));
}

} // namespace versaro
