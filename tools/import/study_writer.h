#pragma once

#include "tools/import/bible_text.h"
#include "tools/import/module_writer.h"

#include <string>
#include <vector>

namespace versaro {

// A book that is not a Bible (a commentary, a dictionary, a topical index) as the importer
// writes it: its books in order, each chapter a list of lines of UTF-8 HTML. A book's
// OsisName is the stem of its file name ("gen", "greek", "a").
struct TStudyModule {
    std::string Description;  // the module's full title
    std::string Abbreviation; // its short title
    std::string Source;       // the SWORD module it was made from
    bool BibleLayout = false; // its books and chapters are those of a Bible of both testaments
    std::vector<TBookText> Books;
};

// Tags the pages of such a module hold beside the default ones: links and line breaks.
constexpr const char* StudyHtmlFilter = "<a></a><br>";

// The Windows character set whose code page holds the most of the module's non-ASCII
// characters: 0 (Windows-1252), 161 (Windows-1253, Greek), 177 (Windows-1255, Hebrew) or
// 204 (Windows-1251, Cyrillic); 0 when none holds any. The rest become numeric references.
int ChooseStudyCharset(const TStudyModule& module);

// Writes the module folder: a book file per book (one "verse" line per line of a chapter),
// then a descriptor with "Bible=n" (and the testament flags of a Bible layout). Throws
// TImportError when the module is empty or the folder cannot be written.
TModuleSummary WriteStudyModule(const TStudyModule& module, const std::string& folder);

} // namespace versaro
