#pragma once

#include <string>
#include <vector>

namespace versaro {

// Cuts a value into the items of a list property: each piece before a separator is
// trimmed and kept even when empty; the trimmed rest is kept only when not empty.
// An empty separator cuts nothing.
std::vector<std::string> SplitItems(const std::string& value, const std::string& separator);

} // namespace versaro
