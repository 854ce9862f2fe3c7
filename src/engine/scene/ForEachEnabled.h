#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Calls `action` with each active and enabled component of the object that is a `T`, which may be an interface. A
/// failure is logged against that component, and the others are still called.
template <class T, class Action>
void ForEachEnabled(const Object& object, Action action) {
    // By index, since an action may add or remove components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i];
        if (T* wanted = component->IsActiveAndEnabled() ? dynamic_cast<T*>(component) : nullptr)
            component->Guarded([&] { action(*wanted); });
    }
}

} // namespace Engine
