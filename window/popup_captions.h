#pragma once

#include <QString>
#include <QStringList>

namespace versaro {

// A caption decorated with a verse reference: its first two words and the quoted
// reference ("Add bookmark  \"Genesis 1:3\""). The lead words come from the caption
// itself, so decorating it again replaces the reference instead of adding one.
inline QString DecoratedCaption(const QString& caption, const QString& reference, int leadWords = 2) {
    const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return words.mid(0, leadWords).join(QLatin1Char(' ')) + QStringLiteral("  \"") + reference +
           QLatin1Char('"');
}

// A text shown in a tab or a menu exactly as written: there Qt reads "&" as the mark of
// a short-cut letter, so it is doubled.
inline QString AsTyped(const QString& text) {
    QString shown = text;
    return shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace versaro
