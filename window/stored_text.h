#pragma once

#include <QString>

#include <string>

// The reader's own texts in the list files (memos, bookmark descriptions): kept in the
// ANSI code page, a character it cannot hold as an HTML numeric reference ("&#945;"),
// so that nothing typed is lost.
namespace versaro {

// What the reader typed, as stored: ANSI bytes, references for the rest.
std::string StoredText(const QString& typed);
// A stored text as the reader sees it: references turned back into characters.
QString ShownText(const std::string& stored);
// A stored memo (HTML) for a page in another code page: the same characters, in that
// code page, references for those it cannot hold.
std::string StoredTextForPage(const std::string& stored, int charset);

} // namespace versaro
