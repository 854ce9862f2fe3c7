#pragma once

#include "morvana/render/customizer/AMorvanaCustomItemController.h"
#include "morvana/render/highlight/MorvanaHighLightBehaviour.h"

namespace Morvana {

/// Copies the chosen finish into one material of the scene, and puts that back as it was when disabled.
class MorvanaCustomMaterialController
    : public AMorvanaCustomItemController<MorvanaCustomMaterialItem, MorvanaCustomMaterialItemSet> {
public:
    /// Without one, the own material of the renderer beside it.
    Engine::Shared<Engine::Material> targetMaterial;

    Engine::Shared<Engine::Material> TargetMaterial() const { return mCurrentMaterial; }
    void SetTargetMaterial(Engine::Shared<Engine::Material> material);

    static void Describe(Engine::Type<MorvanaCustomMaterialController>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Apply(const MorvanaCustomMaterialItem& item) override;

    Engine::Shared<Engine::Material> mCurrentMaterial;
    Engine::Shared<Engine::Material> mSavedMaterial;
};

/// Keeps one instance of the chosen object under a parent while it is enabled.
class MorvanaCustomSceneobjectSpawnerController
    : public AMorvanaCustomItemController<MorvanaCustomGoItem, MorvanaCustomGoItemsSet> {
public:
    /// Picks at random at each enable.
    bool randomizeIndex = false;
    Engine::Ref<Engine::Object> mParent;
    /// Aimed anew after each change.
    Engine::Ref<MorvanaHighLightBehaviour> highLightBehaviour;

    Engine::Ref<Engine::Object> ParentTransform() const { return mParent; }
    /// Moves the instance to the new parent's origin, without the item's offsets.
    void SetParentTransform(Engine::Ref<Engine::Object> parent);
    Engine::Ref<Engine::Object> InstanciatedSceneObject() const { return mInstanciatedSceneObject; }

    static void Describe(Engine::Type<MorvanaCustomSceneobjectSpawnerController>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Apply(const MorvanaCustomGoItem& item) override;
    void DestroyInstance();

    Engine::Ref<Engine::Object> mInstanciatedSceneObject;
};

} // namespace Morvana
