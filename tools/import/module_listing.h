#pragma once

#include <cstdint>
#include <string>

namespace versaro {

// What an installed SWORD module is, as far as Versaro is concerned.
enum class TModuleKind { Bible, Commentary, Dictionary, Book };

// Whether Versaro has the module, can make it, or why it cannot.
enum class TModuleState {
    Importable,
    Imported,
    Locked,      // enciphered without a key
    Unsupported, // a general book: no verse or entry keys to make chapters of
    Unreadable,  // its files are missing or cannot be read
};

// One line of the importer's list of installed modules.
struct TListedModule {
    std::string Name;
    TModuleKind Kind = TModuleKind::Book;
    std::string Language; // "en", "grc"; empty when the module names none
    std::uintmax_t Size = 0;
    TModuleState State = TModuleState::Importable;
    std::string Description;
};

// "Bible", "commentary", "dictionary", "book".
const char* KindWord(TModuleKind kind);
// "importable", "imported", "locked", "unsupported", "unreadable".
const char* StateWord(TModuleState state);
// A size for people: "980 B", "12 kB", "4.6 MB".
std::string SizeText(std::uintmax_t bytes);
// The module's line: name, kind, language ("-" for none), size, state and description,
// separated by tabs, so that a program can read it as well as people; tabs and line breaks
// inside the description become blanks.
std::string ListingLine(const TListedModule& module);

} // namespace versaro
