#pragma once

// The Windows-1251 lower-case table behind AnsiLowerChar, for loops that map many bytes.
namespace versaro {

// 256 entries indexed by a byte: the byte's lower-case form.
const unsigned char* AnsiLowerTable();

} // namespace versaro
