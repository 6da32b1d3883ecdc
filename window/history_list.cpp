/*
 * Keeps the command history as two parallel vectors: commands oldest first and one viewer position
 * per command. Add finds an equal command through the collator, carries its position to the end
 * and trims to MaxEntries. KeepPosition updates the newest position, Assign loads file lines with
 * no positions, and LinesToSave drops file commands that carry a module.
 */
#include "window/history_list.h"

#include "engine/nav_command.h"

#include <algorithm>

namespace versaro {

void THistoryList::Add(const std::string& command) {
    const auto equal = std::find_if(Entries.begin(), Entries.end(), [&](const std::string& entry) {
        return Collator.Compare(entry, command) == 0;
    });
    int position = -1;
    if (equal != Entries.end()) {
        const auto index = equal - Entries.begin();
        position = Positions[index];
        Entries.erase(equal);
        Positions.erase(Positions.begin() + index);
    }
    if (Count() >= MaxEntries) {
        // When full (199), only the newest 198 are kept, so the push brings the count back to 199.
        Entries.erase(Entries.begin(), Entries.end() - (MaxEntries - 1));
        Positions.erase(Positions.begin(), Positions.end() - (MaxEntries - 1));
    }
    Entries.push_back(command);
    Positions.push_back(position);
}

void THistoryList::KeepPosition(int position) {
    if (!Positions.empty())
        Positions.back() = position;
}

void THistoryList::Assign(std::vector<std::string> lines) {
    if (lines.size() > static_cast<std::size_t>(MaxEntries))
        lines.erase(lines.begin(), lines.end() - MaxEntries);
    Entries = std::move(lines);
    Positions.assign(Entries.size(), -1);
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
