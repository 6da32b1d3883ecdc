/*
 * Converts between what the reader types and its stored ANSI form, where characters the code page
 * cannot hold become numeric references. Both storing functions first protect any typed "&#", so
 * that ShownText, which decodes references, gives back exactly what was typed. MemoPageHtml splits
 * a stored memo at "<P>". It decodes each part, escapes it for HTML and encodes it for the page's
 * charset, keeping the paragraph marks between the parts.
 */
#include "window/stored_text.h"

#include "platform/code_page.h"
#include "platform/text_convert.h"

#include <QList>

namespace versaro {

namespace {

// A typed "&#" would read back as a reference: its "&" is stored as one.
QString WithAmpersandsKept(const QString& typed) {
    QString text = typed;
    // Trace: a typed "&#1;" is stored as "&#38;#1;". ShownText decodes "&#38;" to "&" and copies
    // "#1;" unchanged, giving "&#1;" again.
    text.replace(QStringLiteral("&#"), QStringLiteral("&#38;#"));
    return text;
}

QString HtmlEscaped(const QString& text) {
    QString escaped = text;
    // The ampersand has to be replaced first; otherwise the "&" of each "&lt;" and "&gt;" written
    // below would be escaped a second time.
    escaped.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    escaped.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    escaped.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return escaped;
}

} // namespace

std::string StoredText(const QString& typed) {
    // toStdString yields UTF-8, and FromUtf8Entities is given the ANSI charset as the target.
    return FromUtf8Entities(WithAmpersandsKept(typed).toStdString(), AnsiCharset);
}

std::string StoredAsciiText(const QString& typed) {
    std::string stored;
    // toUcs4 yields whole code points, so a character outside the BMP becomes one reference rather
    // than two surrogate halves. For example, U+1F600 becomes "&#128512;".
    for (const char32_t code : WithAmpersandsKept(typed).toUcs4()) {
        if (code < 0x80)
            stored += static_cast<char>(code);
        else
            stored += "&#" + std::to_string(static_cast<unsigned long>(code)) + ";";
    }
    return stored;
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
            // Between one and eight digits are needed. If no ";" follows, indexOf returns -1,
            // which fails this test, so "&#" followed by text without ";" stays literal.
            if (end > digits && end - digits <= 8) {
                bool ok = false;
                const uint code = text.mid(digits, end - digits).toUInt(&ok, hex ? 16 : 10);
                // Zero, values above U+10FFFF and surrogate codes cannot stand for one character,
                // so such a reference is copied as plain text.
                if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
                    const char32_t character = code;
                    shown += QString::fromUcs4(&character, 1);
                    // Jumps to the ";" so that the loop's ++i continues just past the reference.
                    i = end;
                    continue;
                }
            }
        }
        shown += text[i];
    }
    return shown;
}

std::string MemoPageHtml(const std::string& stored, int charset) {
    std::string html;
    std::size_t at = 0;
    while (true) {
        const std::size_t paragraph = stored.find("<P>", at);
        const std::string part =
            stored.substr(at, paragraph == std::string::npos ? paragraph : paragraph - at);
        html += QToPageText(HtmlEscaped(ShownText(part)), charset);
        if (paragraph == std::string::npos)
            return html;
        html += "<P>";
        // Skips the three characters of "<P>".
        at = paragraph + 3;
    }
}

} // namespace versaro
