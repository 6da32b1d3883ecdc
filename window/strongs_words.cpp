#include "window/strongs_words.h"

#include "engine/strongs_numbers.h"

namespace versaro {

namespace {

bool InWord(QChar c) {
    return c.isLetterOrNumber();
}

// Where a run of word characters ends: before a Strong's number shown right after a word
// ("lovedG25"), else at its end.
int WordEnd(QStringView run) {
    int at = static_cast<int>(run.size());
    while (at > 0 && run[at - 1].isDigit())
        --at;
    const bool number =
        at > 1 && at < run.size() && (run[at - 1] == QLatin1Char('G') || run[at - 1] == QLatin1Char('H'));
    return number ? at - 1 : static_cast<int>(run.size());
}

// The end of the run of word characters starting at.
int RunEnd(const QString& text, int at) {
    while (at < text.size() && InWord(text[at]))
        ++at;
    return at;
}

// Calls visit(word, start) for each whole word of plain text, in order, until it returns false.
template <typename Visit> bool ForEachWord(const QString& text, Visit visit) {
    for (int at = 0; at < text.size();) {
        if (!InWord(text[at])) {
            ++at;
            continue;
        }
        const int end = at + WordEnd(QStringView(text).mid(at, RunEnd(text, at) - at));
        if (!visit(QStringView(text).mid(at, end - at)))
            return false;
        at = end;
    }
    return true;
}

} // namespace

QString WordAround(const QString& text, int position, int& start) {
    if (position < 0 || position > text.size())
        return {};
    // A point over a word's last letter may give the place after it.
    if (position == text.size() || !InWord(text[position]))
        --position;
    if (position < 0 || !InWord(text[position]))
        return {};
    int runStart = position;
    while (runStart > 0 && InWord(text[runStart - 1]))
        --runStart;
    // The run may hold a word and the numbers shown after it: the part under position.
    for (int at = runStart, runEnd = RunEnd(text, runStart); at < runEnd;) {
        const int end = at + WordEnd(QStringView(text).mid(at, runEnd - at));
        if (position < end) {
            start = at;
            return text.mid(at, end - at);
        }
        at = end;
    }
    return {};
}

int WholeWordCount(const QString& text, const QString& word) {
    int count = 0;
    ForEachWord(text, [&](QStringView found) {
        count += found == word ? 1 : 0;
        return true;
    });
    return count;
}

std::string NumbersOfWord(const QString& verseHtml, const QString& word, int occurrence) {
    const QString openTag = QString::fromLatin1(StrongsTagStart.data(), StrongsTagStart.size());
    const QString endTag = QString::fromLatin1(StrongsTagEnd.data(), StrongsTagEnd.size());
    QString numbers; // of the element the text is in
    int seen = 0;
    std::string found;
    for (int at = 0; at < verseHtml.size();) {
        const int tag = verseHtml.indexOf(QLatin1Char('<'), at);
        const int textEnd = tag < 0 ? verseHtml.size() : tag;
        const bool more = ForEachWord(verseHtml.mid(at, textEnd - at), [&](QStringView text) {
            if (text != word)
                return true;
            if (seen++ < occurrence)
                return true;
            found = numbers.toStdString();
            return false;
        });
        if (!more || tag < 0)
            return found;
        const int close = verseHtml.indexOf(QLatin1Char('>'), tag);
        if (close < 0)
            return {};
        const QStringView element = QStringView(verseHtml).mid(tag, close + 1 - tag);
        if (element.startsWith(openTag))
            numbers = element.mid(openTag.size(), element.size() - openTag.size() - 2).toString();
        else if (element == endTag)
            numbers.clear();
        at = close + 1;
    }
    return {};
}

} // namespace versaro
