#include "window/sorted_text_list.h"

#include "engine/ansi_case.h"
#include "platform/text_convert.h"

#include <QLocale>

namespace versaro {

TTextCollator::TTextCollator() : Collator(QLocale()) {
    Collator.setCaseSensitivity(Qt::CaseInsensitive);
}

int TTextCollator::Compare(const std::string& a, const std::string& b) const {
    return Collator.compare(AnsiToQ(AnsiLowerCase(a)), AnsiToQ(AnsiLowerCase(b)));
}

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
    Items.clear();
    for (const std::string& line : lines)
        Add(line);
}

} // namespace versaro
