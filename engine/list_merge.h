#pragma once

#include <functional>
#include <string>
#include <vector>

namespace versaro {

// Three versions of one list file, for a window that shares it with another running copy
// of the program: what the file held when this window last read or wrote it, what the
// window holds now, and what the file holds now.
struct TListVersions {
    std::vector<std::string> Base;
    std::vector<std::string> Mine;
    std::vector<std::string> Theirs;
};

// The key an entry is merged by: entries of one key are one thing the reader changes.
using TEntryKey = std::function<std::string(const std::string&)>;

// Theirs with this window's changes applied on top: a key whose entries this window
// changed since Base (added, removed, replaced) takes this window's entries; every other
// key keeps theirs. Their lines keep their order, this window's come after them.
std::vector<std::string> MergeKeyedList(const TListVersions& versions, const TEntryKey& keyOf);

// Bookmarks: each whole line is one bookmark.
std::vector<std::string> MergeBookmarks(const TListVersions& versions);

// Memos: one memo per verse, the verse being the text before "$$$", blanks trimmed.
std::string MemoVerseKey(const std::string& entry);
std::vector<std::string> MergeMemos(const TListVersions& versions);

// History, oldest first: their entries less those this window dropped since Base, then
// the places this window showed since Base (newest last), the oldest giving way beyond
// maxEntries.
std::vector<std::string> MergeHistory(const TListVersions& versions, int maxEntries);

} // namespace versaro
