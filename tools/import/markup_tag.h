#pragma once

#include <string>
#include <utility>
#include <vector>

namespace versaro {

// One tag of SWORD's XML-shaped markup: "<note type=\"x\">", "</note>", "<lb/>".
struct TMarkupTag {
    std::string Name;
    bool Closing = false;
    bool SelfClosing = false;
    std::vector<std::pair<std::string, std::string>> Attributes;

    // The attribute's value, or empty when the tag has none of that name.
    std::string Attribute(const std::string& name) const;
};

// Parses the text between "<" and ">".
TMarkupTag ParseMarkupTag(const std::string& inner);

// Walks raw markup in order: each run of text goes to visitor.Text, each tag, parsed, to
// visitor.Tag. A "<" that is never closed ends the walk; what follows it goes to
// unclosed (without the "<").
template <class TVisitor, class TUnclosed>
void WalkMarkup(const std::string& raw, TVisitor& visitor, TUnclosed unclosed) {
    std::size_t at = 0;
    while (at < raw.size()) {
        std::size_t open = raw.find('<', at);
        if (open == std::string::npos)
            open = raw.size();
        if (open > at)
            visitor.Text(raw.substr(at, open - at));
        if (open == raw.size())
            break;
        const std::size_t close = raw.find('>', open);
        if (close == std::string::npos) {
            unclosed(raw.substr(open + 1));
            break;
        }
        visitor.Tag(ParseMarkupTag(raw.substr(open + 1, close - open - 1)));
        at = close + 1;
    }
}

} // namespace versaro
