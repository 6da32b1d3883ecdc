#pragma once

#include <string>

// Conversion between a module's single-byte code page and UTF-8, over glibc's iconv.
// No Qt: the command-line tools use it too.
namespace versaro {

// The ANSI code page of the program's own texts.
constexpr int AnsiCharset = 204;
// Pages that declare UTF-8 have no Windows character set: they get this number of their own
// (Windows' code page number of UTF-8).
constexpr int Utf8Charset = 65001;

// iconv name of the code page of a Windows character-set number ("WINDOWS-1251" for 204);
// 1, -1 and unknown numbers give the ANSI code page.
std::string CodePageName(int charset);
// The character set of a code page name as pages declare it ("windows-1253" 161,
// "iso-8859-1" 0, "utf-8" Utf8Charset), case aside; -1 for a name without one.
int CharsetOfCodePage(const std::string& name);
// Whether two character sets read bytes the same way.
bool SameCodePage(int a, int b);
// Bytes in the charset's code page to UTF-8.
std::string ToUtf8(const std::string& bytes, int charset);
// UTF-8 to the charset's code page; a character the code page cannot hold becomes "?".
std::string FromUtf8(const std::string& utf8, int charset);
// Like FromUtf8, but a character the code page cannot hold becomes an HTML numeric
// entity ("&#1234;"), so nothing is lost.
std::string FromUtf8Entities(const std::string& utf8, int charset);

} // namespace versaro
