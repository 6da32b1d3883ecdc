#pragma once

#include <string>

// A generated module for the benchmarks: 66 books in the usual chapter counts, about
// 31,000 verses and 4 MB of English-like text, the same on every run.
namespace versaro {

// Book and chapter of the longest chapter (176 verses).
constexpr int LongChapterBook = 19;
constexpr int LongChapterNumber = 119;

// Writes the module into dir (created when missing), replacing what is there.
void WriteBenchModule(const std::string& dir);
// Writes the module unless dir already holds one; returns the descriptor's path.
std::string EnsureBenchModule(const std::string& dir);

} // namespace versaro
