// Strong's numbers after their words on chapter pages, switched on and off from the Bible menu.
#include "window/main_form.h"

#include "engine/nav_command.h"
#include "engine/string_procs.h"
#include "platform/html_viewer.h"
#include "platform/text_convert.h"
#include "window/strongs_links.h"
#include "window/strongs_words.h"

#include <QAction>

#include <algorithm>

namespace versaro {

void TMainForm::miStrongsClick() {
    Settings.ShowStrongs = !Settings.ShowStrongs;
    miStrongs->setChecked(Settings.ShowStrongs);
    // A chapter page shows them at once; other pages have no verses.
    if (!History.Empty() && CommandVerb(History.FromNewest(0)) == TCommandVerb::Go)
        ShowPageAgain();
}

void TMainForm::BrowserHelpWanted(const QPoint& point, QString& help) {
    // The words of a parallel page stand in columns of several modules: none is told.
    if (PageKind != TPageKind::Chapter || !ParallelBooks.empty() || !MainBook.Bible)
        return;
    const std::string link = QToAnsi(Browser->LinkAt(point));
    if (!link.empty()) {
        help = StrongsTips->TipOf(EntryLinkNumber(link, {}));
        return;
    }
    const QString shown = Browser->ShownText();
    int start = 0;
    const QString word = WordAround(shown, Browser->CharacterAt(point), start);
    if (word.isEmpty())
        return;
    // The word is told apart from the same word earlier in its verse by their count.
    const int verse = LastAnchorBefore(Browser->PageText(), PageFirstVerse, Browser->SourcePosition(start));
    const int verseStart = Browser->AnchorDisplayPosition(std::to_string(verse));
    if (verse < std::max(PageFirstVerse, 1) || verseStart < 0 || verseStart > start)
        return;
    const int occurrence = WholeWordCount(shown.mid(verseStart, start - verseStart), word);
    help = StrongsTips->TipOf(StrongsTips->NumbersOf(MainBook.IniFile, MainBook.CurrentBook,
                                                     MainBook.CurrentChapter, verse, word, occurrence));
}

} // namespace versaro
