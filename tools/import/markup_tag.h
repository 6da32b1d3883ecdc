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

} // namespace versaro
