#pragma once

#include <utility>

namespace versaro {

// Runs an action when it goes out of scope, also when an error passes: the window's steps
// that must be undone however the work in between ends.
template <typename F> class TAtScopeExit {
public:
    explicit TAtScopeExit(F action) : Action(std::move(action)) {}
    ~TAtScopeExit() { Action(); }
    TAtScopeExit(const TAtScopeExit&) = delete;
    TAtScopeExit& operator=(const TAtScopeExit&) = delete;

private:
    F Action;
};

} // namespace versaro
