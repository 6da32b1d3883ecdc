#pragma once

#include "window/sorted_text_list.h"

#include <string>
#include <vector>

namespace versaro {

// The places shown, oldest first: the last entry is the place on screen. A place shown
// again moves to the end instead of being listed twice. Beside each entry the list keeps,
// in memory only, where the reader left its page; the history file holds the commands alone.
class THistoryList {
public:
    static constexpr int MaxEntries = 199;

    // Records a command shown: an equal entry (case aside) moves to the end; the oldest
    // entry gives way when the list is full.
    void Add(const std::string& command);
    // The list read from the history file; a longer file keeps its newest entries.
    void Assign(std::vector<std::string> lines);
    void Clear() {
        Entries.clear();
        Positions.clear();
    }

    int Count() const { return static_cast<int>(Entries.size()); }
    bool Empty() const { return Entries.empty(); }
    // Entry n counted from the newest (0 is the place shown).
    const std::string& FromNewest(int n) const { return Entries[Entries.size() - 1 - n]; }
    // The viewer's position where the reader left the page of entry n counted from the
    // newest; -1 when none was kept. An entry shown again keeps its position.
    int PositionFromNewest(int n) const { return Positions[Positions.size() - 1 - n]; }
    // Keeps the position of the newest entry's page, which the reader is leaving.
    void KeepPosition(int position);
    const std::vector<std::string>& Lines() const { return Entries; }
    // The entries the history file keeps: search result pages do not outlive the run.
    std::vector<std::string> LinesToSave() const;

private:
    std::vector<std::string> Entries;
    std::vector<int> Positions; // one per entry
    TTextCollator Collator;
};

} // namespace versaro
