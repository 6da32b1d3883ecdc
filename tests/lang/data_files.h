#pragma once

#include <iconv.h>

#include <string>

namespace versaro::test {

// The checked-in data folder, ending in "/".
inline const std::string DataFolder = VERSARO_DATA_DIR;

// Windows-1251 bytes to UTF-8; false when a byte stands for no character there.
inline bool DecodeCp1251(const std::string& bytes, std::string& utf8) {
    iconv_t converter = iconv_open("UTF-8", "CP1251");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    std::string in = bytes;
    std::string out(in.size() * 4 + 4, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    bool ok = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    utf8 = ok ? out.substr(0, out.size() - outLeft) : std::string();
    return ok;
}

// Every CR is followed by LF and every LF follows a CR, and the text ends with a line break.
inline bool HasOnlyCrLfLineEnds(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            return false;
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return false;
    }
    return bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0;
}

} // namespace versaro::test
