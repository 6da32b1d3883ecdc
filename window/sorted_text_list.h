#pragma once

#include <QCollator>

#include <string>
#include <vector>

namespace versaro {

// Compares ANSI texts without regard to letter case: both are lower-cased by the ANSI
// case table and then ordered by the locale's collation.
class TTextCollator {
public:
    TTextCollator();
    // Negative, zero or positive as a sorts before, equal to or after b.
    int Compare(const std::string& a, const std::string& b) const;
    // A key that orders as Compare does, made once per text for sorting many texts.
    QCollatorSortKey SortKey(const std::string& s) const;

private:
    QCollator Collator;
};

// An ascending list of text lines without duplicates in the sense of TTextCollator
// (bookmarks, memos).
class TSortedTextList {
public:
    // Inserts s in order; false (and nothing added) when an equal entry is present.
    bool Add(const std::string& s);
    // Index of the entry equal to s, or -1.
    int IndexOf(const std::string& s) const;
    void Delete(int index);
    void Clear() { Items.clear(); }
    // Replaces the entries by lines, sorted, later duplicates dropped. Each line's sort
    // key is made once, so a long file loads in n log n.
    void Assign(const std::vector<std::string>& lines);

    int Count() const { return static_cast<int>(Items.size()); }
    bool Empty() const { return Items.empty(); }
    const std::string& operator[](int index) const { return Items[index]; }
    const std::vector<std::string>& Lines() const { return Items; }
    const TTextCollator& Collator() const { return Comparer; }

private:
    // First index whose entry does not sort before s.
    int LowerBound(const std::string& s) const;

    std::vector<std::string> Items;
    TTextCollator Comparer;
};

} // namespace versaro
