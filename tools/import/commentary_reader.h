#pragma once

#include "tools/import/study_reader.h"

namespace versaro {

class TProgress;

// Reads a commentary: every book of the 66 at the number it has in a Bible imported in the
// source's order, with every chapter its versification gives it (books outside the 66 after
// them, when they hold notes); a line per note, headed by a link to its verse in the Bible;
// "No notes on this chapter." where there are none.
TStudyModule ReadCommentary(sword::SWModule& module, const TStudyLinks& links, TProgress& progress);

} // namespace versaro
