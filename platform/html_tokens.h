#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A forgiving reader of HTML as old pages write it: tags, text between them, and
// markup that is neither (comments, declarations). Works on single-byte text; only
// the ASCII characters of the markup matter.
namespace versaro {

// Whether the name is one of the names (element names are lower case).
template <std::size_t N> bool OneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

struct THtmlAttribute {
    std::string Name; // lower case
    std::string Value;
};

struct THtmlTag {
    std::string Name; // lower case
    bool Closing = false;
    std::vector<THtmlAttribute> Attributes;

    bool Has(std::string_view name) const;
    // The attribute's value, empty when absent.
    std::string Value(std::string_view name) const;
    void Set(std::string_view name, const std::string& value);
    void Remove(std::string_view name);
    // The tag written out again, values in double quotes.
    std::string Text() const;
};

enum class THtmlTokenKind { Text, Tag, Markup };

struct THtmlToken {
    THtmlTokenKind Kind = THtmlTokenKind::Text;
    size_t Begin = 0; // offsets in the page
    size_t End = 0;
    THtmlTag Tag; // for Tag tokens
};

class THtmlTokenizer {
public:
    explicit THtmlTokenizer(const std::string& html) : Html(html) {}
    // Reads the next token; false at the end of the page.
    bool Next(THtmlToken& token);
    size_t Offset() const { return Pos; }

private:
    bool StartsTag(size_t at) const;
    void ReadTag(THtmlToken& token);
    void ReadMarkup(THtmlToken& token);
    void SkipRawText(const std::string& name);

    const std::string& Html;
    size_t Pos = 0;
    std::string RawElement; // "script" or "style" whose text follows
};

std::string AsciiLower(std::string_view s);
// Elements that flow within a line (font, a, b...), and those that make blocks
// (p, div, h1, table...), by lower-case name. Others are neither.
bool IsInlineElement(const std::string& name);
bool IsBlockElement(const std::string& name);
// True when the text holds only blanks, tabs and line breaks.
bool IsBlankText(std::string_view s);

} // namespace versaro
