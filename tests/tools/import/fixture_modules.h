#pragma once

#include "tests/tools/import/sword_fixture.h"

namespace versaro {

// The folder of the tests' SWORD library: the Bibles "Fixture" (English, public domain, with a
// cross-reference note), "Espanol" (Spanish, copyrighted), "Kirill" (Russian), "Deutero"
// (with a deuterocanonical book), "NewOnly" (New Testament only), and the public-domain
// commentary "TinyNotes".
const std::string& FixtureLibrary();

} // namespace versaro
