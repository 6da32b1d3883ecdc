#pragma once

#include <string>
#include <string_view>

namespace versaro {

// Keeps only the tags the filter allows; bracketed non-tags become visible text.
std::string FilterTags(const std::string& text, const std::string& filter);
// The same, appended to out: a caller filtering many texts reuses one string's room. With
// keepStrongs, the elements of words carrying Strong's numbers pass too.
void FilterTags(std::string_view text, const std::string& filter, std::string& out, bool keepStrongs = false);

// The text with a blank for every tag that breaks a line or starts or ends a block
// (<br>, <p>, </p>, <div>, <li>, <h1>...), so that words on both sides stay apart once
// the tags are gone.
std::string BreaksAsBlanks(const std::string& html);

} // namespace versaro
