#pragma once

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Morvana {

/// Thrown by an operation that a platform's plug-in does not offer.
struct NotImplementedError : std::logic_error {
    explicit NotImplementedError(const std::string& operation) : logic_error(operation + " is not implemented") {}
};

/// The registry of one service that differs by platform: `P` is its interface, `I` the implementation that answers
/// while no other is registered. The highest priority is current, the earliest among equals.
template <class P, class I>
class AMorvanaPluginBase {
public:
    static std::shared_ptr<P> Implementation() { return sState->plugin; }

    static void Register(const std::shared_ptr<P>& plugin, int priority) {
        auto& entries = sState->currentImplementations;
        if (const auto known = std::ranges::find(entries, plugin, &Entry::plugin); known != entries.end())
            known->priority = priority;
        else
            entries.push_back({plugin, priority});
        Consider({plugin, priority});
    }

    static void Unregister(const std::shared_ptr<P>& plugin) {
        std::erase_if(sState->currentImplementations, [&](const Entry& entry) { return entry.plugin == plugin; });
        *sState = State{.currentImplementations = std::move(sState->currentImplementations)};
        for (const Entry& entry : sState->currentImplementations)
            Consider(entry);
    }

    /// The first registered implementation of that class, current or not.
    template <class T>
    static std::shared_ptr<T> Find() {
        for (const Entry& entry : sState->currentImplementations)
            if (auto found = std::dynamic_pointer_cast<T>(entry.plugin))
                return found;
        return nullptr;
    }

    /// Announces and registers a new `T`.
    template <class T>
    static void AutoRegister(std::string_view className, int priority) {
        Engine::Log::Info("[AutoRegister => {}[{}]]", className, priority);
        Register(std::make_shared<T>(), priority);
    }

private:
    struct Entry {
        std::shared_ptr<P> plugin;
        int priority;
    };

    struct State {
        std::vector<Entry> currentImplementations;
        int maxPriority = std::numeric_limits<int>::min();
        std::shared_ptr<P> plugin = std::make_shared<I>();
    };

    static void Consider(const Entry& entry) {
        if (entry.priority <= sState->maxPriority)
            return;
        sState->plugin = entry.plugin;
        sState->maxPriority = entry.priority;
    }

    static inline Engine::PerRun<State> sState;
};

/// The priority of an implementation that serves everywhere, and of one made for the running platform.
inline constexpr int kGeneralPluginPriority = 0;
inline constexpr int kPlatformPluginPriority = 10;

} // namespace Morvana
