#include "window/history_list.h"

#include "engine/nav_command.h"

#include <algorithm>

namespace versaro {

void THistoryList::Add(const std::string& command) {
    const auto equal = std::find_if(Entries.begin(), Entries.end(), [&](const std::string& entry) {
        return Collator.Compare(entry, command) == 0;
    });
    if (equal != Entries.end())
        Entries.erase(equal);
    if (Count() >= MaxEntries)
        Entries.erase(Entries.begin(), Entries.end() - (MaxEntries - 1));
    Entries.push_back(command);
}

void THistoryList::Assign(std::vector<std::string> lines) {
    if (lines.size() > static_cast<std::size_t>(MaxEntries))
        lines.erase(lines.begin(), lines.end() - MaxEntries);
    Entries = std::move(lines);
}

std::vector<std::string> THistoryList::LinesToSave() const {
    std::vector<std::string> kept;
    for (const std::string& entry : Entries) {
        const bool resultsPage =
            CommandVerb(entry) == TCommandVerb::File && TFileCommand::Parse(entry).HasModule;
        if (!resultsPage)
            kept.push_back(entry);
    }
    return kept;
}

} // namespace versaro
