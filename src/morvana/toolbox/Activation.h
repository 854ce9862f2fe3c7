#pragma once

#include "engine/scene/Object.h"

namespace Morvana {

/// For settings that a scene may leave empty.
inline void SetActiveIfSet(const Engine::Ref<Engine::Object>& object, bool active) {
    if (object)
        object->SetActive(active);
}

} // namespace Morvana
