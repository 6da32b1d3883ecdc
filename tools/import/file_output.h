#pragma once

#include <string>

namespace versaro {

// Writes the file whole or not at all: the bytes go to a temporary file beside it, which
// then replaces it. Throws TImportError naming the file when that fails.
void WriteWholeFile(const std::string& fileName, const std::string& bytes);

// Creates the folder and its parents when missing; throws TImportError when it cannot.
void MakeFolder(const std::string& folder);

} // namespace versaro
