#pragma once

#include "tools/import/xref_table.h"

#include <string>
#include <vector>

namespace sword {
class SWModule;
}

namespace versaro {

class TSwordLibrary;

// How many references one module gave.
struct TXrefSourceReport {
    std::string Module;
    std::size_t References = 0;
};

// Adds the cross-reference notes of a Bible module: each note's references, from the verse
// that holds the note.
std::size_t CollectBibleCrossReferences(sword::SWModule& bible, TXrefTable& table);
// Adds the verse references of a commentary, from the verse of each entry. An entry that
// belongs to a whole chapter (its section names a chapter, or it is shared by every verse
// of a chapter) is left out.
std::size_t CollectCommentaryReferences(sword::SWModule& commentary, TXrefTable& table);
// Both of the above over the library's public-domain modules that mark scripture
// references: Bibles first, then commentaries, each by name.
std::vector<TXrefSourceReport> CollectCrossReferences(const TSwordLibrary& library, TXrefTable& table);

} // namespace versaro
