/*
 * Merges three versions of a list file (the version last read or written, this window's and the
 * file's current one) into one list. Bookmarks and memos go through MergeKeyedList, which groups
 * entries by a key and compares groups. History goes through MergeHistory, which works on whole
 * lines and their order. Both keep the current file's lines in their order and append this
 * window's changed lines after them.
 */
#include "engine/list_merge.h"

#include "engine/string_procs.h"

#include <algorithm>
#include <map>
#include <set>

namespace versaro {

namespace {

using TKeyed = std::map<std::string, std::vector<std::string>>;

TKeyed ByKey(const std::vector<std::string>& lines, const TEntryKey& keyOf) {
    TKeyed keyed;
    for (const std::string& line : lines)
        keyed[keyOf(line)].push_back(line);
    return keyed;
}

// The entries of Mine that came after Base: Mine is Base less some entries, with the
// places shown since appended. The longest start of Mine that follows Base's order is
// taken for what was there before.
std::vector<std::string> ShownSince(const std::vector<std::string>& base,
                                    const std::vector<std::string>& mine) {
    // Example: base [A,B,C] and mine [A,C,D,B] find A at 0 and C at 2, then stop at D, giving
    // [D,B]. B, shown again, counts as newly shown, so it moves to the end.
    std::size_t inBase = 0;
    std::size_t kept = 0;
    for (; kept < mine.size(); ++kept) {
        const auto found =
            std::find(base.begin() + static_cast<std::ptrdiff_t>(inBase), base.end(), mine[kept]);
        if (found == base.end())
            break;
        inBase = static_cast<std::size_t>(found - base.begin()) + 1;
    }
    return {mine.begin() + static_cast<std::ptrdiff_t>(kept), mine.end()};
}

} // namespace

std::vector<std::string> MergeKeyedList(const TListVersions& versions, const TEntryKey& keyOf) {
    const TKeyed base = ByKey(versions.Base, keyOf);
    const TKeyed mine = ByKey(versions.Mine, keyOf);
    const auto entriesOf = [](const TKeyed& keyed, const std::string& key) {
        const auto found = keyed.find(key);
        std::vector<std::string> entries = found == keyed.end() ? std::vector<std::string>() : found->second;
        std::sort(entries.begin(), entries.end());
        return entries;
    };
    // A key counts as changed when its entries in Base and Mine differ as sorted lists. Their
    // order within the key is ignored, but duplicates count. Keys found only in Base (removed) or
    // only in Mine (added) are both caught by looping over both sides.
    std::set<std::string> changed;
    for (const TKeyed* side : {&base, &mine})
        for (const auto& [key, entries] : *side)
            if (entriesOf(base, key) != entriesOf(mine, key))
                changed.insert(key);

    // A changed key loses all of theirs, so a removal made in this window also removes their
    // copies.
    std::vector<std::string> merged;
    for (const std::string& line : versions.Theirs)
        if (changed.count(keyOf(line)) == 0)
            merged.push_back(line);
    for (const std::string& line : versions.Mine)
        if (changed.count(keyOf(line)) != 0)
            merged.push_back(line);
    return merged;
}

std::vector<std::string> MergeBookmarks(const TListVersions& versions) {
    return MergeKeyedList(versions, [](const std::string& line) { return line; });
}

// Without "$$$", find gives npos, and the whole entry, trimmed, is the key.
std::string MemoVerseKey(const std::string& entry) {
    return Trim(entry.substr(0, entry.find("$$$")));
}

std::vector<std::string> MergeMemos(const TListVersions& versions) {
    return MergeKeyedList(versions, MemoVerseKey);
}

std::vector<std::string> MergeHistory(const TListVersions& versions, int maxEntries) {
    const std::vector<std::string> shown = ShownSince(versions.Base, versions.Mine);
    const std::set<std::string> mine(versions.Mine.begin(), versions.Mine.end());
    // Lines of Base no longer in Mine, which this window removed, are kept out of theirs.
    const std::set<std::string> dropped = [&] {
        std::set<std::string> lines;
        for (const std::string& line : versions.Base)
            if (mine.count(line) == 0)
                lines.insert(line);
        return lines;
    }();
    const std::set<std::string> moved(shown.begin(), shown.end());
    std::vector<std::string> merged;
    for (const std::string& line : versions.Theirs)
        if (dropped.count(line) == 0 && moved.count(line) == 0)
            merged.push_back(line);
    merged.insert(merged.end(), shown.begin(), shown.end());
    // A negative maxEntries means no limit. Otherwise the oldest go first: 5 entries with
    // maxEntries 2 lose the first 3.
    if (maxEntries >= 0 && merged.size() > static_cast<std::size_t>(maxEntries))
        merged.erase(merged.begin(), merged.end() - maxEntries);
    return merged;
}

} // namespace versaro
