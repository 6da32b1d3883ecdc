#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace versaro {

// A verse in the canonical numbering: books 1 to 66.
struct TCanonicalVerse {
    int Book = 0;
    int Chapter = 0;
    int Verse = 0;

    bool operator==(const TCanonicalVerse&) const = default;
};

// One record of "xref.dat": source book, chapter, verse, then target book, chapter, verse.
struct TXrefRecord {
    std::uint8_t Bytes[6] = {};

    // Source book × 65536 + chapter × 256 + verse: the order of the file.
    std::uint32_t SourceKey() const { return Bytes[0] << 16 | Bytes[1] << 8 | Bytes[2]; }
};

// Cross-references gathered from several sources, in the order they were found.
class TXrefTable {
public:
    // Adds a reference; self-references and numbers outside a record's bytes (books 1 to 66,
    // chapters and verses 1 to 255) are left out. Answers whether it was kept.
    bool Add(const TCanonicalVerse& source, const TCanonicalVerse& target);
    // The records sorted by source, each source's targets in the order found, duplicates
    // dropped. The reader's table takes any number of them.
    std::vector<TXrefRecord> Records() const;

private:
    std::vector<TXrefRecord> Found;
};

// The records as the bytes of "xref.dat": 6 bytes each, no header.
std::string XrefFileBytes(const std::vector<TXrefRecord>& records);

} // namespace versaro
