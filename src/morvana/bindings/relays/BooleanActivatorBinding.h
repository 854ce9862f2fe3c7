#pragma once

#include "engine/scene/CrossSceneRef.h"
#include "morvana/bindings/BindingComponent.h"
#include "morvana/data/Sets.h"

namespace Morvana {

/// Objects that are activated and deactivated together. Those that are missing are passed over.
struct BooleanActivatorBindingItem {
    Engine::Shared<SceneObjectSet> sceneObjectSet;
    std::vector<Engine::Ref<Engine::Object>> sceneObjectList;
    std::vector<Engine::CrossSceneRef<>> guidReferenceList;

    void ProcessState(bool on) const;

    static void Describe(Engine::Type<BooleanActivatorBindingItem>& type);
};

/// Keeps some objects active while a variable is true, and others while it is false.
class BooleanActivatorBinding : public BindingComponent {
public:
    Engine::Shared<BooleanVariable> mValue;
    BooleanActivatorBindingItem normalSet;
    /// Applied last.
    BooleanActivatorBindingItem inverseSet;

    static void Describe(Engine::Type<BooleanActivatorBinding>& type);

private:
    void OnEnabled() override;
    void MValue_OnChanged();
};

} // namespace Morvana
