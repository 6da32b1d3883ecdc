/*
 * Converts between a charset's code-page bytes and QStrings by way of UTF-8: ToUtf8 and FromUtf8
 * handle the code page, and page text also goes through ResolveReferences when read and
 * FromUtf8Entities when written.
 */
#include "platform/text_convert.h"

#include "platform/char_references.h"
#include "platform/code_page.h"

namespace versaro {

QString AnsiToQ(const std::string& text) {
    return CharsetToQ(text, AnsiCharset);
}

std::string QToAnsi(const QString& text) {
    return QToCharset(text, AnsiCharset);
}

QString CharsetToQ(const std::string& text, int charset) {
    return QString::fromStdString(ToUtf8(text, charset));
}

std::string QToCharset(const QString& text, int charset) {
    return FromUtf8(text.toStdString(), charset);
}

QString PageTextToQ(const std::string& text, int charset) {
    return QString::fromStdString(ResolveReferences(ToUtf8(text, charset), true));
}

std::string QToPageText(const QString& text, int charset) {
    return FromUtf8Entities(text.toStdString(), charset);
}

} // namespace versaro
