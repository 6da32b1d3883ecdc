#pragma once

#include <string>

namespace versaro {

// Cuts a typed reference into a book name and chapter, verse, end verse.
bool SplitReference(const std::string& text, std::string& name, int& chapter, int& verse, int& endVerse);

} // namespace versaro
