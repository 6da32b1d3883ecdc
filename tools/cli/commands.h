#pragma once

#include "tools/cli/arguments.h"

#include <ostream>

namespace versaro {

// Each command writes its result to out and returns the exit status; failures are thrown
// as TCliError.

// Titles of the module, then number, full name, abbreviations and chapter count of each book.
int InfoCommand(const TCliArguments& args, std::ostream& out);
// The verses a chapter page shows for a typed reference, then the passage's full reference.
int ReadCommand(const TCliArguments& args, std::ostream& out);
// Every verse the search finds, then the number of verses found.
int SearchCommand(const TCliArguments& args, std::ostream& out, std::ostream& err);

} // namespace versaro
