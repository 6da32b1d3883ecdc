#pragma once

#include "tests/tools/import/sword_fixture.h"

namespace versaro {

// The folder of the tests' SWORD library: the Bibles "Fixture" (English, public domain, with a
// cross-reference note), "Espanol" (Spanish, copyrighted), "Kirill" (Russian), "Deutero"
// (with a deuterocanonical book), "NewOnly" (New Testament only), and the public-domain
// commentaries "TinyNotes" and "PlainNotes" (which names no Scripref filter).
const std::string& FixtureLibrary();

// The folder of the tests' SWORD library of other books: the commentary "ScatterNotes" (notes
// on Gen 1:1, 1:5, 3:15, Judg 1:1, 16:1 and Rom 8:28), the Strong's dictionaries "TinyGreek"
// (entries 1, 2 and 4) and "TinyHebrew" (pointed Hebrew), and the topical index "TinyTopics"
// (ALMS, ALPHA, BETA and two entries SIN).
const std::string& StudyLibrary();

// The folder of the tests' SWORD library of every kind: the Bible "LittleBible" (imp2vs), the
// commentary "MixedUpNotes" (imp2vs data under a configuration naming zCom4 for zCom data, as
// Debian's Matthew Henry has it), the dictionary "LittleDictionary" (language grc), the Bible
// "Locked" (enciphered, no key), "LostFiles" (a configuration without data), the Bible "Blank"
// (no text) and the general book "Stories".
const std::string& EveryKindLibrary();

// The folder of the tests' SWORD library of one Bible with Strong's numbers, "Numbered": a word
// with two numbers, words without any, numbered words in a psalm's title, in added words and
// in both Testaments; its configuration names the Strong's filter.
const std::string& NumberedLibrary();

// The folder of a SWORD library of one dictionary, "ManyEntries", of 3,000 entries: long
// enough to read that an import can be stopped on its way.
const std::string& SlowLibrary();

} // namespace versaro
