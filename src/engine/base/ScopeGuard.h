#pragma once

#include "engine/base/Log.h"

#include <utility>

namespace Engine {

/// Runs its action on leaving the scope, however that happens: in a routine, also when it is stopped.
template <class Action>
class ScopeGuard {
public:
    explicit ScopeGuard(Action action) : mAction(std::move(action)) {}
    ScopeGuard(const ScopeGuard&) = delete;

    ~ScopeGuard() {
        try {
            if (mArmed)
                mAction();
        } catch (const std::exception& error) {
            Log::Error("While cleaning up: {}", error.what());
        }
    }

    void Dismiss() { mArmed = false; }

private:
    Action mAction;
    bool mArmed = true;
};

} // namespace Engine
