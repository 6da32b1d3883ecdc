#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace versaro {

// The largest file read: settings, lists, descriptors and book files are far smaller.
constexpr std::size_t MaxFileSize = std::size_t{256} << 20;

// Reads the whole file at fileName (found without regard to letter case) into content;
// throws TEngineError naming the file when it cannot be read or is no regular file of at
// most MaxFileSize bytes. Never waits: a FIFO or a device is refused at once.
void ReadWholeFile(const std::string& fileName, std::string& content);
// The same into buffer, which only grows and so can be reused without cost; the view
// covers the file's bytes at the start of buffer.
std::string_view ReadWholeFile(const std::string& fileName, std::vector<char>& buffer);

} // namespace versaro
