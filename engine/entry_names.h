#pragma once

#include "engine/bible.h"

#include <string>

// Entries of other books found by their names: a topic of a topical index begins with its
// name as its first paragraph ("<p><b>FAITH</b>").
namespace versaro {

// The first chapter of bible whose first paragraph, without its markup, reads name, letter
// case aside; false when none does. Books whose full name starts with the name's first
// letter are read first; a book that cannot be read is passed over.
bool FindChapterNamed(const TBible& bible, const std::string& name, int& book, int& chapter);

} // namespace versaro
