#pragma once

#include <string>
#include <vector>

// What the importer knows about Bible books by their OSIS names, independent of SWORD.
namespace versaro {

// Canonical number of a book (1 to 66: the Old Testament, then the New Testament with the
// General Epistles after Acts); 0 for a book outside the 66 (apocrypha and the like).
int CanonicalBookNumber(const std::string& osisName);
// The book belongs to the Old Testament (canonical 1 to 39).
bool IsOldTestamentBook(const std::string& osisName);
// The book belongs to the New Testament (canonical 40 to 66).
bool IsNewTestamentBook(const std::string& osisName);

// The common abbreviations of a book in a language ("en", "es"), preferred one first,
// written in UTF-8; empty when the importer has no list for that book and language.
std::vector<std::string> CommonAbbreviations(const std::string& osisName, const std::string& language);

// The blank-separated ShortName list of a book: the abbreviations, then for each numbered
// one ("1Cor") the forms with a blank ("1 Cor", "1 Cor."), for each other one the form with
// a dot ("Gen."), and the full name when it is one word. Duplicates are dropped.
std::string ShortNameList(const std::vector<std::string>& abbreviations, const std::string& fullName);

} // namespace versaro
