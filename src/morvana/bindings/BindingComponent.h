#pragma once

#include "engine/scene/Component.h"
#include "morvana/data/References.h"

namespace Morvana {

/// Event handlers that are all removed together.
class Subscriptions {
public:
    template <class... Args, class Handler>
    void Join(Engine::Event<Args...>& event, Handler handler) {
        event.Add(&*mOwner, std::move(handler));
    }

    /// The change event of a variable, a set or an enumeration, if there is one.
    template <class Source, class Handler>
    void Join(const Engine::Shared<Source>& source, Handler handler) {
        if (source)
            Join(source->onChanged, std::move(handler));
    }

    /// The change event of the reference's variable, if it uses one.
    template <class T, class Variable, class Handler>
    void Join(const BaseReference<T, Variable>& reference, Handler handler) {
        if (reference.HasValidVariable())
            Join(reference.Variable, std::move(handler));
    }

    void LeaveAll() { mOwner.emplace(); }

private:
    /// Handlers die with their owner.
    std::optional<Engine::Trackable> mOwner{std::in_place};
};

/// The base of components that follow shared state for as long as they are enabled.
class BindingComponent : public Engine::Component {
protected:
    /// Calls `handler`, a method of this component, on each change of `source` until the component is disabled.
    template <class Source, class Self, class... Args>
    void Follow(Source& source, void (Self::*handler)(Args...)) {
        mSubscriptions.Join(source, [this, handler](Args... args) { (static_cast<Self*>(this)->*handler)(args...); });
    }

    template <class Source, std::invocable Closure>
    void Follow(Source& source, Closure closure) {
        mSubscriptions.Join(source, std::move(closure));
    }

    void StopFollowing() { mSubscriptions.LeaveAll(); }
    void OnDisabled() override { StopFollowing(); }

private:
    Subscriptions mSubscriptions;
};

} // namespace Morvana
