#pragma once

#include "lang/multi_language.h"

#include <string>
#include <utility>
#include <vector>

namespace versaro {

// A language of the given lines, as if read from a file.
inline TMultiLanguage WithLines(std::vector<std::string> lines) {
    TMultiLanguage lang;
    lang.Lines = std::move(lines);
    return lang;
}

} // namespace versaro
