/*
 * Splits at each separator. For example, "a, ,b," with "," gives "a", "" and "b": the empty middle
 * piece is kept, and the empty rest after the last comma is not.
 */
#include "lang/item_list.h"

#include "engine/string_procs.h"

namespace versaro {

std::vector<std::string> SplitItems(const std::string& value, const std::string& separator) {
    std::vector<std::string> items;
    std::size_t start = 0;
    if (!separator.empty()) {
        for (std::size_t pos; (pos = value.find(separator, start)) != std::string::npos;
             start = pos + separator.size())
            items.push_back(Trim(value.substr(start, pos - start)));
    }
    std::string rest = Trim(value.substr(start));
    if (!rest.empty())
        items.push_back(rest);
    return items;
}

} // namespace versaro
