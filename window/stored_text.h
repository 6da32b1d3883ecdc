#pragma once

#include <QString>

#include <string>

// The reader's own texts in the list files (memos, bookmark descriptions, history comments):
// kept in the ANSI code page, a character it cannot hold as an HTML numeric reference
// ("&#945;"), so that nothing typed is lost. A typed "&#" is stored as "&#38;#": what is
// read back is what was typed, whatever it was.
namespace versaro {

// What the reader typed, as stored: ANSI bytes, references for the rest.
std::string StoredText(const QString& typed);
// The same with every character outside ASCII as a reference.
std::string StoredAsciiText(const QString& typed);
// A stored text as the reader sees it: references turned back into characters.
QString ShownText(const std::string& stored);
// A stored memo for a page in the charset's code page: its text escaped for HTML (a "<"
// typed shows as "<"), its paragraphs ("<P>") kept, the characters the code page cannot
// hold as references.
std::string MemoPageHtml(const std::string& stored, int charset);

} // namespace versaro
