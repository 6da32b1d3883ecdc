/*
 * Loads the cross-reference table from a file as fixed six-byte records and looks up the records
 * of a source verse. Load copies the file's whole records and passes them to Assign, which stores
 * them and notes once whether they are sorted by source. Find uses that note to pick a halving
 * search or a record-by-record scan, and leaves the first matching record's number in start. Run
 * then takes that number and collects the records that share its source key.
 */
#include "engine/cross_references.h"

#include "engine/file_names.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace versaro {

bool TCrossReferences::Load(const std::string& fileName) {
    std::vector<char> buffer;
    std::string_view bytes;
    try {
        // Only a regular file of bounded size: a FIFO or a device in its place never ends.
        bytes = ReadWholeFile(fileName, buffer);
    } catch (const TFileReadError&) {
        return false;
    }
    // Integer division drops a partial record: a 20-byte file gives 3 records, and its last 2
    // bytes are ignored.
    std::vector<TRecord> read(bytes.size() / std::tuple_size_v<TRecord>);
    for (std::size_t i = 0; i < read.size(); ++i)
        std::memcpy(read[i].data(), bytes.data() + i * read[i].size(), read[i].size());
    Assign(std::move(read));
    return true;
}

void TCrossReferences::Assign(std::vector<TRecord> records) {
    Records = std::move(records);
    // Order is checked once here, not on each Find, so every change to Records must pass through
    // Assign to keep Ascending true to the data.
    Ascending = InOrder();
}

bool TCrossReferences::InOrder() const {
    return std::is_sorted(Records.begin(), Records.end(),
                          [](const TRecord& a, const TRecord& b) { return SourceKey(a) < SourceKey(b); });
}

bool TCrossReferences::Find(int book, int chapter, int verse, int& start) const {
    // Chapters and verses are single bytes in the table; a larger one has no record.
    for (const int part : {book, chapter, verse})
        if (part < 0 || part > 255)
            return false;
    // This is the same packing as SourceKey, which the range check above makes exact: book 43,
    // chapter 3, verse 16 gives 2818048 + 768 + 16 = 2818832.
    const int key = book * 65536 + chapter * 256 + verse;
    if (Ascending) {
        // start is 1-based. Values below 1 start at the first record, and the clamp to Count keeps
        // from at or before the end. lower_bound then lands on the first record of the key's run.
        const auto from = Records.begin() + std::min(std::max(start, 1) - 1, Count());
        const auto at = std::lower_bound(from, Records.end(), key,
                                         [](const TRecord& r, int k) { return SourceKey(r) < k; });
        if (at == Records.end() || SourceKey(*at) != key)
            return false;
        start = static_cast<int>(at - Records.begin()) + 1;
        return true;
    }
    for (int record = std::max(start, 1); record <= Count(); ++record)
        if (SourceKey(Records[record - 1]) == key) {
            start = record;
            return true;
        }
    return false;
}

std::vector<TCrossReferences::TRecord> TCrossReferences::Run(int record) const {
    std::vector<TRecord> run;
    if (record < 1 || record > Count())
        return run;
    const int key = SourceKey(Records[record - 1]);
    for (int n = record; n <= Count() && SourceKey(Records[n - 1]) == key; ++n)
        run.push_back(Records[n - 1]);
    return run;
}

} // namespace versaro
