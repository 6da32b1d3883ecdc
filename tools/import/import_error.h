#pragma once

#include <stdexcept>
#include <string>

namespace versaro {

// Why a module was not imported, in words a program reading the importer's progress lines
// can translate (FailureWord).
enum class TFailure {
    Other,       // anything else; the message says what
    NotFound,    // no installed module of that name
    Locked,      // enciphered, and no key is given
    Unsupported, // a kind of module Versaro cannot show (a general book)
    Unreadable,  // its files are missing or cannot be read
    Empty,       // it holds no text
    Folder,      // the module folder cannot be written
    Cancelled,   // the user asked the importer to stop
};

// The word of a failure in the importer's progress lines: "locked", "unreadable"...
const char* FailureWord(TFailure failure);

// A failure the importer reports as one line before it stops with a non-zero exit code.
class TImportError : public std::runtime_error {
public:
    explicit TImportError(const std::string& message, TFailure failure = TFailure::Other)
        : std::runtime_error(message), Failure(failure) {}

    TFailure Failure;
};

} // namespace versaro
