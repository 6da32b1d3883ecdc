#pragma once

#include "window/sorted_text_list.h"

#include <string>
#include <vector>

namespace versaro {

// The places shown, oldest first: the last entry is the place on screen. A place shown
// again moves to the end instead of being listed twice.
class THistoryList {
public:
    static constexpr int MaxEntries = 199;

    // Records a command shown: an equal entry (case aside) moves to the end; the oldest
    // entry gives way when the list is full.
    void Add(const std::string& command);
    // The list read from the history file; a longer file keeps its newest entries.
    void Assign(std::vector<std::string> lines);
    void Clear() { Entries.clear(); }

    int Count() const { return static_cast<int>(Entries.size()); }
    bool Empty() const { return Entries.empty(); }
    // Entry n counted from the newest (0 is the place shown).
    const std::string& FromNewest(int n) const { return Entries[Entries.size() - 1 - n]; }
    const std::vector<std::string>& Lines() const { return Entries; }
    // The entries the history file keeps: search result pages do not outlive the run.
    std::vector<std::string> LinesToSave() const;

private:
    std::vector<std::string> Entries;
    TTextCollator Collator;
};

} // namespace versaro
