#pragma once

#include "tools/import/study_writer.h"

#include <string>
#include <vector>

namespace sword {
class SWModule;
}

namespace versaro {

class TProgress;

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

// Reads a commentary (commentary_reader.h), a Strong's dictionary or any other dictionary
// (lexicon_reader.h). Warnings go to warnings as whole lines.
TStudyModule ReadSwordStudyModule(sword::SWModule& module, const TStudyLinks& links,
                                  std::vector<std::string>& warnings, TProgress& progress);

} // namespace versaro
