#include "platform/code_page.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>
#include <utility>

namespace versaro {
namespace {

struct TIconv {
    iconv_t Handle;
    TIconv(const std::string& to, const std::string& from) : Handle(iconv_open(to.c_str(), from.c_str())) {
        if (Handle == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("no conversion from " + from + " to " + to);
    }
    ~TIconv() { iconv_close(Handle); }
    TIconv(const TIconv&) = delete;
    TIconv& operator=(const TIconv&) = delete;
};

// Length of the UTF-8 sequence that starts with byte c (1 for a stray byte).
size_t Utf8Length(unsigned char c) {
    if (c >= 0xF0)
        return 4;
    if (c >= 0xE0)
        return 3;
    if (c >= 0xC0)
        return 2;
    return 1;
}

unsigned long Utf8CodePoint(const char* p, size_t n) {
    auto u = reinterpret_cast<const unsigned char*>(p);
    if (n == 1)
        return u[0];
    unsigned long cp = u[0] & (0x7F >> n);
    for (size_t i = 1; i < n; ++i)
        cp = (cp << 6) | (u[i] & 0x3F);
    return cp;
}

// Converts in, calling onFail(position, out) for every sequence the target cannot take.
template <typename OnFail>
std::string Convert(const std::string& in, const std::string& to, const std::string& from, OnFail onFail) {
    // ASCII reads the same in UTF-8 and in every code page here: no converter is needed for it.
    if (std::all_of(in.begin(), in.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return in;
    TIconv cd(to, from);
    std::string out;
    out.reserve(in.size() + in.size() / 2);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buffer[4096];
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        size_t rc = iconv(cd.Handle, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, dst - buffer);
        if (rc != static_cast<size_t>(-1))
            continue;
        if (errno == E2BIG)
            continue;
        // EILSEQ or EINVAL: skip one source character and let the caller stand in for it.
        size_t skip = onFail(src, srcLeft, out);
        src += skip;
        srcLeft -= skip;
    }
    // Some decoders (Windows-1255) hold the last letter back, waiting for its points.
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    iconv(cd.Handle, nullptr, nullptr, &dst, &dstLeft);
    out.append(buffer, dst - buffer);
    return out;
}

} // namespace

std::string CodePageName(int charset) {
    switch (charset) {
    case 0:
        return "WINDOWS-1252";
    case 161:
        return "WINDOWS-1253";
    case 162:
        return "WINDOWS-1254";
    case 163:
        return "WINDOWS-1258";
    case 177:
        return "WINDOWS-1255";
    case 178:
        return "WINDOWS-1256";
    case 186:
        return "WINDOWS-1257";
    case 222:
        return "CP874";
    case 238:
        return "WINDOWS-1250";
    case Utf8Charset:
        return "UTF-8";
    default:
        return "WINDOWS-1251";
    }
}

int CharsetOfCodePage(const std::string& name) {
    std::string lower;
    for (const char c : name)
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    // The Windows code pages by their own names and the names pages give them most often;
    // a Latin-1 page is read as Windows-1252, as browsers read it.
    static const std::pair<const char*, int> names[] = {
        {"windows-1252", 0},    {"cp1252", 0},         {"iso-8859-1", 0},     {"latin1", 0},
        {"us-ascii", 0},        {"ascii", 0},          {"windows-1251", 204}, {"cp1251", 204},
        {"windows-1253", 161},  {"cp1253", 161},       {"windows-1254", 162}, {"cp1254", 162},
        {"windows-1258", 163},  {"cp1258", 163},       {"windows-1255", 177}, {"cp1255", 177},
        {"windows-1256", 178},  {"cp1256", 178},       {"windows-1257", 186}, {"cp1257", 186},
        {"windows-874", 222},   {"cp874", 222},        {"windows-1250", 238}, {"cp1250", 238},
        {"utf-8", Utf8Charset}, {"utf8", Utf8Charset},
    };
    for (const auto& [known, charset] : names)
        if (lower == known)
            return charset;
    return -1;
}

bool SameCodePage(int a, int b) {
    return CodePageName(a) == CodePageName(b);
}

std::string ToUtf8(const std::string& bytes, int charset) {
    // A byte the code page leaves undefined becomes U+FFFD.
    return Convert(bytes, "UTF-8", CodePageName(charset), [](const char*, size_t, std::string& out) {
        out += "\xEF\xBF\xBD";
        return size_t{1};
    });
}

std::string FromUtf8(const std::string& utf8, int charset) {
    return Convert(utf8, CodePageName(charset), "UTF-8", [](const char* p, size_t left, std::string& out) {
        out += '?';
        return std::min(Utf8Length(static_cast<unsigned char>(*p)), left);
    });
}

std::string FromUtf8Entities(const std::string& utf8, int charset) {
    return Convert(utf8, CodePageName(charset), "UTF-8", [](const char* p, size_t left, std::string& out) {
        size_t n = std::min(Utf8Length(static_cast<unsigned char>(*p)), left);
        out += "&#" + std::to_string(Utf8CodePoint(p, n)) + ";";
        return n;
    });
}

} // namespace versaro
