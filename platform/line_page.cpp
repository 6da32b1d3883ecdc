#include "platform/line_page.h"

#include "platform/text_convert.h"

#include <algorithm>
#include <optional>

namespace versaro {
namespace {

// The HTML around the run is laid out as a whole: it must stay short.
constexpr int MaxOuterLines = 50;

struct TTag {
    QString Name; // lower case, "/" first for a closing tag
    QString Attribute;
    QString Value;
};

bool IsSpace(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
           c == QLatin1Char('\n');
}

// Reads the tag starting at text[at] ("<"), moving at past its ">". Only the first
// attribute is kept, which is all a uniform line needs.
std::optional<TTag> ReadTag(const QString& text, qsizetype& at) {
    const qsizetype end = text.indexOf(QLatin1Char('>'), at);
    if (end < 0)
        return std::nullopt;
    const QString inside = text.mid(at + 1, end - at - 1).trimmed();
    at = end + 1;
    TTag tag;
    qsizetype name = 0;
    while (name < inside.size() && !IsSpace(inside[name]))
        ++name;
    tag.Name = inside.left(name).toLower();
    const QString rest = inside.mid(name).trimmed();
    if (rest.isEmpty())
        return tag;
    const qsizetype equals = rest.indexOf(QLatin1Char('='));
    if (equals < 0)
        return std::nullopt;
    tag.Attribute = rest.left(equals).trimmed().toLower();
    QString value = rest.mid(equals + 1).trimmed();
    if (!value.isEmpty() && (value[0] == QLatin1Char('"') || value[0] == QLatin1Char('\''))) {
        const qsizetype close = value.indexOf(value[0], 1);
        if (close != value.size() - 1)
            return std::nullopt; // a second attribute, or an unclosed quote
        value = value.mid(1, close - 1);
    } else if (value.contains(QLatin1Char(' '))) {
        return std::nullopt;
    }
    tag.Value = value;
    return tag;
}

// Resolves the character reference starting at text[at] ("&"), moving at past its ";".
std::optional<QString> ReadReference(const QString& text, qsizetype& at) {
    const qsizetype end = text.indexOf(QLatin1Char(';'), at);
    if (end < 0 || end - at > 10)
        return std::nullopt;
    const QString name = text.mid(at + 1, end - at - 1);
    at = end + 1;
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)
                              ? name.mid(2).toUInt(&ok, 16)
                              : name.mid(1).toUInt(&ok, 10);
        if (!ok || code == 0 || code > 0x10FFFF)
            return std::nullopt;
        const char32_t character = code;
        return QString::fromUcs4(&character, 1);
    }
    static const std::pair<const char*, char16_t> named[] = {
        {"amp", u'&'}, {"lt", u'<'}, {"gt", u'>'}, {"quot", u'"'}, {"apos", u'\''}, {"nbsp", u'\u00A0'},
    };
    for (const auto& [key, character] : named)
        if (name == QLatin1String(key))
            return QString(QChar(character));
    return std::nullopt;
}

QColor ReadColour(const QString& value) {
    // Old pages write "FF0000" without its "#".
    static const auto hexDigits = [](const QString& text) {
        return text.size() == 6 && std::all_of(text.begin(), text.end(), [](QChar c) {
                   return c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
               });
    };
    return QColor::fromString(hexDigits(value) ? QLatin1Char('#') + value : value);
}

// A uniform line: a link at its start, then text with colours, bold and italics,
// ended by one break. Anything else, and the line is not one of the run.
std::optional<TPageLine> ReadLine(const QString& source) {
    struct TState {
        QColor Colour;
        bool Bold = false;
        bool Italic = false;
        QString Closer; // the tag that ends this state
    };
    TPageLine line;
    std::vector<TState> states{TState{}};
    QString href;
    bool linkSeen = false;
    bool inLink = false;
    bool broken = false; // the final break was read
    bool space = false;  // white space is pending
    qsizetype at = 0;
    while (at < source.size() && IsSpace(source[at]))
        ++at;
    if (!source.mid(at, 2).startsWith(QLatin1String("<a"), Qt::CaseInsensitive))
        return std::nullopt;

    const auto addText = [&](const QString& text) {
        if (text.isEmpty())
            return;
        if (space && !line.Text.isEmpty())
            line.Text += QLatin1Char(' ');
        space = false;
        const TState& state = states.back();
        if (inLink || state.Colour.isValid() || state.Bold || state.Italic) {
            TLineSpan span{static_cast<int>(line.Text.size()),
                           static_cast<int>(text.size()),
                           inLink ? href : QString(),
                           state.Colour,
                           state.Bold,
                           state.Italic};
            if (!line.Spans.empty()) {
                TLineSpan& last = line.Spans.back();
                if (last.Start + last.Length == span.Start && last.Href == span.Href &&
                    last.Colour == span.Colour && last.Bold == span.Bold && last.Italic == span.Italic) {
                    last.Length += span.Length;
                    line.Text += text;
                    return;
                }
            }
            line.Spans.push_back(span);
        }
        line.Text += text;
    };

    QString word;
    while (at < source.size()) {
        const QChar c = source[at];
        if (broken) {
            if (!IsSpace(c))
                return std::nullopt;
            ++at;
            continue;
        }
        if (c == QLatin1Char('<')) {
            addText(word);
            word.clear();
            const std::optional<TTag> tag = ReadTag(source, at);
            if (!tag)
                return std::nullopt;
            const QString& name = tag->Name;
            const bool plain = tag->Attribute.isEmpty();
            if (name == QLatin1String("a") && tag->Attribute == QLatin1String("href") && !linkSeen) {
                linkSeen = inLink = true;
                href = tag->Value;
                qsizetype in = 0;
                QString resolved;
                while (in < href.size()) { // the link text as the page means it
                    if (href[in] != QLatin1Char('&')) {
                        resolved += href[in++];
                        continue;
                    }
                    const std::optional<QString> reference = ReadReference(href, in);
                    if (!reference)
                        return std::nullopt;
                    resolved += *reference;
                }
                href = resolved;
            } else if (name == QLatin1String("/a") && plain && inLink) {
                inLink = false;
            } else if (name == QLatin1String("br") && plain && !inLink && states.size() == 1) {
                broken = true;
            } else if ((name == QLatin1String("b") || name == QLatin1String("i")) && plain) {
                TState state = states.back();
                (name == QLatin1String("b") ? state.Bold : state.Italic) = true;
                state.Closer = QLatin1Char('/') + name;
                states.push_back(state);
            } else if (name == QLatin1String("font") && tag->Attribute == QLatin1String("color")) {
                TState state = states.back();
                state.Colour = ReadColour(tag->Value);
                if (!state.Colour.isValid())
                    return std::nullopt;
                state.Closer = QStringLiteral("/font");
                states.push_back(state);
            } else if (plain && states.size() > 1 && name == states.back().Closer) {
                states.pop_back();
            } else {
                return std::nullopt;
            }
        } else if (c == QLatin1Char('&')) {
            const std::optional<QString> reference = ReadReference(source, at);
            if (!reference)
                return std::nullopt;
            word += *reference;
        } else if (IsSpace(c)) {
            addText(word);
            word.clear();
            space = true;
            ++at;
        } else {
            word += c;
            ++at;
        }
    }
    if (!broken || !linkSeen || inLink)
        return std::nullopt;
    return line;
}

} // namespace

std::shared_ptr<const TLinePage> ReadLinePage(const std::string& page, int charset) {
    // Where each line starts; a line ends in LF or CR LF.
    std::vector<size_t> starts{0};
    for (size_t at = page.find('\n'); at != std::string::npos; at = page.find('\n', at + 1))
        starts.push_back(at + 1);
    if (starts.back() == page.size())
        starts.pop_back();
    const int lineCount = static_cast<int>(starts.size());
    if (lineCount < MinPageLines)
        return nullptr;

    auto result = std::make_shared<TLinePage>();
    std::vector<TPageLine> run;
    int runStart = 0;
    int bestStart = 0;
    const auto keepLonger = [&] {
        if (run.size() > result->Lines.size()) {
            result->Lines = std::move(run);
            bestStart = runStart;
        }
        run.clear();
    };
    for (int index = 0; index < lineCount; ++index) {
        const size_t start = starts[static_cast<size_t>(index)];
        const size_t end = index + 1 < lineCount ? starts[static_cast<size_t>(index) + 1] : page.size();
        std::optional<TPageLine> line;
        if (page.compare(start, 2, "<a") == 0 || page.compare(start, 2, "<A") == 0)
            line = ReadLine(CharsetToQ(page.substr(start, end - start), charset));
        if (!line) {
            keepLonger();
            runStart = index + 1;
            continue;
        }
        line->SourceStart = static_cast<int>(start);
        run.push_back(std::move(*line));
    }
    keepLonger();

    const int count = static_cast<int>(result->Lines.size());
    if (count < MinPageLines || bestStart > MaxOuterLines || lineCount - bestStart - count > MaxOuterLines)
        return nullptr;
    const size_t headEnd = starts[static_cast<size_t>(bestStart)];
    const size_t tailStart =
        bestStart + count < lineCount ? starts[static_cast<size_t>(bestStart + count)] : page.size();
    result->Head = page.substr(0, headEnd);
    result->Tail = page.substr(tailStart);
    return result;
}

} // namespace versaro
