#pragma once

#include "engine/bible.h"

#include <string>

namespace versaro {

// Loads the descriptor of the module folder dir (found without regard to letter case);
// throws TCliError(ExitUsage) when the folder or its descriptor cannot be read.
void OpenModule(TBible& bible, const std::string& dir);

} // namespace versaro
