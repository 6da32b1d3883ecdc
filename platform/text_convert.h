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
// A text of a page (bytes in the charset's code page, character references for the
// letters it cannot hold, numeric or named) as the letters the page shows.
QString PageTextToQ(const std::string& text, int charset);
// A text for a page in the charset's code page: a character it cannot hold becomes a
// numeric reference ("&#7936;"), as modules write such letters.
std::string QToPageText(const QString& text, int charset);

} // namespace versaro
