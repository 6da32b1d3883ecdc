#pragma once

#include "tools/import/bible_text.h"

#include <string>
#include <vector>

namespace sword {
class SWModule;
}

namespace versaro {

// A verse text longer than this (in UTF-8 bytes) is kept but reported: no verse is that long,
// and some packaged modules append a glossary to their last verse.
constexpr std::size_t LongVerseLimit = 8000;

// Reads every verse of a SWORD Bible module. Warnings (absurdly long verses) are added to
// warnings as whole lines.
TBibleText ReadSwordBible(sword::SWModule& module, std::vector<std::string>& warnings);

} // namespace versaro
