/*
 * Parses the text inside one SWORD markup tag into its name, its closing and self-closing flags,
 * and its attributes in source order. The scan is lenient: a trailing "/" marks a self-closing
 * tag, a leading "/" a closing tag, values may be quoted or unquoted, a key may have no value, and
 * an unclosed quote runs to the end of the tag.
 */
#include "tools/import/markup_tag.h"

#include <cctype>

namespace versaro {
namespace {

bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

} // namespace

// Scans in order and returns the first match, so a repeated attribute yields its first value.
// Names compare case-sensitively.
std::string TMarkupTag::Attribute(const std::string& name) const {
    for (const auto& [key, value] : Attributes)
        if (key == name)
            return value;
    return {};
}

TMarkupTag ParseMarkupTag(const std::string& inner) {
    TMarkupTag tag;
    std::size_t at = 0, end = inner.size();
    // The trailing slash is removed first, so "lb/" yields the name "lb", and a quoted value
    // cannot run into the slash.
    if (end > 0 && inner[end - 1] == '/') {
        tag.SelfClosing = true;
        --end;
    }
    if (at < end && inner[at] == '/') {
        tag.Closing = true;
        ++at;
    }
    std::size_t nameEnd = at;
    while (nameEnd < end && !IsBlank(inner[nameEnd]))
        ++nameEnd;
    tag.Name = inner.substr(at, nameEnd - at);
    at = nameEnd;
    while (at < end) {
        while (at < end && IsBlank(inner[at]))
            ++at;
        std::size_t keyEnd = at;
        while (keyEnd < end && inner[keyEnd] != '=' && !IsBlank(inner[keyEnd]))
            ++keyEnd;
        // An empty key, as at a stray "=", ends the parse; the rest of the tag is dropped.
        if (keyEnd == at)
            break;
        std::string key = inner.substr(at, keyEnd - at);
        at = keyEnd;
        while (at < end && IsBlank(inner[at]))
            ++at;
        std::string value;
        if (at < end && inner[at] == '=') {
            ++at;
            while (at < end && IsBlank(inner[at]))
                ++at;
            char quote = at < end ? inner[at] : '\0';
            if (quote == '"' || quote == '\'') {
                std::size_t close = inner.find(quote, at + 1);
                // An unmatched quote takes the value to the end of the tag. For "a b='x/" the end
                // is set before the slash, so the value is "x".
                if (close == std::string::npos || close > end)
                    close = end;
                value = inner.substr(at + 1, close - at - 1);
                at = close + 1;
            } else {
                std::size_t valueEnd = at;
                while (valueEnd < end && !IsBlank(inner[valueEnd]))
                    ++valueEnd;
                value = inner.substr(at, valueEnd - at);
                at = valueEnd;
            }
        }
        // A bare key such as "checked" is stored with an empty value, which Attribute cannot tell
        // apart from a missing attribute.
        tag.Attributes.emplace_back(std::move(key), std::move(value));
    }
    return tag;
}

} // namespace versaro
