#pragma once

#include "tools/import/bible_text.h"

#include <string>
#include <vector>

namespace sword {
class SWModule;
class VerseKey;
} // namespace sword

namespace versaro {

// A verse text longer than this (in UTF-8 bytes) is kept but reported: no verse is that long,
// and some packaged modules append a glossary to their last verse.
constexpr std::size_t LongVerseLimit = 8000;

// The name of the key's book in a language ("en", "es"), as libsword's locales give it.
std::string LocalBookName(const sword::VerseKey& key, const std::string& language);
// The abbreviations of the key's book: the importer's own lists, else libsword's preferred
// one and the OSIS name.
std::vector<std::string> BookAbbreviations(const sword::VerseKey& key, const std::string& language);

class TProgress;

// Reads every verse of a SWORD Bible module. Warnings (absurdly long verses) are added to
// warnings as whole lines.
TBibleText ReadSwordBible(sword::SWModule& module, std::vector<std::string>& warnings, TProgress& progress);

} // namespace versaro
