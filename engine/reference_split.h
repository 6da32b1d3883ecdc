#pragma once

#include <string>

namespace versaro {

// Cuts a typed reference into a book name and chapter, verse, end verse.
bool SplitReference(const std::string& text, std::string& name, int& chapter, int& verse, int& endVerse);
// The same cut with the name running up to the last blank before the chapter number, so that
// a name may hold blanks ("1 Cor 13", "Song of Solomon 2:1"); tried when SplitReference finds
// no book.
bool SplitReferenceAtLastBlank(const std::string& text, std::string& name, int& chapter, int& verse,
                               int& endVerse);

// An entry of another book typed the short way, as a reference with its blank: an
// abbreviation glued to the number ("G26" -> "G 26"), or, when bookName is given, the number
// alone ("26" -> bookName + " 26"). Empty when the text is not of either shape.
std::string EntryReferenceApart(const std::string& text, const std::string& bookName);

} // namespace versaro
