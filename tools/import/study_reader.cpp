/*
 * Turns a SWORD commentary or dictionary into a TStudyModule. StudyKindOf decides which reader
 * gets the module, and ReadSwordStudyModule then labels the result from the module's
 * configuration.
 */
#include "tools/import/study_reader.h"

#include "tools/import/commentary_reader.h"
#include "tools/import/import_error.h"
#include "tools/import/lexicon_reader.h"
#include "tools/import/study_entries.h"
#include "tools/import/sword_library.h"

#include <swmodule.h>

namespace versaro {

// Commentaries keep their kind. Dictionaries are told apart by their "Feature" entries: the first
// GreekDef or HebrewDef found decides, and a dictionary with neither is Topical. Bibles and other
// books give Unknown.
TStudyKind StudyKindOf(const sword::SWModule& module) {
    TModuleKind kind = KindOf(module);
    if (kind == TModuleKind::Commentary)
        return TStudyKind::Commentary;
    if (kind != TModuleKind::Dictionary)
        return TStudyKind::Unknown;
    const sword::ConfigEntMap& config = module.getConfig();
    auto range = config.equal_range("Feature");
    for (auto it = range.first; it != range.second; ++it) {
        std::string feature = it->second.c_str();
        if (feature == "GreekDef")
            return TStudyKind::StrongsGreek;
        if (feature == "HebrewDef")
            return TStudyKind::StrongsHebrew;
    }
    return TStudyKind::Topical;
}

TStudyModule ReadSwordStudyModule(sword::SWModule& module, const TStudyLinks& links,
                                  std::vector<std::string>& warnings, TProgress& progress) {
    TStudyKind kind = StudyKindOf(module);
    TStudyModule result;
    // Only the Strong's reader gets the warnings list; its bool argument is true for the Greek
    // dictionary.
    if (kind == TStudyKind::Commentary)
        result = ReadCommentary(module, links, progress);
    else if (kind == TStudyKind::StrongsGreek || kind == TStudyKind::StrongsHebrew)
        result = ReadStrongs(module, kind == TStudyKind::StrongsGreek, links, warnings, progress);
    else if (kind == TStudyKind::Topical)
        result = ReadTopics(module, links, progress);
    else
        throw TImportError(std::string(module.getName()) + " is neither a commentary nor a dictionary (" +
                               module.getType() + ")",
                           TFailure::Unsupported);
    // These three fields are set after the reader returns, so they replace whatever the reader put
    // there.
    result.Description = ConfigText(module, "Description", module.getName());
    result.Abbreviation = ConfigText(module, "Abbreviation", module.getName());
    result.Source = module.getName();
    return result;
}

} // namespace versaro
