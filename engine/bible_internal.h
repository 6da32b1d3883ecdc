#pragma once

#include "engine/bible.h"

#include <string>
#include <string_view>

// Helpers shared by the source files of TBible.
namespace versaro {

// Whether line holds sign; an empty sign is never present.
inline bool HasSign(std::string_view line, const std::string& sign) {
    return !sign.empty() && line.find(sign) != std::string_view::npos;
}

// The passage-not-found error of OpenChapter.
[[noreturn]] void ThrowPassageNotFound(const TBible& bible, int book, int chapter);

// ModulePath + PathName[book]; the passage-not-found error when the module describes no such book.
std::string BookFileName(const TBible& bible, int book, int chapter);

} // namespace versaro
