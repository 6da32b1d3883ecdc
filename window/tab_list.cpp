/*
 * Keeps the tab vector and Shown in step: Duplicate copies the shown tab to the end and shows it,
 * Remove refuses to drop the last tab, and Reset goes back to one empty tab.
 */
#include "window/tab_list.h"

namespace versaro {

int TTabList::Duplicate() {
    Tabs.push_back(Tabs[Shown]);
    Shown = Count() - 1;
    return Shown;
}

int TTabList::Remove(int index) {
    if (Count() <= 1 || !Has(index))
        return Shown;
    Tabs.erase(Tabs.begin() + index);
    // Removing the last of three tabs shows index 1; otherwise the tab that followed the removed
    // one takes its index.
    Shown = index < Count() ? index : Count() - 1;
    return Shown;
}

void TTabList::Reset() {
    Tabs.assign(1, TTab{});
    Shown = 0;
}

std::vector<std::string> TTabList::Commands() const {
    std::vector<std::string> commands;
    for (const TTab& tab : Tabs)
        commands.push_back(tab.Command);
    return commands;
}

std::vector<int> TTabList::Positions() const {
    std::vector<int> positions;
    for (const TTab& tab : Tabs)
        positions.push_back(tab.Position);
    return positions;
}

} // namespace versaro
