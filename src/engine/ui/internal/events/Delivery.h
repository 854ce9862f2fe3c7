#pragma once

#include "engine/scene/ForEachEnabled.h"

// How UI events find their handlers. `Handler` is one of the interfaces of Handlers.h, or a component class.

namespace Engine {

/// Whether one of the object's running handlers passes the test.
template <class Handler, class Test>
bool AnyHandler(const Object& object, Test test) {
    return std::ranges::any_of(object.Components(), [&](Component* component) {
        Handler* handler = dynamic_cast<Handler*>(component);
        return handler && component->IsActiveAndEnabled() && std::invoke(test, *handler);
    });
}

template <class Handler>
bool HasHandler(const Object& object) {
    return AnyHandler<Handler>(object, [](const Handler&) { return true; });
}

/// The first object from `start` upwards that passes the test.
template <class Test>
Object* NearestThat(Object* start, Test test) {
    while (start && !test(*start))
        start = start->Parent();
    return start;
}

/// Calls each of the object's running handlers; one that fails does not stop the others.
template <class Handler, class... Parameters, class... Arguments>
void Deliver(const Ref<Object>& object, void (Handler::*method)(Parameters...), Arguments&... arguments) {
    if (object)
        ForEachEnabled<Handler>(*object, [&](Handler& handler) { (handler.*method)(arguments...); });
}

} // namespace Engine
