/*
 * Splits a page into text, tag and markup tokens in one forward pass. Next looks at what starts at
 * Pos and hands tags to ReadTag and comments or declarations to ReadMarkup; each one moves Pos to
 * the token's end. A script or style start tag leaves its name in RawElement, so the next call
 * returns its whole content as one Markup token through SkipRawText. THtmlTag holds the parsed
 * name and attributes and can write itself out again.
 */
#include "platform/html_tokens.h"

#include <algorithm>
#include <array>

namespace versaro {
namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}
bool IsNameChar(char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':' || c == '.';
}

} // namespace

bool IsInlineElement(const std::string& name) {
    static constexpr std::array<std::string_view, 28> names{
        "font",  "a",    "b",   "i",    "u",       "s",    "strike", "em",   "strong", "span",
        "small", "big",  "sup", "sub",  "tt",      "code", "cite",   "var",  "kbd",    "samp",
        "dfn",   "nobr", "q",   "abbr", "acronym", "ins",  "del",    "label"};
    return OneOf(name, names);
}

bool IsBlockElement(const std::string& name) {
    static constexpr std::array<std::string_view, 30> names{
        "p",  "div", "h1",    "h2",         "h3",     "h4",      "h5",      "h6",   "table", "tr",
        "td", "th",  "thead", "tbody",      "tfoot",  "caption", "ul",      "ol",   "li",    "dl",
        "dt", "dd",  "pre",   "blockquote", "center", "hr",      "address", "form", "menu",  "dir"};
    return OneOf(name, names);
}

std::string AsciiLower(std::string_view s) {
    std::string result(s);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return result;
}

bool IsBlankText(std::string_view s) {
    return std::all_of(s.begin(), s.end(), IsSpace);
}

bool THtmlTag::Has(std::string_view name) const {
    return std::any_of(Attributes.begin(), Attributes.end(), [&](const auto& a) { return a.Name == name; });
}

std::string THtmlTag::Value(std::string_view name) const {
    for (const auto& a : Attributes)
        if (a.Name == name)
            return a.Value;
    return {};
}

// Changes the first attribute of that name in place, so the attribute order is kept; otherwise it
// appends one.
void THtmlTag::Set(std::string_view name, const std::string& value) {
    for (auto& a : Attributes)
        if (a.Name == name) {
            a.Value = value;
            return;
        }
    Attributes.push_back({std::string(name), value});
}

void THtmlTag::Remove(std::string_view name) {
    std::erase_if(Attributes, [&](const auto& a) { return a.Name == name; });
}

std::string THtmlTag::Text() const {
    std::string text = Closing ? "</" + Name : "<" + Name;
    for (const auto& a : Attributes) {
        text += ' ' + a.Name + "=\"";
        for (char c : a.Value)
            text += c == '"' ? std::string("&quot;") : std::string(1, c);
        text += '"';
    }
    return text + '>';
}

// A '<' opens a tag only before a letter, '!' or '?', or before '/' and a letter; "a < b" or a
// lone '<' at the page's end stays text.
bool THtmlTokenizer::StartsTag(size_t at) const {
    if (at + 1 >= Html.size() || Html[at] != '<')
        return false;
    char c = Html[at + 1];
    if (IsAsciiLetter(c) || c == '!' || c == '?')
        return true;
    return c == '/' && at + 2 < Html.size() && IsAsciiLetter(Html[at + 2]);
}

bool THtmlTokenizer::Next(THtmlToken& token) {
    if (Pos >= Html.size())
        return false;
    token.Begin = Pos;
    token.Tag = {};
    // Just after a script or style start tag, its content becomes one Markup token. When the
    // closing tag follows at once, that token would be empty, so reading goes on with the closing
    // tag.
    if (!RawElement.empty()) {
        SkipRawText(RawElement);
        RawElement.clear();
        token.Kind = THtmlTokenKind::Markup;
        token.End = Pos;
        if (token.End > token.Begin)
            return true;
        token.Begin = Pos;
    }
    if (StartsTag(Pos)) {
        if (Html[Pos + 1] == '!' || Html[Pos + 1] == '?')
            ReadMarkup(token);
        else
            ReadTag(token);
        return true;
    }
    // Text runs up to the next tag start; starting at Pos + 1 takes at least one character, so Pos
    // always moves forward.
    size_t end = Pos + 1;
    while (end < Html.size() && !StartsTag(end))
        ++end;
    token.Kind = THtmlTokenKind::Text;
    token.End = Pos = end;
    return true;
}

void THtmlTokenizer::ReadTag(THtmlToken& token) {
    token.Kind = THtmlTokenKind::Tag;
    THtmlTag& tag = token.Tag;
    size_t p = Pos + 1;
    if (Html[p] == '/') {
        tag.Closing = true;
        ++p;
    }
    size_t nameStart = p;
    while (p < Html.size() && IsNameChar(Html[p]))
        ++p;
    tag.Name = AsciiLower(std::string_view(Html).substr(nameStart, p - nameStart));
    // Attributes are read up to '>', and blanks and stray slashes ("<br/>") between them are
    // skipped; without a '>' the tag ends at the page's end.
    while (p < Html.size() && Html[p] != '>') {
        if (IsSpace(Html[p]) || Html[p] == '/') {
            ++p;
            continue;
        }
        size_t attrStart = p;
        while (p < Html.size() && !IsSpace(Html[p]) && Html[p] != '=' && Html[p] != '>')
            ++p;
        THtmlAttribute attribute{AsciiLower(std::string_view(Html).substr(attrStart, p - attrStart)), {}};
        while (p < Html.size() && IsSpace(Html[p]))
            ++p;
        if (p < Html.size() && Html[p] == '=') {
            ++p;
            while (p < Html.size() && IsSpace(Html[p]))
                ++p;
            // A quoted value runs to the matching quote and may hold '>' or blanks; an unclosed
            // quote takes the rest of the page.
            if (p < Html.size() && (Html[p] == '"' || Html[p] == '\'')) {
                char quote = Html[p++];
                size_t close = Html.find(quote, p);
                if (close == std::string::npos)
                    close = Html.size();
                attribute.Value = Html.substr(p, close - p);
                p = std::min(close + 1, Html.size());
            } else {
                size_t valueStart = p;
                while (p < Html.size() && !IsSpace(Html[p]) && Html[p] != '>')
                    ++p;
                attribute.Value = Html.substr(valueStart, p - valueStart);
            }
        }
        // A stray '=' ("<a =x>") gives an empty name, and that attribute is dropped.
        if (!attribute.Name.empty())
            tag.Attributes.push_back(std::move(attribute));
    }
    token.End = Pos = std::min(p + 1, Html.size());
    if (!tag.Closing && (tag.Name == "script" || tag.Name == "style"))
        RawElement = tag.Name;
}

void THtmlTokenizer::ReadMarkup(THtmlToken& token) {
    token.Kind = THtmlTokenKind::Markup;
    size_t end;
    // A comment ends only at "-->", so it may contain '>'; declarations and processing
    // instructions end at the first '>'.
    if (Html.compare(Pos, 4, "<!--") == 0) {
        end = Html.find("-->", Pos + 4);
        end = end == std::string::npos ? Html.size() : end + 3;
    } else {
        end = Html.find('>', Pos);
        end = end == std::string::npos ? Html.size() : end + 1;
    }
    token.End = Pos = end;
}

void THtmlTokenizer::SkipRawText(const std::string& name) {
    const std::string closing = "</" + name;
    while (Pos < Html.size()) {
        size_t lt = Html.find("</", Pos);
        if (lt == std::string::npos) {
            Pos = Html.size();
            return;
        }
        // Compares the next characters with "</script" or "</style", case aside; any other "</"
        // inside the content is passed over.
        if (AsciiLower(std::string_view(Html).substr(lt, closing.size())) == closing) {
            Pos = lt;
            return;
        }
        Pos = lt + 2;
    }
}

} // namespace versaro
