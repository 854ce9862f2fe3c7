#pragma once

#include "engine/scene/Component.h"

namespace Morvana {

/// A component of an object, looked up at its first use and again whenever it is gone.
template <class T>
class EngineCachedComponent {
public:
    explicit EngineCachedComponent(Engine::Object& object, bool automaticAdd = false)
        : targetSceneObject(object), autoAdd(automaticAdd) {}

    explicit EngineCachedComponent(const Engine::Component& sibling, bool automaticAdd = false)
        : EngineCachedComponent(sibling.GetObject(), automaticAdd) {}

    T* Cached() const {
        if (!cachedComp)
            cachedComp = autoAdd ? &targetSceneObject->template GetOrAdd<T>() : targetSceneObject->template Get<T>();
        return cachedComp.Get();
    }

    operator T*() const { return Cached(); }

private:
    Engine::Ref<Engine::Object> targetSceneObject;
    bool autoAdd;
    mutable Engine::Ref<T> cachedComp;
};

} // namespace Morvana
