#include "window/stored_text.h"

#include "platform/code_page.h"
#include "platform/text_convert.h"

namespace versaro {

std::string StoredText(const QString& typed) {
    return FromUtf8Entities(typed.toStdString(), AnsiCharset);
}

QString ShownText(const std::string& stored) {
    const QString text = AnsiToQ(stored);
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&#" decimal digits ";" or "&#x" hexadecimal digits ";"
        if (text[i] == QLatin1Char('&') && i + 2 < text.size() && text[i + 1] == QLatin1Char('#')) {
            const bool hex = text[i + 2] == QLatin1Char('x') || text[i + 2] == QLatin1Char('X');
            const qsizetype digits = i + (hex ? 3 : 2);
            const qsizetype end = text.indexOf(QLatin1Char(';'), digits);
            if (end > digits && end - digits <= 8) {
                bool ok = false;
                const uint code = text.mid(digits, end - digits).toUInt(&ok, hex ? 16 : 10);
                if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
                    const char32_t character = code;
                    shown += QString::fromUcs4(&character, 1);
                    i = end;
                    continue;
                }
            }
        }
        shown += text[i];
    }
    return shown;
}

std::string StoredTextForPage(const std::string& stored, int charset) {
    if (CodePageName(charset) == CodePageName(AnsiCharset))
        return stored;
    return FromUtf8Entities(ToUtf8(stored, AnsiCharset), charset);
}

} // namespace versaro
