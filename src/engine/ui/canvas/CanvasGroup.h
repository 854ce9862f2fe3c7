#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades everything on and below its object, and can stop it from reacting to pointers or from being hit at all.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// Whether no enabled group on or above the object forbids interaction.
    static bool AllowsInteraction(const Object& object);

    static void Describe(Type<CanvasGroup>& type);
};

} // namespace Engine
