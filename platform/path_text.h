#pragma once

#include <string>

// File paths in the settings file, a text file in the ANSI code page whose values are
// trimmed lines. A path is any run of bytes the file system allows; it is written so that
// it comes back byte for byte. No Qt.
namespace versaro {

// The settings value of a path (bytes as the file system has them, UTF-8 for letters):
// the ANSI code page where it holds the letter; a numeric reference ("&#233;") for any
// other letter, for "&", for a control character and for a blank at either end; a byte
// that is no UTF-8 as a reference to U+DC80..U+DCFF, the code points that stand for
// such bytes.
std::string PathToSettingText(const std::string& path);
// The path a settings value names. A value of an older version, ANSI text without
// references, reads as the path of that text.
std::string PathFromSettingText(const std::string& text);

} // namespace versaro
