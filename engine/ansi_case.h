#pragma once

#include <string>

// Windows-1251 case mapping of Latin and Cyrillic letters; other bytes stay as they are.
namespace versaro {

char AnsiLowerChar(char c);
char AnsiUpperChar(char c);
std::string AnsiLowerCase(const std::string& s);
std::string AnsiUpperCase(const std::string& s);
// 256 entries indexed by a byte: the byte's lower-case form, for loops that map many bytes.
const unsigned char* AnsiLowerTable();

} // namespace versaro
