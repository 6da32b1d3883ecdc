#include "platform/line_page.h"

#include "platform/code_page.h"

#include "platform/legacy_markup.h"
#include "platform/text_convert.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace versaro {
namespace {

// The HTML around the run is laid out as a whole: it must stay short.
constexpr int MaxOuterLines = 50;

struct TTag {
    QStringView Name; // "/" first for a closing tag
    QStringView Attribute;
    QStringView Value;
};

bool IsSpace(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
           c == QLatin1Char('\n');
}

bool Is(QStringView text, const char* name) {
    return text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// Reads the tag starting at text[at] ("<"), moving at past its ">". Only one attribute
// is allowed, which is all a uniform line needs.
bool ReadTag(QStringView text, qsizetype& at, TTag& tag) {
    const qsizetype end = text.indexOf(QLatin1Char('>'), at);
    if (end < 0)
        return false;
    const QStringView inside = text.sliced(at + 1, end - at - 1).trimmed();
    at = end + 1;
    qsizetype name = 0;
    while (name < inside.size() && !IsSpace(inside[name]))
        ++name;
    tag = TTag{inside.first(name), {}, {}};
    const QStringView rest = inside.sliced(name).trimmed();
    if (rest.isEmpty())
        return true;
    const qsizetype equals = rest.indexOf(QLatin1Char('='));
    if (equals < 0)
        return false;
    tag.Attribute = rest.first(equals).trimmed();
    QStringView value = rest.sliced(equals + 1).trimmed();
    if (!value.isEmpty() && (value[0] == QLatin1Char('"') || value[0] == QLatin1Char('\''))) {
        const qsizetype close = value.indexOf(value[0], 1);
        if (close != value.size() - 1)
            return false; // a second attribute, or an unclosed quote
        value = value.sliced(1, close - 1);
    } else if (value.contains(QLatin1Char(' '))) {
        return false;
    }
    tag.Value = value;
    return true;
}

// Resolves the character reference starting at text[at] ("&"), moving at past its ";".
std::optional<QString> ReadReference(QStringView text, qsizetype& at) {
    const qsizetype end = text.indexOf(QLatin1Char(';'), at);
    if (end < 0 || end - at > 10)
        return std::nullopt;
    const QStringView name = text.sliced(at + 1, end - at - 1);
    at = end + 1;
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)
                              ? name.sliced(2).toUInt(&ok, 16)
                              : name.sliced(1).toUInt(&ok, 10);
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

QColor ReadColour(QStringView value) {
    // Old pages write "FF0000" without its "#".
    const bool bare =
        value.size() == 6 && std::all_of(value.begin(), value.end(), [](QChar c) {
            return c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
        });
    return bare ? QColor::fromString(QLatin1Char('#') + value.toString()) : QColor::fromString(value);
}

// A uniform line: a link at its start, then text with colours, bold and italics,
// ended by one break. Anything else, and the line is not one of the run.
std::optional<TPageLine> ReadLine(QStringView source) {
    struct TState {
        QColor Colour;
        bool Bold = false;
        bool Italic = false;
        const char* Closer = ""; // the tag that ends this state
    };
    TPageLine line;
    line.Text.reserve(source.size());
    line.Spans.reserve(8);
    // The open colours and styles; a line nests them only a few deep.
    std::array<TState, 8> states{};
    size_t depth = 0;
    QString href;
    bool linkSeen = false;
    bool inLink = false;
    bool broken = false; // the final break was read
    bool space = false;  // white space is pending
    qsizetype at = 0;
    while (at < source.size() && IsSpace(source[at]))
        ++at;
    if (!source.sliced(at).startsWith(QLatin1String("<a"), Qt::CaseInsensitive))
        return std::nullopt;

    const auto addText = [&](QStringView text) {
        if (text.isEmpty())
            return;
        if (space && !line.Text.isEmpty())
            line.Text += QLatin1Char(' ');
        space = false;
        const TState& state = states[depth];
        if (inLink || state.Colour.isValid() || state.Bold || state.Italic) {
            const int start = static_cast<int>(line.Text.size());
            const int length = static_cast<int>(text.size());
            TLineSpan* last = line.Spans.empty() ? nullptr : &line.Spans.back();
            if (last != nullptr && last->Start + last->Length == start && last->Href.isEmpty() == !inLink &&
                last->Colour == state.Colour && last->Bold == state.Bold && last->Italic == state.Italic)
                last->Length += length;
            else
                line.Spans.push_back(TLineSpan{start, length, inLink ? href : QString(), state.Colour,
                                               state.Bold, state.Italic});
        }
        line.Text += text;
    };

    QColor lastColour;
    QStringView lastColourText;
    qsizetype word = at; // start of the text not yet added
    while (at < source.size()) {
        const QChar c = source[at];
        if (broken) {
            if (!IsSpace(c))
                return std::nullopt;
            ++at;
            continue;
        }
        if (c != QLatin1Char('<') && c != QLatin1Char('&') && !IsSpace(c)) {
            ++at;
            continue;
        }
        addText(source.sliced(word, at - word));
        if (c == QLatin1Char('<')) {
            TTag tag;
            if (!ReadTag(source, at, tag))
                return std::nullopt;
            const bool plain = tag.Attribute.isEmpty();
            if (Is(tag.Name, "a") && Is(tag.Attribute, "href") && !linkSeen) {
                linkSeen = inLink = true;
                href.clear();
                qsizetype in = 0;
                while (in < tag.Value.size()) { // the link text as the page means it
                    const qsizetype amp = tag.Value.indexOf(QLatin1Char('&'), in);
                    href += tag.Value.sliced(in, (amp < 0 ? tag.Value.size() : amp) - in);
                    if (amp < 0)
                        break;
                    in = amp;
                    const std::optional<QString> reference = ReadReference(tag.Value, in);
                    if (!reference)
                        return std::nullopt;
                    href += *reference;
                }
            } else if (Is(tag.Name, "/a") && plain && inLink) {
                inLink = false;
            } else if (Is(tag.Name, "br") && plain && !inLink && depth == 0) {
                broken = true;
            } else if ((Is(tag.Name, "b") || Is(tag.Name, "i")) && plain && depth + 1 < states.size()) {
                TState state = states[depth];
                const bool bold = Is(tag.Name, "b");
                (bold ? state.Bold : state.Italic) = true;
                state.Closer = bold ? "/b" : "/i";
                states[++depth] = state;
            } else if (Is(tag.Name, "font") && Is(tag.Attribute, "color") && depth + 1 < states.size()) {
                TState state = states[depth];
                if (tag.Value != lastColourText) { // a page marks in one colour: read it once
                    lastColour = ReadColour(tag.Value);
                    lastColourText = tag.Value;
                }
                state.Colour = lastColour;
                if (!state.Colour.isValid())
                    return std::nullopt;
                state.Closer = "/font";
                states[++depth] = state;
            } else if (plain && depth > 0 && Is(tag.Name, states[depth].Closer)) {
                --depth;
            } else {
                return std::nullopt;
            }
        } else if (c == QLatin1Char('&')) {
            const std::optional<QString> reference = ReadReference(source, at);
            if (!reference)
                return std::nullopt;
            addText(*reference);
        } else {
            space = true;
            ++at;
        }
        word = at;
    }
    // What follows the break is white space only: the line is complete.
    if (!broken || !linkSeen || inLink)
        return std::nullopt;
    return line;
}

// Decodes single-byte text through a table of the code page's 256 characters, built once:
// a page of megabytes then decodes in a few milliseconds. A code page of several bytes
// a character goes through the full conversion.
QString DecodePage(const std::string& page, int charset) {
    static std::map<int, std::optional<std::array<char16_t, 256>>> tables;
    auto [it, added] = tables.try_emplace(charset);
    if (added) {
        std::array<char16_t, 256> table{};
        // UTF-8 turns each byte alone into a character too, but writes letters in several.
        bool single = !SameCodePage(charset, Utf8Charset);
        for (int byte = 0; byte < 256 && single; ++byte) {
            const QString character = CharsetToQ(std::string(1, static_cast<char>(byte)), charset);
            single = byte == 0 ? character.size() <= 1 : character.size() == 1;
            table[static_cast<size_t>(byte)] = character.isEmpty() ? u'\0' : character[0].unicode();
        }
        if (single)
            it->second = table;
    }
    if (!it->second)
        return CharsetToQ(page, charset);
    const std::array<char16_t, 256>& table = *it->second;
    QString text(static_cast<qsizetype>(page.size()), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char byte : page)
        *out++ = table[static_cast<unsigned char>(byte)];
    return text;
}

// A line of the run as its bytes show it: a link first, a break last.
bool LooksUniform(const std::string& page, size_t start, size_t end) {
    static const std::string link = "<a href";
    if (end - start > 30000 || end - start < link.size())
        return false;
    for (size_t i = 0; i < link.size(); ++i)
        if ((page[start + i] | 0x20) != (link[i] | 0x20)) // a named anchor starts no line of the run
            return false;
    while (end > start && (page[end - 1] == '\n' || page[end - 1] == '\r' || page[end - 1] == ' '))
        --end;
    if (end - start < 4)
        return false;
    static const std::string lineBreak = "<br>";
    for (size_t i = 0; i < lineBreak.size(); ++i)
        if ((page[end - 4 + i] | 0x20) != (lineBreak[i] | 0x20))
            return false;
    return true;
}

} // namespace

const TPageLine* TLinePage::Line(int index) const {
    const auto at = static_cast<size_t>(index);
    if (!Tried[at]) {
        Tried[at] = 1;
        const std::string bytes(
            Run.substr(static_cast<size_t>(Starts[at]), static_cast<size_t>(Starts[at + 1] - Starts[at])));
        if (std::optional<TPageLine> line = ReadLine(DecodePage(bytes, Charset)))
            Read[at] = std::make_unique<TPageLine>(std::move(*line));
    }
    return Read[at].get();
}

QString TLinePage::LineHtml(int index) const {
    const auto at = static_cast<size_t>(index);
    return DecodePage(
        TranslateLegacyMarkup(std::string(Run.substr(static_cast<size_t>(Starts[at]),
                                                     static_cast<size_t>(Starts[at + 1] - Starts[at]))))
            .Html,
        Charset);
}

std::shared_ptr<const TLinePage> ReadLinePage(const std::string& page, int charset) {
    return ReadLinePage(std::make_shared<const std::string>(page), charset);
}

std::shared_ptr<const TLinePage> ReadLinePage(std::shared_ptr<const std::string> shared, int charset) {
    const std::string& page = *shared;
    // Where each line starts; a line ends in LF or CR LF.
    std::vector<size_t> starts{0};
    for (size_t at = page.find('\n'); at != std::string::npos; at = page.find('\n', at + 1))
        starts.push_back(at + 1);
    if (starts.back() != page.size())
        starts.push_back(page.size());
    const int lineCount = static_cast<int>(starts.size()) - 1;
    if (lineCount < MinPageLines)
        return nullptr;

    int bestStart = 0;
    int bestCount = 0;
    for (int index = 0, runStart = 0; index <= lineCount; ++index) {
        const auto at = static_cast<size_t>(index);
        if (index < lineCount && LooksUniform(page, starts[at], starts[at + 1]))
            continue;
        if (index - runStart > bestCount) {
            bestStart = runStart;
            bestCount = index - runStart;
        }
        runStart = index + 1;
    }
    const size_t headEnd = starts[static_cast<size_t>(bestStart)];
    const size_t tailStart = starts[static_cast<size_t>(bestStart + bestCount)];
    if (bestCount < MinPageLines || bestStart > MaxOuterLines ||
        lineCount - bestStart - bestCount > MaxOuterLines || headEnd > 30000 ||
        page.size() - tailStart > 30000)
        return nullptr;

    auto result = std::make_shared<TLinePage>();
    result->Head = page.substr(0, headEnd);
    result->Tail = page.substr(tailStart);
    result->Run = std::string_view(page).substr(headEnd, tailStart - headEnd);
    result->Page = std::move(shared);
    result->RunStart = static_cast<int>(headEnd);
    result->Charset = charset;
    result->Starts.reserve(static_cast<size_t>(bestCount) + 1);
    for (int index = bestStart; index <= bestStart + bestCount; ++index)
        result->Starts.push_back(static_cast<int>(starts[static_cast<size_t>(index)] - headEnd));
    result->Read.resize(static_cast<size_t>(bestCount));
    result->Tried.resize(static_cast<size_t>(bestCount));
    return result;
}

} // namespace versaro
