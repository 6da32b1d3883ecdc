#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace versaro {

// The table of parallel passages of "xref.dat": six-byte records (source book, chapter,
// verse, then target book, chapter, verse, canonical numbering), in ascending order of
// source. Records are numbered from 1.
class TCrossReferences {
public:
    using TRecord = std::array<std::uint8_t, 6>;

    // Reads the file's whole records (bytes left over at the end are ignored); false when
    // it cannot be read, and the table is then not to be used.
    bool Load(const std::string& fileName);
    // Tells whether a record of the source verse exists at or after record start; if so,
    // start becomes the first such record. Its targets are it and the records after it
    // with the same source.
    // A table in ascending order (as the file should be) is searched by halving, so a
    // page of many verses costs little whatever the table's size; a table out of order
    // is searched record by record, with the same answers.
    bool Find(int book, int chapter, int verse, int& start) const;
    // Records from record to the end of its source's run.
    std::vector<TRecord> Run(int record) const;

    int Count() const { return static_cast<int>(Records.size()); }
    void Assign(std::vector<TRecord> records);

private:
    static int SourceKey(const TRecord& record) { return record[0] * 65536 + record[1] * 256 + record[2]; }
    bool InOrder() const;

    std::vector<TRecord> Records;
    bool Ascending = true; // the records are in ascending order of source
};

} // namespace versaro
