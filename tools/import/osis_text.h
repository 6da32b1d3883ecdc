#pragma once

#include <string>

// Reduction of a SWORD entry's markup (OSIS, and the ThML tags that share its shape) to the
// text a reader wants on a verse line. Works on UTF-8 and knows nothing of SWORD itself.
namespace versaro {

enum class TReduceMode {
    Verse,      // the whole verse text
    TitlesOnly, // only canonical titles (a chapter heading entry before verse 1)
};

enum class TStrongsNumbers {
    Drop, // the words alone
    Keep, // each word that carries numbers in its element (engine/strongs_numbers.h)
};

// The entry's text with HTML special characters escaped, words supplied by the translators
// and canonical titles in <i>...</i>, and no other tag but the words' elements that keep
// their Strong's numbers. Notes, morphology and section headings are dropped; poetry lines
// and paragraphs become single blanks; runs of blanks are one blank; the result is trimmed.
std::string ReduceMarkup(const std::string& raw, TReduceMode mode = TReduceMode::Verse,
                         TStrongsNumbers numbers = TStrongsNumbers::Drop);

} // namespace versaro
