#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades everything on and below its object, and can stop it from reacting to pointers or from being hit at all.
class CanvasGroup final : public Component {
public:
    /// What several groups, one inside the other, come to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// Whether no enabled group on or above the object forbids interaction.
    static bool AllowsInteraction(const Object& object);
    /// The effect of the enabled groups on and above the object, which may be null.
    static Effect InheritedBy(const Object* object);
    Effect Within(Effect above) const;

    static void Describe(Type<CanvasGroup>& type);
};

} // namespace Engine
