#pragma once

#include "engine/bible.h"

#include <string>
#include <vector>

namespace versaro {

// The command line of versaro-cli, taken apart.
struct TCliArguments {
    std::string Command; // "info", "read" or "search"
    std::string ModuleDir;
    std::string Reference;          // read: the typed reference, UTF-8
    std::vector<std::string> Words; // search: the words, UTF-8
    // search: the four check boxes of the search panel
    bool AnyWord = false;
    bool Phrase = false;
    bool WholeWords = false;
    bool MatchCase = false;
    bool CountOnly = false; // print only the "N verses found" line, as grep -c does
    int FirstBook = 0;      // 0: every book of the module
    int LastBook = 0;
};

// Usage text printed with --help.
extern const char* const UsageText;

// Parses argv; throws TCliError(ExitUsage) on anything it cannot take.
TCliArguments ParseArguments(const std::vector<std::string>& args);

} // namespace versaro
