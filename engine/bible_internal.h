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

// Tells for each line of a file, taken in order, whether it holds sign: one search of the
// file finds the sign's next place, which then serves every line up to it.
class TSignScanner {
public:
    TSignScanner(std::string_view file, const std::string& sign) : File(file), Sign(sign) {}

    // line must be a view into the file, after the lines asked about before.
    bool InLine(std::string_view line) {
        if (Sign.empty())
            return false;
        const std::size_t start = static_cast<std::size_t>(line.data() - File.data());
        if (!Known || Next < start) {
            Next = File.find(Sign, start);
            Known = true;
        }
        // An occurrence that runs past the line's end means none lies inside the line.
        return Next != std::string_view::npos && Next + Sign.size() <= start + line.size();
    }

private:
    std::string_view File;
    const std::string& Sign;
    std::size_t Next = 0;
    bool Known = false;
};

// The passage-not-found error of OpenChapter.
[[noreturn]] void ThrowPassageNotFound(const TBible& bible, int book, int chapter);

// Whether a PathName names a file inside the module folder: relative, and never
// stepping up with "..".
bool BookFileInsideModule(const std::string& pathName);
// Whether book is one the module describes, with a file inside the module folder.
bool HasBookFile(const TBible& bible, int book);
// ModulePath + PathName[book]; the passage-not-found error when the module describes no such
// book, an error naming the file when it lies outside the module folder.
std::string BookFileName(const TBible& bible, int book, int chapter);

} // namespace versaro
