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

} // namespace versaro
