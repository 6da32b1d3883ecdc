#pragma once

#include <string>

// The character set a page declares in its head: <meta charset="..."> or
// <meta http-equiv="Content-Type" content="text/html; charset=...">. No Qt.
namespace versaro {

// The character set the page declares (a Windows character-set number, or Utf8Charset);
// -1 when it declares none, or one without a number.
int DeclaredCharset(const std::string& html);

// The page with one declaration of charset at the start of its head (at the start of the
// page when it has no head), in place of the declarations it had: a browser then reads
// its bytes as they are meant.
std::string DeclareCharset(const std::string& html, int charset);

// The name a page declares a character set by ("windows-1251", "utf-8").
std::string HtmlCharsetName(int charset);

} // namespace versaro
