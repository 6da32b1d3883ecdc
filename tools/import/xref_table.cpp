/*
 * Stores cross-references as 6-byte "xref.dat" records and gives them back sorted by source with
 * duplicates removed. Add checks ranges and appends in the order found. Records sorts a copy with
 * a stable sort, so the stored list never changes. XrefFileBytes lays the records end to end.
 */
#include "tools/import/xref_table.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace versaro {
namespace {

// Each number must fit one byte, and books are limited to the 66 canonical ones.
bool Fits(const TCanonicalVerse& v) {
    return v.Book >= 1 && v.Book <= 66 && v.Chapter >= 1 && v.Chapter <= 255 && v.Verse >= 1 &&
           v.Verse <= 255;
}

// The target is packed the same way as SourceKey. John 3:16 (book 43) gives 43 << 16 | 3 << 8 |
// 16.
std::uint32_t TargetKey(const TXrefRecord& r) {
    return r.Bytes[3] << 16 | r.Bytes[4] << 8 | r.Bytes[5];
}

std::vector<TXrefRecord> SortedDistinct(std::vector<TXrefRecord> records) {
    // The sort is stable, so the targets of one source keep the order in which they were found.
    std::stable_sort(records.begin(), records.end(), [](const TXrefRecord& a, const TXrefRecord& b) {
        return a.SourceKey() < b.SourceKey();
    });
    std::vector<TXrefRecord> distinct;
    std::set<std::uint32_t> targetsOfSource;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // The seen-targets set is cleared at each new source, so the same target under two
        // different sources is kept twice.
        if (i == 0 || records[i].SourceKey() != records[i - 1].SourceKey())
            targetsOfSource.clear();
        if (targetsOfSource.insert(TargetKey(records[i])).second)
            distinct.push_back(records[i]);
    }
    return distinct;
}

} // namespace

bool TXrefTable::Add(const TCanonicalVerse& source, const TCanonicalVerse& target) {
    if (!Fits(source) || !Fits(target) || source == target)
        return false;
    TXrefRecord r;
    r.Bytes[0] = static_cast<std::uint8_t>(source.Book);
    r.Bytes[1] = static_cast<std::uint8_t>(source.Chapter);
    r.Bytes[2] = static_cast<std::uint8_t>(source.Verse);
    r.Bytes[3] = static_cast<std::uint8_t>(target.Book);
    r.Bytes[4] = static_cast<std::uint8_t>(target.Chapter);
    r.Bytes[5] = static_cast<std::uint8_t>(target.Verse);
    Found.push_back(r);
    return true;
}

std::vector<TXrefRecord> TXrefTable::Records() const {
    return SortedDistinct(Found);
}

std::string XrefFileBytes(const std::vector<TXrefRecord>& records) {
    // There is no header: record i occupies bytes i × 6 to i × 6 + 5.
    std::string bytes(records.size() * 6, '\0');
    for (std::size_t i = 0; i < records.size(); ++i)
        std::memcpy(&bytes[i * 6], records[i].Bytes, 6);
    return bytes;
}

} // namespace versaro
