/*
 * Keeps text lines in ascending order under a case-insensitive comparison. TTextCollator
 * lower-cases both texts by the ANSI case table, converts them to QString and compares them with a
 * QCollator for the current locale. LowerBound's binary search serves both Add, which refuses a
 * line equal to one already present, and IndexOf. Assign builds the whole list from sort keys in
 * one sort instead of inserting line by line; the keys order as Compare does, so Add and IndexOf
 * still find entries afterwards.
 */
#include "window/sorted_text_list.h"

#include "engine/ansi_case.h"
#include "platform/text_convert.h"

#include <QLocale>

#include <algorithm>
#include <utility>

namespace versaro {

TTextCollator::TTextCollator() : Collator(QLocale()) {
    Collator.setCaseSensitivity(Qt::CaseInsensitive);
}

int TTextCollator::Compare(const std::string& a, const std::string& b) const {
    return Collator.compare(AnsiToQ(AnsiLowerCase(a)), AnsiToQ(AnsiLowerCase(b)));
}

QCollatorSortKey TTextCollator::SortKey(const std::string& s) const {
    return Collator.sortKey(AnsiToQ(AnsiLowerCase(s)));
}

// Binary search over the half-open range [low, high). For example, with entries "a", "c", "e" and
// s = "d": middle 1 ("c" sorts before "d") sets low to 2, then middle 2 ("e" does not) sets high
// to 2, so the result is 2. An empty list gives 0, and a text after every entry gives Count().
int TSortedTextList::LowerBound(const std::string& s) const {
    int low = 0;
    int high = Count();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (Comparer.Compare(Items[middle], s) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

bool TSortedTextList::Add(const std::string& s) {
    const int at = LowerBound(s);
    if (at < Count() && Comparer.Compare(Items[at], s) == 0)
        return false;
    // Inserting at the lower bound keeps the order. The vector shifts every later entry, so adding
    // n lines one at a time costs about n squared moves.
    Items.insert(Items.begin() + at, s);
    return true;
}

int TSortedTextList::IndexOf(const std::string& s) const {
    const int at = LowerBound(s);
    return at < Count() && Comparer.Compare(Items[at], s) == 0 ? at : -1;
}

void TSortedTextList::Delete(int index) {
    if (index >= 0 && index < Count())
        Items.erase(Items.begin() + index);
}

void TSortedTextList::Assign(const std::vector<std::string>& lines) {
    std::vector<std::pair<QCollatorSortKey, int>> keyed;
    keyed.reserve(lines.size());
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
        keyed.emplace_back(Comparer.SortKey(lines[i]), i);
    // Stable: of equal lines the first one read is kept, as adding them one by one would.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    Items.clear();
    Items.reserve(keyed.size());
    // Equal lines are adjacent after the sort, so each key is compared only with the last one
    // kept. The pointer stays valid because keyed is not changed while this loop runs.
    const QCollatorSortKey* previous = nullptr;
    for (const auto& [key, index] : keyed) {
        if (previous != nullptr && previous->compare(key) == 0)
            continue;
        Items.push_back(lines[index]);
        previous = &key;
    }
}

} // namespace versaro
