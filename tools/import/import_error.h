#pragma once

#include <stdexcept>
#include <string>

namespace versaro {

// A failure the importer reports as one line before it stops with a non-zero exit code.
class TImportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace versaro
