#pragma once

#include "tests/tools/import/sword_fixture.h"

namespace versaro {

// The test's SWORD library, built once: the Bibles "Fixture" (English, public domain, with a
// cross-reference note), "Espanol" (Spanish, copyrighted), "Kirill" (Russian), "Deutero"
// (with a deuterocanonical book), "NewOnly" (New Testament only), and the public-domain
// commentary "TinyNotes".
const TSwordTestLibrary& FixtureLibrary();

} // namespace versaro
