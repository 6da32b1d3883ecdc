#pragma once

#include "tools/import/study_reader.h"

namespace versaro {

class TProgress;

// Reads a Strong's dictionary: one book, a chapter per entry number; numbers without an
// entry say so. Entries without a number are left out with a warning.
TStudyModule ReadStrongs(sword::SWModule& module, bool greek, const TStudyLinks& links,
                         std::vector<std::string>& warnings, TProgress& progress);

// Reads any other dictionary or topical index: a book per initial letter, a chapter per
// entry in alphabetical order, the entry's key as its first line and a line per line break.
TStudyModule ReadTopics(sword::SWModule& module, const TStudyLinks& links, TProgress& progress);

} // namespace versaro
