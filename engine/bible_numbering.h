#pragma once

#include "engine/bible.h"

// Where a module's books stand in the Bible's numbering, for Bibles and for the other books
// (commentaries) that are divided by the Bible's books and chapters.
namespace versaro {

// True for a Bible, and for another book whose descriptor says it holds the Old or the New
// Testament: a commentary, whose books and chapters are those of the Bible it comments on.
bool FollowsBibleNumbering(const TBible& module);

// The same for the module of a descriptor file read on its own: an engine that loads one
// module after another keeps the flags a descriptor does not name from the module before.
// False when the file cannot be read.
bool DescriptorFollowsBibleNumbering(const std::string& fileName);

// The module's book at a book of the canonical 66-book numbering; 0 when it has none.
int BookAtCanonical(const TBible& module, int canonicalBook);

// The canonical book of one of the module's books; 0 when it has none.
int CanonicalBookOf(const TBible& module, int book);

} // namespace versaro
