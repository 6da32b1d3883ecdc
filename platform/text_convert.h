#pragma once

#include <QString>

#include <string>

// Conversion between the program's single-byte texts and Qt's strings.
namespace versaro {

// A text in the ANSI code page (Windows-1251) to a QString.
QString AnsiToQ(const std::string& text);
// A QString to the ANSI code page; a character it cannot hold becomes "?".
std::string QToAnsi(const QString& text);
// The same for the code page of a Windows character-set number (0 Western, 204 Cyrillic...).
QString CharsetToQ(const std::string& text, int charset);
std::string QToCharset(const QString& text, int charset);

} // namespace versaro
