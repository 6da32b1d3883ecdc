// The chapter page: the template filled with a heading and one anchored line per verse,
// memos and cross-references under the verses, the module's font, and the captions.
#include "window/main_form.h"

#include "engine/nav_command.h"
#include "engine/passage.h"
#include "engine/string_procs.h"
#include "platform/html_viewer.h"
#include "window/popup_captions.h"

#include <QTabBar>

#include <algorithm>
#include <string>

namespace versaro {

namespace {

// Heading and title: the range asked for, a one-chapter book by its name, else the chapter.
std::string ChapterHeading(const TBible& bible, const TPassage& p) {
    if (p.ToVerse != 0)
        return bible.FullReference(p.Book, p.Chapter, p.FromVerse, p.ToVerse);
    if (bible.ChapterQty[p.Book] == 1)
        return bible.FullName[p.Book];
    return bible.FullReference(p.Book, p.Chapter, 1, 0);
}

} // namespace

void TMainForm::ComposeChapterPage(int& book, int& chapter, int& fromVerse, int& toVerse) {
    const TPassage p = OpenPassageOrStart(MainBook, book, chapter, fromVerse, toVerse);
    const std::string heading = ChapterHeading(MainBook, p);
    book = p.Book;
    chapter = p.Chapter;
    fromVerse = p.StartVerse;
    toVerse = p.ToVerse;
    PageFirstVerse = p.FirstVerse;
    PageLastVerse = p.LastVerse;

    std::string text = PageTemplate;
    ReplaceText(text, "%HEAD%", heading, false);
    ReplaceText(text, "%TEXT%", VersesHtml(p), false);
    if (!MainBook.DesiredFontName.empty()) {
        ReplaceText(text, "<F>", "<font name=\"" + MainBook.DesiredFontName + "\">", true);
        ReplaceText(text, "</F>", "</font>", true);
    } else {
        ReplaceText(text, "<F>", "", true);
        ReplaceText(text, "</F>", "", true);
    }
    text = "<title>" + heading + "</title>" + text;
    if (ShowMemos) {
        ReplaceText(text, "<*>", "<font color=\"" + SelTextColor + "\">", true);
        ReplaceText(text, "</*>", "</font>", true);
    }
    PageLines = SplitLines(text);

    Browser->SetBaseFolder(MainBook.ModulePath);
    Browser->SetCharSet(ModuleCharset());
    Browser->LoadLines(PageLines);
    PageKind = TPageKind::Chapter;
    Browser->SetPosition(0);
    if (toVerse == 0 && fromVerse > 1)
        Browser->ScrollToAnchor(std::to_string(fromVerse)); // no such anchor: the page stays at the top
    PageStartVerse = fromVerse;
    SetChapterCaptions(book, chapter, fromVerse, toVerse);
    UpdateChapterButtons();
    Browser->setFocus();
}

std::string TMainForm::VersesHtml(const TPassage& p) const {
    const std::string separator = MainBook.Bible ? "<BR>" : "<P>";
    std::string html;
    int xrefCursor = 1;
    for (int v = p.FirstVerse; v <= p.LastVerse; ++v) {
        std::string rest =
            v >= 1 && v <= static_cast<int>(MainBook.Verses.size()) ? MainBook.Verses[v - 1] : "";
        std::string digits;
        CutLeadingDigits(rest, digits);
        html += "\r\n<a name=\"" + std::to_string(v) + "\"><F>" + digits + " " + rest + "</F>";
        int memo = 0;
        if (ShowMemos && FindMemo(p.Book, p.Chapter, v, memo))
            html += "<BR><*>" + MemoPageText(MemoList[memo]) + "</*>";
        int canonBook = 0;
        int canonChapter = 0;
        int canonVerse = 0;
        if (ShowXrefs && MainBook.Bible &&
            MainBook.ToCanonical(p.Book, p.Chapter, v, canonBook, canonChapter, canonVerse) &&
            Xrefs.Find(canonBook, canonChapter, canonVerse, xrefCursor))
            html += XrefLinks(xrefCursor);
        html += separator;
    }
    return html;
}

std::string TMainForm::XrefLinks(int record) const {
    std::string links;
    for (const TCrossReferences::TRecord& target : Xrefs.Run(record)) {
        int book = 0;
        int chapter = 0;
        int verse = 0;
        // A target outside this module's books is left out.
        if (!MainBook.FromCanonical(target[3], target[4], target[5], book, chapter, verse) || book < 1 ||
            book > MaxBooks)
            continue;
        links += "<a href=\"" + GoVerse(MainBook.ShortPath, book, chapter, verse) + "\">" +
                 MainBook.FirstShortName[book] + std::to_string(chapter) + ":" + std::to_string(verse) +
                 ";</a> ";
    }
    // A verse none of whose targets is in this module gets no block, so the page stays well-formed.
    if (links.empty())
        return {};
    links.erase(links.size() - 6); // the last link's ";", "</a>" and blank
    return "<BR>&nbsp;&nbsp;&nbsp;&nbsp;<font size=-1>" + links + "</a></font>";
}

void TMainForm::SetChapterCaptions(int book, int chapter, int fromVerse, int toVerse) {
    const std::string reference = toVerse == 0 && MainBook.ChapterQty[book] == 1
                                      ? MainBook.FirstShortName[book]
                                      : MainBook.ShortReference(book, chapter, fromVerse, toVerse);
    if (MainTabs->currentIndex() >= 0)
        MainTabs->setTabText(MainTabs->currentIndex(),
                             AsTyped(ModuleText(MainBook.BibleShortName + " " + reference)));
    SetWindowCaption(ModuleText(MainBook.BibleShortName + " " +
                                MainBook.FullReference(book, chapter, fromVerse, toVerse)));
}

bool TMainForm::FindMemo(int book, int chapter, int verse, int& index) const {
    // The trailing blank keeps verse 1 from matching verse 10. Entries sort as text, so
    // verse 10 may stand before verse 2: the whole list is looked through.
    const std::string key =
        MainBook.BibleShortName + " " + MainBook.ShortReference(book, chapter, verse, verse) + " ";
    for (int i = 0; i < MemoList.Count(); ++i)
        if (MemoList[i].compare(0, key.size(), key) == 0) {
            index = i;
            return true;
        }
    return false;
}

} // namespace versaro
