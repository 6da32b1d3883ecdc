#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Text utilities shared by every layer. Texts are single-byte strings in the ANSI
// code page (Windows-1251). Positions given to or returned by these functions are
// 1-based, as the users of the texts count them.
namespace versaro {

using TColor = std::uint32_t; // red in the lowest byte, then green, then blue

// Removes leading and trailing characters of codes 0 to 32.
std::string Trim(const std::string& s);
// The text before the first blank of s trimmed, or the whole trimmed text.
std::string FirstWord(const std::string& s);
// Cuts the first blank-separated word off s into word.
void CutFirstWord(std::string& s, std::string& word);
// The trimmed text before the first "=", or the whole trimmed line.
std::string KeyPart(const std::string& line);
// The trimmed text after the first "=", or empty.
std::string ValuePart(const std::string& line);
// Replaces the first (or every) occurrence of find; tells whether find occurred.
bool ReplaceText(std::string& s, const std::string& find, const std::string& replacement, bool all);
// Moves the leading run of digits of s into digits and trims the rest.
void CutLeadingDigits(std::string& s, std::string& digits);
// The trimmed text after the first "$$$", or empty.
std::string TextAfterDollars(const std::string& s);
// A text usable as part of a file name.
std::string SafeFileName(const std::string& s);
// First character upper case, the rest lower case.
std::string Capitalise(const std::string& s);
// "A" to "Z" in lower case, every other byte as it is (so UTF-8 text stays whole).
std::string AsciiLowerCase(std::string s);
// Drops words shorter than two characters; tells whether any was dropped.
bool RemoveOneLetterWords(std::string& s);
// Value of a hexadecimal digit "0"-"9", "A"-"F"; no validation.
int HexDigitValue(char c);
// "#RRGGBB" to a colour value.
TColor HtmlToColor(const std::string& s);
// A colour value to "#RRGGBB" with upper-case digits.
std::string ColorToHtml(TColor colour);
// Plain text as page text or an attribute's value: "&", "<", ">" and '"' as references.
std::string EscapeHtmlText(const std::string& text);
// Number of the last verse anchor (from first on) that starts before limit.
int LastAnchorBefore(const std::string& page, int first, int limit);

// Decimal text to an integer; throws TEngineError naming the text when it is none.
int StrToInt(const std::string& s);
// Like StrToInt, but tells whether s is an integer instead of throwing.
bool TryStrToInt(const std::string& s, int& value);
// Splits a text into lines at CR, LF or CR LF; a last line without a break counts.
std::vector<std::string> SplitLines(const std::string& text);
// The lines as one text, each ended by CR LF, as every text file of the program is written.
std::string JoinLines(const std::vector<std::string>& lines);

} // namespace versaro
