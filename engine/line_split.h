#pragma once

#include <cstring>
#include <string_view>

namespace versaro {

// Calls f(line) for each line of text; a line ends at CR, LF or CR LF, and a last
// line without a break counts. The views point into text.
template <class F> void ForEachLine(std::string_view text, F&& f) {
    const char* data = text.data();
    const std::size_t size = text.size();
    std::size_t pos = 0;
    std::size_t lf = 0; // the next LF at or after pos (size: none), kept so lone CRs cost no rescans
    bool lfKnown = false;
    while (pos < size) {
        if (!lfKnown || lf < pos) {
            auto* found = static_cast<const char*>(std::memchr(data + pos, '\n', size - pos));
            lf = found ? static_cast<std::size_t>(found - data) : size;
            lfKnown = true;
        }
        auto* cr = static_cast<const char*>(std::memchr(data + pos, '\r', lf - pos));
        std::size_t lineEnd = cr ? static_cast<std::size_t>(cr - data) : lf;
        f(std::string_view(data + pos, lineEnd - pos));
        if (lineEnd == lf || lineEnd + 1 == lf) // LF, or CR LF
            pos = lf + 1;
        else // a lone CR
            pos = lineEnd + 1;
    }
}

} // namespace versaro
