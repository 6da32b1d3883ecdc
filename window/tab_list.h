#pragma once

#include <string>
#include <vector>

namespace versaro {

// One reading tab: the command of its page and where its page was left.
struct TTab {
    std::string Command;
    int Position = 0; // the viewer's opaque position
};

// The reading tabs in strip order; there is always at least one. Shown is the tab whose
// page the viewer holds (the strip's current tab may already be another one while the
// reader switches).
class TTabList {
public:
    int Count() const { return static_cast<int>(Tabs.size()); }
    TTab& operator[](int index) { return Tabs[index]; }
    const TTab& operator[](int index) const { return Tabs[index]; }
    bool Has(int index) const { return index >= 0 && index < Count(); }

    // A copy of the shown tab after the last one; it becomes the shown tab. Its index.
    int Duplicate();
    // Removes a tab (never the last one left); the index of the tab to show next.
    int Remove(int index);
    // Back to one empty tab.
    void Reset();
    // The commands and positions in strip order.
    std::vector<std::string> Commands() const;
    std::vector<int> Positions() const;

    int Shown = 0;

private:
    std::vector<TTab> Tabs{TTab{}};
};

} // namespace versaro
