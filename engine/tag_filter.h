#pragma once

#include <string>

namespace versaro {

// Keeps only the tags the filter allows; bracketed non-tags become visible text.
std::string FilterTags(const std::string& text, const std::string& filter);

} // namespace versaro
