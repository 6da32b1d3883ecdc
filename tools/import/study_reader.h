#pragma once

#include "tools/import/study_writer.h"

#include <string>
#include <vector>

namespace sword {
class SWModule;
}

namespace versaro {

// The module tokens (folder names) that links of an other book lead to.
struct TStudyLinks {
    std::string Bible = "kjv";
    std::string Greek = "strongsgreek";   // Strong's Greek dictionary
    std::string Hebrew = "strongshebrew"; // Strong's Hebrew dictionary
    std::string Own;                      // the module being made (entries that name each other)
};

// What kind of other book a SWORD module makes; Unknown for Bibles and anything else.
enum class TStudyKind { Unknown, Commentary, StrongsGreek, StrongsHebrew, Topical };

TStudyKind StudyKindOf(const sword::SWModule& module);

// Reads a commentary (a book per Bible book with notes, a chapter per chapter, a line per
// note headed by a link to its verse), a Strong's dictionary (one book, a chapter per entry
// number) or a topical index (a book per initial letter, a chapter per topic in alphabetical
// order). Warnings go to warnings as whole lines.
TStudyModule ReadSwordStudyModule(sword::SWModule& module, const TStudyLinks& links,
                                  std::vector<std::string>& warnings);

} // namespace versaro
