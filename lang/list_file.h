#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The reader's list files (history, bookmarks, memos): plain text, one entry per line.
namespace versaro {

// No entry comes near this length: a longer line is damage, not an entry.
constexpr std::size_t MaxListLine = std::size_t{1} << 20;

struct TListFile {
    std::vector<std::string> Lines; // the entries, in the file's order
    std::size_t DamagedLines = 0;   // lines left out as no entry can hold them
};

// Reads a list file, as the safe reader reads any file (a regular file of bounded size,
// never a wait); throws TFileReadError when it cannot be read. A line that holds a control
// character other than the tab, or that is longer than MaxListLine, is damaged and left
// out; every other line is kept.
TListFile ReadListFile(const std::string& fileName);

} // namespace versaro
