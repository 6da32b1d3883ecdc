// The chapter page: the template filled with a heading and one anchored line per verse,
// memos and cross-references under the verses, the module's font, and the captions.
#include "window/main_form.h"

#include "engine/nav_command.h"
#include "engine/passage.h"
#include "engine/string_procs.h"
#include "platform/code_page.h"
#include "platform/html_viewer.h"
#include "platform/page_charset.h"
#include "platform/text_convert.h"
#include "window/parallel_page.h"
#include "window/popup_captions.h"
#include "window/search_page.h"
#include "window/strongs_links.h"

#include <QTabBar>

#include <algorithm>
#include <string>

namespace versaro {

namespace {

// Heading and title: the range asked for, a one-chapter book by its name, else the chapter.
std::string ChapterHeading(const TBible& bible, const TPassage& p) {
    // A range asked for (ToVerse set) is named with both of its verses; a whole chapter falls
    // through to the two cases below.
    if (p.ToVerse != 0)
        return bible.FullReference(p.Book, p.Chapter, p.FromVerse, p.ToVerse);
    if (bible.ChapterQty[p.Book] == 1)
        return bible.FullName[p.Book];
    // Verse 1 to 0 names the whole chapter, as ToVerse 0 means everywhere else in this file.
    return bible.FullReference(p.Book, p.Chapter, 1, 0);
}

} // namespace

// The four arguments go in as the place asked for and come back as the place shown, once
// OpenPassageOrStart has corrected or replaced it; the caller records history and the tab's
// command from these returned values.
void TMainForm::ComposeChapterPage(int& book, int& chapter, int& fromVerse, int& toVerse) {
    // The words' numbers pass the chapter's filter only when they are shown.
    MainBook.KeepStrongsNumbers = Settings.ShowStrongs;
    const TPassage p = OpenPassageOrStart(MainBook, book, chapter, fromVerse, toVerse);
    const std::string heading = ChapterHeading(MainBook, p);
    book = p.Book;
    chapter = p.Chapter;
    fromVerse = p.StartVerse;
    toVerse = p.ToVerse;
    // PagePassage reads these two and PageStartVerse: a page whose span covers every verse counts
    // as a whole chapter for bookmarks.
    PageFirstVerse = p.FirstVerse;
    PageLastVerse = p.LastVerse;

    const bool parallel = !ParallelBooks.empty();
    // The fitted headings are worked out before the text, as ParallelPageText puts them over its
    // columns.
    ParallelHeadingsShown = parallel ? FittedParallelHeadings() : std::vector<std::string>();
    PageLines = SplitLines(parallel ? ParallelPageText(p, heading, ParallelHeadingsShown)
                                    : SinglePageText(p, heading));

    Browser->SetBaseFolder(MainBook.ModulePath);
    // A parallel page is always UTF-8 (ParallelPageText declares it so); a single page keeps the
    // module's own code page.
    Browser->SetCharSet(parallel ? Utf8Charset : ModuleCharset());
    Browser->LoadLines(PageLines);
    PageKind = TPageKind::Chapter;
    // The top is set first, so a missing anchor leaves the new page at its start and not at the
    // old page's scroll offset.
    Browser->SetPosition(0);
    if (toVerse == 0 && fromVerse > 1)
        Browser->ScrollToAnchor(std::to_string(fromVerse)); // no such anchor: the page stays at the top
    // Kept after the load so that the bookmark commands start a passage bookmark from the verse
    // the page was opened at.
    PageStartVerse = fromVerse;
    SetChapterCaptions(book, chapter, fromVerse, toVerse);
    UpdateChapterButtons();
    FollowInCompanion();
    Browser->setFocus();
}

std::string TMainForm::SinglePageText(const TPassage& p, const std::string& heading) const {
    std::string text = PageTemplate;
    ReplaceText(text, "%HEAD%", heading, false);
    // The "<F>" markers VerseBody puts around each verse come in with the text, so the
    // replacements below reach them as well as the template's own.
    ReplaceText(text, "%TEXT%", VersesHtml(p) + StrongsSearchLink(p), false);
    if (!MainBook.DesiredFontName.empty()) {
        ReplaceText(text, "<F>", "<font name=\"" + MainBook.DesiredFontName + "\">", true);
        ReplaceText(text, "</F>", "</font>", true);
    } else {
        ReplaceText(text, "<F>", "", true);
        ReplaceText(text, "</F>", "", true);
    }
    text = "<title>" + heading + "</title>" + text;
    // Memo blocks are the only text VerseBody wraps in the found marks, and they appear only when
    // memos are shown.
    if (Settings.ShowMemos)
        ColourFoundForms(text, Settings.SelTextColor);
    return text;
}

std::string TMainForm::ParallelPageText(const TPassage& p, const std::string& heading,
                                        const std::vector<std::string>& columnHeadings) const {
    const int charset = ModuleCharset();
    // Column 0 is the open module, holding every verse of the chapter, not just the range; the
    // rows are cut later by ParallelTable.
    std::vector<TParallelColumn> columns(1);
    columns[0].Heading = ToUtf8(MainBook.BibleName, charset);
    columns[0].FontName = MainBook.DesiredFontName;
    int xrefCursor = 1;
    for (int v = 1; v <= static_cast<int>(MainBook.Verses.size()); ++v)
        columns[0].Verses.push_back(ToUtf8(VerseBody(p, v, xrefCursor), charset));
    int canonicalBook = 0, canonicalChapter = 0, canonicalVerse = 0;
    const bool inCanon =
        MainBook.ToCanonical(p.Book, p.Chapter, 1, canonicalBook, canonicalChapter, canonicalVerse);
    // A chapter with no canonical place gives each other module an empty column that still carries
    // its names.
    for (const std::unique_ptr<TBible>& other : ParallelBooks) {
        const int otherCharset = CharsetOf(*other);
        columns.push_back(inCanon ? ReadParallelColumn(*other, canonicalBook, p.Chapter, otherCharset)
                                  : TParallelColumn{ToUtf8(other->BibleName, otherCharset),
                                                    "",
                                                    {},
                                                    ToUtf8(other->BibleShortName, otherCharset)});
    }
    // Only as many headings are replaced as were fitted; the rest keep the module names set above.
    for (std::size_t at = 0; at < columns.size() && at < columnHeadings.size(); ++at)
        columns[at].Heading = columnHeadings[at];
    // A whole chapter shows every verse of every module; a range the verses asked for.
    int last = p.LastVerse;
    // E.g. a whole chapter of 25 verses beside a module with 26 gives 26 rows, so no module's last
    // verse is lost.
    if (p.ToVerse == 0)
        for (const TParallelColumn& column : columns)
            last = std::max(last, static_cast<int>(column.Verses.size()));

    // Each piece is turned into UTF-8 from its own code page before joining: the template from
    // ANSI, the heading from the module's.
    std::string text = ToUtf8(PageTemplate, AnsiCharset);
    ReplaceText(text, "%HEAD%", ToUtf8(heading, charset), false);
    ReplaceText(text, "%TEXT%", ParallelTable(columns, p.FirstVerse, last), false);
    // Each column is in its module's font.
    ReplaceText(text, "<F>", "", true);
    ReplaceText(text, "</F>", "", true);
    text = "<title>" + ToUtf8(heading, charset) + "</title>" + text;
    if (Settings.ShowMemos)
        ColourFoundForms(text, Settings.SelTextColor);
    return DeclareCharset(text, Utf8Charset);
}

std::string TMainForm::VersesHtml(const TPassage& p) const {
    std::string html;
    // The cursor starts at 1 on each page and only moves forward, which works because verses are
    // visited in ascending order.
    int xrefCursor = 1;
    for (int v = p.FirstVerse; v <= p.LastVerse; ++v)
        html += VerseHtml(p, v, xrefCursor);
    return html;
}

std::string TMainForm::VerseHtml(const TPassage& p, int v, int& xrefCursor) const {
    // The anchor named by the verse number is what the scroll in ComposeChapterPage looks for.
    const std::string separator = MainBook.Bible ? "<BR>" : "<P>";
    return "\r\n<a name=\"" + std::to_string(v) + "\">" + VerseBody(p, v, xrefCursor) + separator;
}

std::string TMainForm::VerseBody(const TPassage& p, int v, int& xrefCursor) const {
    // A verse past the module's end (a parallel row longer than this module) gives an empty body
    // instead of reading past Verses.
    std::string rest = v >= 1 && v <= static_cast<int>(MainBook.Verses.size()) ? MainBook.Verses[v - 1] : "";
    std::string digits;
    // The verse's leading number is split off into digits so it stays outside the Strong's link
    // pass.
    CutLeadingDigits(rest, digits);
    if (Settings.ShowStrongs)
        rest = StrongsLinks(rest, {});
    std::string html = "<F>" + digits + " " + rest + "</F>";
    int memo = 0;
    if (Settings.ShowMemos && FindMemo(p.Book, p.Chapter, v, memo))
        html.append("<BR>").append(FoundMarkOpen).append(MemoPageText(MemoList[memo])).append(FoundMarkClose);
    int canonBook = 0;
    int canonChapter = 0;
    int canonVerse = 0;
    // Cross-references are kept by canonical place, so only a Bible with a mapping for this verse
    // can look them up; Find leaves the cursor on the verse's first record.
    if (Settings.ShowXrefs && MainBook.Bible &&
        MainBook.ToCanonical(p.Book, p.Chapter, v, canonBook, canonChapter, canonVerse) &&
        Xrefs.Find(canonBook, canonChapter, canonVerse, xrefCursor))
        html += XrefLinks(xrefCursor);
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
        // Fields 3 to 5 of a record hold the target's canonical book, chapter and verse, mapped
        // back above into this module's numbering.
        links += "<a href=\"" + GoVerse(MainBook.ShortPath, book, chapter, verse) + "\">" +
                 MainBook.FirstShortName[book] + std::to_string(chapter) + ":" + std::to_string(verse) +
                 ";</a> ";
    }
    // A verse none of whose targets is in this module gets no block, so the page stays well-formed.
    if (links.empty())
        return {};
    // ";" is one character, "</a>" four and the blank one: "...3:16;</a> " becomes "...3:16", and
    // "</a>" is added back below.
    links.erase(links.size() - 6); // the last link's ";", "</a>" and blank
    return "<BR>&nbsp;&nbsp;&nbsp;&nbsp;<font size=-1>" + links + "</a></font>";
}

void TMainForm::SetChapterCaptions(int book, int chapter, int fromVerse, int toVerse) {
    const std::string reference = toVerse == 0 && MainBook.ChapterQty[book] == 1
                                      ? MainBook.FirstShortName[book]
                                      : MainBook.ShortReference(book, chapter, fromVerse, toVerse);
    // A parallel page names every module, each in its own letters.
    QString modules = ModuleText(MainBook.BibleShortName);
    for (const std::unique_ptr<TBible>& other : ParallelBooks) {
        const int charset = CharsetOf(*other);
        modules += QLatin1Char('+') + PageTextToQ(other->BibleShortName, charset);
    }
    // With no tab current only the window caption is set.
    if (MainTabs->currentIndex() >= 0)
        MainTabs->setTabText(MainTabs->currentIndex(),
                             AsTyped(modules + QLatin1Char(' ') + ModuleText(reference)));
    SetWindowCaption(modules + QLatin1Char(' ') +
                     ModuleText(MainBook.FullReference(book, chapter, fromVerse, toVerse)));
}

bool TMainForm::FindMemo(int book, int chapter, int verse, int& index) const {
    // The trailing blank keeps verse 1 from matching verse 10. Entries sort as text, so
    // verse 10 may stand before verse 2: the whole list is looked through.
    const std::string key =
        MainBook.BibleShortName + " " + MainBook.ShortReference(book, chapter, verse, verse) + " ";
    // The first entry with the key wins; index is left untouched when none does.
    for (int i = 0; i < MemoList.Count(); ++i)
        if (MemoList[i].compare(0, key.size(), key) == 0) {
            index = i;
            return true;
        }
    return false;
}

} // namespace versaro
