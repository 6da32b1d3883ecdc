#pragma once

#include <stdexcept>
#include <string>

namespace versaro {

// The one error type of the engine; its message is the text shown to the user.
class TEngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace versaro
