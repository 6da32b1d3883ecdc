// Appearance options.
#include "window/main_form.h"

#include "platform/html_viewer.h"

#include <QAction>
#include <QToolButton>

namespace versaro {

void TMainForm::miHrefUnderlineClick() {
    if (PreviewShown())
        return;
    miHrefUnderline->setChecked(!miHrefUnderline->isChecked());
    Browser->NoLinkUnderline = !miHrefUnderline->isChecked();
    Browser->LoadLines(PageLines);
}

// Works in the print preview too: start-up calls it once to switch large buttons on.
void TMainForm::miLargeButtonsClick() {
    miLargeButtons->setChecked(!miLargeButtons->isChecked());
    const QSize size = miLargeButtons->isChecked() ? QSize(36, 30) : QSize(27, 26);
    for (QToolButton* button : {PrevChapterButton, GoButton, NextChapterButton, SearchButton, CopyButton,
                                BookmarkButton, HistoryButton, NewButton, CloseButton, OpenButton, SaveButton,
                                PrintButton, PreviewButton, HelpButton, SoundButton})
        button->setFixedSize(size);
}

} // namespace versaro
