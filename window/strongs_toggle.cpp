// Strong's numbers after their words on chapter pages, switched on and off from the Bible menu.
#include "window/main_form.h"

#include "engine/engine_error.h"
#include "engine/nav_command.h"
#include "engine/passage.h"
#include "engine/string_procs.h"
#include "engine/strongs_numbers.h"
#include "platform/html_viewer.h"
#include "platform/text_convert.h"
#include "window/strongs_links.h"
#include "window/strongs_words.h"

#include <QAction>
#include <QComboBox>

#include <algorithm>

namespace versaro {

void TMainForm::miStrongsClick() {
    Settings.ShowStrongs = !Settings.ShowStrongs;
    miStrongs->setChecked(Settings.ShowStrongs);
    // A chapter page shows them at once; other pages have no verses.
    if (!History.Empty() && CommandVerb(History.FromNewest(0)) == TCommandVerb::Go)
        ShowPageAgain();
}

void TMainForm::OpenStrongsEntry(const std::string& command) {
    // Beside the text when the commentary pane is open: the reader stays where they read.
    if (Settings.CompanionShown && ShowInCompanion(command))
        return;
    NewButtonClick();
    ProcessCommand(command);
}

void TMainForm::miCopyStrongsClick() {
    Settings.CopyStrongs = !Settings.CopyStrongs;
    miCopyStrongs->setChecked(Settings.CopyStrongs);
}

std::string TMainForm::StrongsSearchLink(const TPassage& p) const {
    return p.ToVerse != 0 ? std::string()
                          : StrongsSearchLinkOf(MainBook.ShortPath, p.Chapter, ModuleCharset());
}

std::string TMainForm::StrongsSearchLinkOf(const std::string& folder, int chapter, int charset) const {
    const TStrongsDictionaries dictionaries;
    const std::string number = EntryLinkNumber(GoChapter(folder, 1, chapter), dictionaries);
    if (number.empty() || ResolveModulePath(dictionaries.NumberedBible + "/versaro.ini").empty())
        return {};
    std::string caption = EscapeHtmlText(Lang.GetValue("StrongsSearch"));
    ReplaceText(caption, "%s", number, false);
    // The language's text in the letters of the dictionary's page.
    return "\r\n<P><a href=\"" + std::string(SearchLinkVerb) + dictionaries.NumberedBible + " " + number +
           "\">" + QToPageText(AnsiToQ(caption), charset) + "</a>";
}

void TMainForm::StrongsSearchLinkClick(const std::string& link) {
    if (RefusedWhileSearching())
        return;
    std::string rest = link.substr(SearchLinkVerb.size());
    std::string module;
    CutFirstWord(rest, module);
    module = Trim(module);
    const std::string number = NormalStrongsNumber(Trim(rest));
    if (number.empty())
        return;
    if (MainBook.ShortPath != module) {
        const std::string previous = MainBook.IniFile;
        try {
            const std::string iniFile = ResolveModulePath(module + "/versaro.ini");
            if (iniFile.empty())
                throw TEngineError("TBible.LoadIniFile: Error loading file " + module + "/versaro.ini");
            MainBook.LoadIniFile(iniFile); // its ranges start at the whole Bible
        } catch (const std::exception& error) {
            ReportBrokenModule(module, error.what());
            try {
                MainBook.LoadIniFile(previous); // a load that failed half-way emptied the tables
            } catch (const std::exception&) {
                // the page shown stays; the next command loads what it names
            }
            return;
        }
    }
    SearchCB->setEditText(QString::fromLatin1(number.data(), static_cast<int>(number.size())));
    FindButtonClick();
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
