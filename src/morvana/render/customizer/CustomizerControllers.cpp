/*
 * Puts the chosen item into the scene, either by overwriting the contents of one material or by
 * swapping one spawned object. In both cases the base class picks the item and calls Apply.
 * Disabling runs the base's OnDisabled first and then takes the effect back, by restoring the
 * saved material or destroying the instance.
 */
#include "morvana/render/customizer/CustomizerControllers.h"

#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;

namespace Morvana {

void MorvanaCustomMaterialController::SetTargetMaterial(Shared<Material> material) {
    // The old material is restored before the new one is copied. The order matters even when the
    // same material is passed again: the saved copy then holds the original look and not the
    // applied finish.
    if (mCurrentMaterial)
        mCurrentMaterial->CopyFrom(*mSavedMaterial);
    mCurrentMaterial = std::move(material);
    mSavedMaterial = mCurrentMaterial ? mCurrentMaterial->Copy() : nullptr;
    if (mCurrentMaterial)
        Refresh();
}

void MorvanaCustomMaterialController::OnEnabled() {
    // A material assigned before enabling is kept. The target has to be in place before the base's
    // OnEnabled, because Apply does nothing without one. Disabling clears it, so the next enable
    // starts from `targetMaterial` again.
    if (!mCurrentMaterial) {
        if (MeshRenderer* renderer = Get<MeshRenderer>(); renderer && !targetMaterial)
            targetMaterial = renderer->OwnMaterial();
        SetTargetMaterial(targetMaterial);
    }
    AMorvanaCustomItemController::OnEnabled();
}

void MorvanaCustomMaterialController::OnDisabled() {
    AMorvanaCustomItemController::OnDisabled();
    // Null restores the material and drops both references without a refresh.
    SetTargetMaterial(nullptr);
}

void MorvanaCustomMaterialController::Apply(const MorvanaCustomMaterialItem& item) {
    // Only the contents are copied, so whatever uses this material keeps the same object, and the
    // item's own material is not written to.
    if (mCurrentMaterial)
        mCurrentMaterial->CopyFrom(*item.material);
}

void MorvanaCustomMaterialController::Describe(Type<MorvanaCustomMaterialController>& type) {
    using Self = MorvanaCustomMaterialController;
    type.Inherits<AMorvanaCustomItemController>()
        .Setting("targetMaterial", &Self::targetMaterial)
        .Property("TargetMaterial", &Self::TargetMaterial, &Self::SetTargetMaterial);
}

void MorvanaCustomSceneobjectSpawnerController::SetParentTransform(Ref<Object> parent) {
    // Without an instance only the parent is recorded, and the next Apply spawns under it.
    if (std::exchange(mParent, parent) == parent || !mInstanciatedSceneObject)
        return;
    mInstanciatedSceneObject->SetParent(parent.Get());
    mInstanciatedSceneObject->SetLocalPosition({});
    mInstanciatedSceneObject->SetLocalRotation({});
}

void MorvanaCustomSceneobjectSpawnerController::OnEnabled() {
    AMorvanaCustomItemController::OnEnabled();
    if (randomizeIndex)
        SetValue(Random::Shared().Integer(0, ItemCount()));
    // Disabling destroyed the instance, so one has to be requested here even if the choice is the
    // same as before.
    if (!mInstanciatedSceneObject)
        Refresh();
}

void MorvanaCustomSceneobjectSpawnerController::OnDisabled() {
    AMorvanaCustomItemController::OnDisabled();
    DestroyInstance();
}

void MorvanaCustomSceneobjectSpawnerController::Apply(const MorvanaCustomGoItem& item) {
    Object& instance = item.Instanciate(mParent.Get(), {}, {});
    // Destruction waits for the frame's end, and until then the highlight would outline both.
    if (mInstanciatedSceneObject)
        mInstanciatedSceneObject->SetActive(false);
    DestroyInstance();
    mInstanciatedSceneObject = instance;
    if (highLightBehaviour)
        highLightBehaviour->ResetTarget();
}

void MorvanaCustomSceneobjectSpawnerController::DestroyInstance() {
    // The field is cleared before the destruction, so a second call finds nothing to destroy.
    if (const Ref<Object> instance = std::exchange(mInstanciatedSceneObject, nullptr))
        instance->Destroy();
}

void MorvanaCustomSceneobjectSpawnerController::Describe(Type<MorvanaCustomSceneobjectSpawnerController>& type) {
    using Self = MorvanaCustomSceneobjectSpawnerController;
    type.Inherits<AMorvanaCustomItemController>()
        .Setting("randomizeIndex", &Self::randomizeIndex)
        .Setting("mParent", &Self::mParent)
        .Setting("highLightBehaviour", &Self::highLightBehaviour)
        .Property("ParentTransform", &Self::ParentTransform, &Self::SetParentTransform)
        .Property("InstanciatedSceneObject", &Self::InstanciatedSceneObject);
}

} // namespace Morvana
