/*
 * Turns one listed module into a tab-separated line that people and programs can both read. The
 * kind and state enums become fixed words, the byte size becomes a short figure in B, kB or MB,
 * and the description is flattened onto one line. ListingLine builds on the other three functions.
 */
#include "tools/import/module_listing.h"

#include <cstdio>

namespace versaro {

// Any kind value outside the named cases also falls through to "book".
const char* KindWord(TModuleKind kind) {
    switch (kind) {
    case TModuleKind::Bible:
        return "Bible";
    case TModuleKind::Commentary:
        return "commentary";
    case TModuleKind::Dictionary:
        return "dictionary";
    case TModuleKind::Book:
        break;
    }
    return "book";
}

const char* StateWord(TModuleState state) {
    switch (state) {
    case TModuleState::Imported:
        return "imported";
    case TModuleState::Locked:
        return "locked";
    case TModuleState::Unsupported:
        return "unsupported";
    case TModuleState::Unreadable:
        return "unreadable";
    case TModuleState::Importable:
        break;
    }
    return "importable";
}

std::string SizeText(std::uintmax_t bytes) {
    if (bytes < 1000)
        return std::to_string(bytes) + " B";
    // Sizes are rounded to the nearest kB: 999499 gives (999499 + 500) / 1000 = 999 kB, while
    // 999500 is printed as "1.0 MB".
    if (bytes < 999500) // from here on it would round to "1000 kB"
        return std::to_string((bytes + 500) / 1000) + " kB";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / 1e6);
    return text;
}

std::string ListingLine(const TListedModule& module) {
    std::string description;
    // Replacing separators keeps a description from adding fields or breaking the line.
    for (char c : module.Description)
        description += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
    return module.Name + '\t' + KindWord(module.Kind) + '\t' +
           (module.Language.empty() ? std::string("-") : module.Language) + '\t' + SizeText(module.Size) +
           '\t' + StateWord(module.State) + '\t' + description;
}

} // namespace versaro
