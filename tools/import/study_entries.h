#pragma once

#include <string>
#include <vector>

namespace sword {
class SWModule;
}

// Helpers the readers of commentaries and dictionaries share.
namespace versaro {

class TProgress;

// The text is valid UTF-8.
bool IsUtf8(const std::string& text);
// The current entry in UTF-8. Some packaged lexicons declare no encoding although they are UTF-8.
std::string EntryUtf8(sword::SWModule& module);
// A configuration entry in UTF-8, or fallback when the module has none.
std::string ConfigText(const sword::SWModule& module, const char* key, const std::string& fallback);
// The text without leading and trailing blanks.
std::string TrimmedBlanks(const std::string& text);
// A heading line: bold, and a link when command is not empty.
std::string Heading(const std::string& command, const std::string& text);

// One entry of a dictionary: its key and its markup.
struct TLexiconEntry {
    std::string Key;
    std::string Raw;
};

// The entries of a dictionary in the module's order.
std::vector<TLexiconEntry> LexiconEntries(sword::SWModule& module, TProgress& progress);

} // namespace versaro
