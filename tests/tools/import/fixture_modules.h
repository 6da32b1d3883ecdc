#pragma once

#include "tests/tools/import/sword_fixture.h"

namespace versaro {

// The folder of the tests' SWORD library: the Bibles "Fixture" (English, public domain, with a
// cross-reference note), "Espanol" (Spanish, copyrighted), "Kirill" (Russian), "Deutero"
// (with a deuterocanonical book), "NewOnly" (New Testament only), and the public-domain
// commentary "TinyNotes".
const std::string& FixtureLibrary();

// The folder of the tests' SWORD library of other books: the commentary "ScatterNotes" (notes
// on Gen 1:1, 1:5, 3:15 and Rom 8:28), the Strong's dictionaries "TinyGreek" (entries 1, 2 and
// 4) and "TinyHebrew" (pointed Hebrew), and the topical index "TinyTopics" (ALMS, ALPHA, BETA).
const std::string& StudyLibrary();

} // namespace versaro
