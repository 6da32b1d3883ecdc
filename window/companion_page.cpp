#include "window/companion_page.h"

#include "engine/string_procs.h"
#include "platform/code_page.h"
#include "platform/page_charset.h"

#include <algorithm>
#include <exception>

namespace versaro {

namespace {

// The notes of the chapter, each as a paragraph; empty when there are none or they cannot be read.
std::string ChapterNotes(TBible& module, int book, int chapter, int charset) {
    if (book < 1 || book > module.BooksDescribed() || chapter < 1 || chapter > module.ChapterQty[book])
        return {};
    try {
        module.OpenChapter(book, chapter);
    } catch (const std::exception&) {
        return {}; // an unreadable book file has no notes to show; the main page goes on
    }
    std::string notes;
    for (const std::string& verse : module.Verses) {
        const std::string text = Trim(verse);
        if (!text.empty())
            notes += "\r\n<p>" + ToUtf8(text, charset) + "</p>";
    }
    return notes;
}

} // namespace

std::string CompanionPageText(TBible& module, int book, int chapter, int charset,
                              const std::string& noNotes) {
    const bool described = book >= 1 && book <= module.BooksDescribed();
    const std::string place = described ? module.FullReference(book, chapter, 1, 0) : std::string();
    const std::string heading = EscapeHtmlText(ToUtf8(module.BibleShortName, charset)) +
                                (place.empty() ? "" : " — " + EscapeHtmlText(ToUtf8(place, charset)));
    std::string notes = ChapterNotes(module, book, chapter, charset);
    if (notes.empty())
        notes = "\r\n<p><i>" + EscapeHtmlText(ToUtf8(noNotes, AnsiCharset)) + "</i></p>";
    else if (!module.DesiredFontName.empty())
        notes = "<font face=\"" + EscapeHtmlText(module.DesiredFontName) + "\">" + notes + "</font>";
    const std::string page = "<title>" + heading + "</title>\r\n<h3>" + heading + "</h3>" + notes + "\r\n";
    return DeclareCharset(page, Utf8Charset);
}

} // namespace versaro
