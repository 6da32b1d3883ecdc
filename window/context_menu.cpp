// The viewer's context menu: the verse under the mouse and the verses under the
// selection, found through the anchors the chapter page writes before each verse.
#include "window/main_form.h"

#include "engine/string_procs.h"
#include "platform/html_viewer.h"
#include "window/popup_captions.h"

#include <QAction>

#include <algorithm>

namespace versaro {

void TMainForm::BrowserPopupMenuPopup() {
    // Copying the selection works on every page; the verse items only on a chapter page.
    miCopySelection->setEnabled(true);
    const bool chapterPage = PageKind == TPageKind::Chapter;
    for (QAction* item : {miCopyPassage, miCopyVerse, miAddBookmark, miAddMemo})
        item->setEnabled(chapterPage);
    if (!chapterPage)
        return;

    const std::string& page = Browser->PageText();
    const auto verseAt = [&](int displayPosition) {
        return LastAnchorBefore(page, PageFirstVerse, Browser->SourcePosition(displayPosition));
    };
    PopupVerse = verseAt(Browser->LastPressPosition());
    // The verses of the first and the last selected character: the place after the last
    // one is already the next verse's when the selection ends with a verse's line.
    const int caret = Browser->SelStart();
    const int anchor = caret + Browser->SelLength();
    const int first = std::min(caret, anchor);
    const int end = std::max(caret, anchor);
    PopupFirstVerse = verseAt(first);
    PopupLastVerse = verseAt(end > first ? end - 1 : end);
    const int book = MainBook.CurrentBook;
    const int chapter = MainBook.CurrentChapter;
    miCopyPassage->setEnabled(PopupFirstVerse < PopupLastVerse);
    if (miCopyPassage->isEnabled())
        miCopyPassage->setText(DecoratedCaption(
            miCopyPassage->text(),
            ModuleText(MainBook.FullReference(book, chapter, PopupFirstVerse, PopupLastVerse)), 1));

    // Above the first verse shown (the heading, or the verses before a range) no verse is meant.
    if (PopupVerse < std::max(PageFirstVerse, 1)) {
        PopupVerse = 0;
        for (QAction* item : {miCopyVerse, miAddBookmark, miAddMemo})
            item->setEnabled(false);
        return;
    }
    const QString reference = ModuleText(MainBook.FullReference(book, chapter, PopupVerse, PopupVerse));
    miCopyVerse->setText(DecoratedCaption(miCopyVerse->text(), reference, 1));
    miAddBookmark->setText(DecoratedCaption(miAddBookmark->text(), reference));
    miAddMemo->setText(DecoratedCaption(miAddMemo->text(), reference));
}

} // namespace versaro
