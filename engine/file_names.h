#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace versaro {

// Reads the whole file at fileName (found without regard to letter case) into content;
// throws TEngineError naming the file when it cannot be read.
void ReadWholeFile(const std::string& fileName, std::string& content);
// The same into buffer, which only grows and so can be reused without cost; the view
// covers the file's bytes at the start of buffer.
std::string_view ReadWholeFile(const std::string& fileName, std::vector<char>& buffer);

} // namespace versaro
