#pragma once

#include "engine/bible.h"

#include <string>

// The page of the companion pane: a commentary's notes on one chapter, without widgets.
namespace versaro {

// The notes of module (a book in the Bible's numbering) on a chapter of its book, as a page in
// UTF-8: a heading naming the module and the chapter, then the notes as the module writes them.
// A book or chapter the module lacks, or a chapter without notes, gives the heading and
// noNotes (in the ANSI code page). charset: the code page of the module's texts.
std::string CompanionPageText(TBible& module, int book, int chapter, int charset, const std::string& noNotes);

} // namespace versaro
