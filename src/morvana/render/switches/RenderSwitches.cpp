/*
 * Switches parts of the picture while components are enabled: a camera's culling mask, a light's
 * shadows, materials, fog, render queues and shader values. The first three switches follow a
 * reference that may be backed by a shared variable: they subscribe on enable, and both a change
 * event and a direct write end in `Refresh`, which applies the current value. The others act on
 * enable and disable. Those that restore something save the earlier state before their first
 * write, so the order of capture and change matters throughout.
 */
#include "morvana/render/switches/RenderSwitches.h"

#include "engine/device/Device.h"
#include "engine/render/Environment.h"

using namespace Engine;

namespace Morvana {
namespace {

/// Writes a switch's reference; a variable's change event then refreshes the switch, or else it is refreshed here.
template <class Reference, class Value, class Switch>
void WriteReference(Reference& reference, const Value& value, Switch& owner) {
    // Writing the value already held does nothing, not even a refresh.
    if (reference.Value() == value)
        return;
    reference.Set(value);
    // A reference without a variable raises no event to rely on, so the owner is refreshed
    // directly, even while it is disabled.
    if (!reference.HasValidVariable())
        owner.Refresh();
}

} // namespace

void ChangeCameraCullingMask::SetVisibility(bool visible) {
    WriteReference(mVisibility, visible, *this);
}

void ChangeCameraCullingMask::Refresh() {
    // Runs on the first refresh only, before the mask is written below. Copying later could pick
    // up a mask that this switch has itself set. A copied mask replaces the configured one.
    if (!std::exchange(mInitialised, true)) {
        mCamera = Get<Camera>();
        if (mCamera && copyCurrentCameraLayerForOnState)
            onCameraLayer = mCamera->cullingMask;
        if (mCamera && copyCurrentCameraLayerForOffState)
            offCameraLayer = mCamera->cullingMask;
    }
    mCamera->cullingMask = Visibility() ? onCameraLayer : offCameraLayer;
}

void ChangeCameraCullingMask::OnEnabled() {
    mVisibility.Subscribe(this, &ChangeCameraCullingMask::Refresh);
    // Catches up with changes made to the variable while the component was not subscribed.
    Refresh();
}

// Only stops following; the camera keeps the mask last applied.
void ChangeCameraCullingMask::OnDisabled() {
    mVisibility.Unsubscribe(this, &ChangeCameraCullingMask::Refresh);
}

void ChangeCameraCullingMask::Describe(Type<ChangeCameraCullingMask>& type) {
    type.Setting("copyCurrentCameraLayerForOnState", &ChangeCameraCullingMask::copyCurrentCameraLayerForOnState)
        .Setting("onCameraLayer", &ChangeCameraCullingMask::onCameraLayer)
        .Setting("copyCurrentCameraLayerForOffState", &ChangeCameraCullingMask::copyCurrentCameraLayerForOffState)
        .Setting("offCameraLayer", &ChangeCameraCullingMask::offCameraLayer)
        .Setting("mVisibility", &ChangeCameraCullingMask::mVisibility)
        .Property("Visibility", &ChangeCameraCullingMask::Visibility, &ChangeCameraCullingMask::SetVisibility)
        .Operation("Refresh", &ChangeCameraCullingMask::Refresh);
}

void ChangeLightShadowType::SetState(bool on) {
    WriteReference(mState, on, *this);
}

void ChangeLightShadowType::Refresh() {
    // As with the culling mask, the light's own shadow type is copied once, before the first write
    // to it.
    if (!std::exchange(mInitialised, true)) {
        mLight = Get<Light>();
        if (mLight && copyCurrentShadowTypeForOnState)
            onShadowType = mLight->shadows;
        if (mLight && copyCurrentShadowTypeForOffState)
            offShadowType = mLight->shadows;
    }
    mLight->shadows = State() ? onShadowType : offShadowType;
}

void ChangeLightShadowType::OnEnabled() {
    mState.Subscribe(this, &ChangeLightShadowType::Refresh);
    Refresh();
}

// The light keeps its last shadow type after this.
void ChangeLightShadowType::OnDisabled() {
    mState.Unsubscribe(this, &ChangeLightShadowType::Refresh);
}

void ChangeLightShadowType::Describe(Type<ChangeLightShadowType>& type) {
    type.Setting("copyCurrentShadowTypeForOnState", &ChangeLightShadowType::copyCurrentShadowTypeForOnState)
        .Setting("onShadowType", &ChangeLightShadowType::onShadowType)
        .Setting("copyCurrentShadowTypeForOffState", &ChangeLightShadowType::copyCurrentShadowTypeForOffState)
        .Setting("offShadowType", &ChangeLightShadowType::offShadowType)
        .Setting("mState", &ChangeLightShadowType::mState)
        .Property("State", &ChangeLightShadowType::State, &ChangeLightShadowType::SetState)
        .Operation("Refresh", &ChangeLightShadowType::Refresh);
}

void MaterialSetSwitcher::SetValue(int value) {
    if (!materialSet || materialSet->Count() == 0)
        return;
    // Out-of-range values go to the nearest end: in a set of 3, 7 becomes 2 and -1 becomes 0. The
    // check above keeps the upper bound from being -1.
    WriteReference(mValue, Clamp(value, 0, materialSet->Count() - 1), *this);
}

// Copies the chosen entry into the target material instead of putting another material in the
// renderer's slot, so whatever holds the target sees the change. It initialises first because it
// can be called before the first enable.
void MaterialSetSwitcher::Refresh() {
    Initialise();
    if (!mTargetMaterial || !materialSet || materialSet->Count() == 0)
        return;
    // Clamped again because a shared variable can be changed without passing through `SetValue`.
    // An empty entry leaves the target as it looks now.
    if (const Shared<Material>& entry = (*materialSet)[Clamp(Value(), 0, materialSet->Count() - 1)])
        mTargetMaterial->CopyFrom(*entry);
}

// Finds the target and copies its original look, once. This has to happen before the first
// `CopyFrom`, or the copy would hold an entry of the set and `OnDisabled` would restore that.
void MaterialSetSwitcher::Initialise() {
    if (std::exchange(mInitialised, true))
        return;
    if (autoSetFromRenderer) {
        MeshRenderer* renderer = Get<MeshRenderer>();
        const std::string& name = GetObject().Name();
        // The renderer is tested first, as the range check reads its list; with 3 materials, IDs 0
        // to 2 are valid. After either error, `mTargetMaterial` keeps the value it had.
        if (!renderer)
            Log::Error("[MaterialSetSwitcher] : not renderer set for : {}", name);
        else if (materialId < 0 || materialId >= std::ssize(renderer->materials))
            Log::Error("[MaterialSetSwitcher] : wrong material ID for : {}", name);
        else
            mTargetMaterial =
                useSharedMaterial ? renderer->materials[materialId] : renderer->OwnMaterials()[materialId];
    }
    if (mTargetMaterial)
        mDefaultMaterial = mTargetMaterial->Copy();
}

void MaterialSetSwitcher::OnEnabled() {
    Initialise();
    mValue.Subscribe(this, &MaterialSetSwitcher::Refresh);
    Refresh();
}

void MaterialSetSwitcher::OnDisabled() {
    // Unsubscribed before the original look returns, so that a later change of the variable does
    // not paint over it.
    mValue.Unsubscribe(this, &MaterialSetSwitcher::Refresh);
    if (mTargetMaterial && mDefaultMaterial)
        mTargetMaterial->CopyFrom(*mDefaultMaterial);
}

void MaterialSetSwitcher::OnDestroyed() {
    mDefaultMaterial = {};
}

void MaterialSetSwitcher::Describe(Type<MaterialSetSwitcher>& type) {
    type.Setting("autoSetFromRenderer", &MaterialSetSwitcher::autoSetFromRenderer)
        .Setting("materialId", &MaterialSetSwitcher::materialId)
        .Setting("useSharedMaterial", &MaterialSetSwitcher::useSharedMaterial)
        .Setting("mTargetMaterial", &MaterialSetSwitcher::mTargetMaterial)
        .Setting("mValue", &MaterialSetSwitcher::mValue)
        .Setting("materialSet", &MaterialSetSwitcher::materialSet)
        .Property("Value", &MaterialSetSwitcher::Value, &MaterialSetSwitcher::SetValue)
        .Operation("Next", &MaterialSetSwitcher::Next)
        .Operation("Previous", &MaterialSetSwitcher::Previous)
        .Operation("Refresh", &MaterialSetSwitcher::Refresh);
}

void ChangeFogSettings::OnEnabled() {
    // Sets the fog and keeps what was there in one step, for `OnDisabled` to put back.
    previousState = std::exchange(Environment::Current().fog, fogState);
}

void ChangeFogSettings::OnDisabled() {
    Environment::Current().fog = previousState;
}

void ChangeFogSettings::Describe(Type<ChangeFogSettings>& type) {
    type.Setting("fogState", &ChangeFogSettings::fogState);
}

// Replaces materials by the start of their names, under `target` or, without one, under its own
// object. Swapping back also goes by the names then in the slots, so a swapped material must
// itself have a name that begins with its entry's `startName`.
void SwapMaterial::SetShaders(bool swapped) {
    const Object& root = target ? *target : GetObject();
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        std::vector<Shared<Material>> slots = renderer->OwnMaterials();
        bool changed = false;
        for (Shared<Material>& slot : slots) {
            // The first matching entry wins, so a longer prefix must come before a shorter one:
            // "Wood" listed ahead of "WoodDark" takes both. An empty `startName` matches any
            // filled slot; empty slots match nothing.
            const auto entry = std::ranges::find_if(swapList, [&](const SwapEntry& candidate) {
                return slot && slot->Name().starts_with(candidate.startName);
            });
            if (entry == swapList.end())
                continue;
            slot = swapped ? entry->swappedMaterial : entry->normalMaterial;
            changed = true;
        }
        // `slots` is a separate list, so the new materials take effect only when it is handed
        // back; a renderer without a match is left alone.
        if (changed)
            renderer->materials = std::move(slots);
    }
}

void SwapMaterial::OnEnabled() {
    if (setOnEnableOrDisable)
        SetShaders(true);
}

void SwapMaterial::OnDisabled() {
    if (setOnEnableOrDisable)
        SetShaders(false);
}

void SwapMaterial::SwapEntry::Describe(Type<SwapEntry>& type) {
    type.Setting("startName", &SwapEntry::startName)
        .Setting("normalMaterial", &SwapEntry::normalMaterial)
        .Setting("swappedMaterial", &SwapEntry::swappedMaterial);
}

void SwapMaterial::Describe(Type<SwapMaterial>& type) {
    type.Setting("target", &SwapMaterial::target)
        .Setting("swapList", &SwapMaterial::swapList)
        .Setting("setOnEnableOrDisable", &SwapMaterial::setOnEnableOrDisable)
        .Operation("SetShaders", &SwapMaterial::SetShaders);
}

void OffsetRenderQueue::OnEnabled() {
    // Drops the entries of the previous enable, so that only queues saved this time are put back.
    defaultQueue.clear();
    MeshRenderer* renderer = Get<MeshRenderer>();
    if (!renderer)
        return;
    for (const Shared<Material>& material : renderer->OwnMaterials()) {
        if (!material)
            continue;
        // Saved before the shift. The offset is relative to each material's own queue: 3000 with
        // an offset of 5 becomes 3005.
        defaultQueue[Ref(material.Get())] = material->Queue();
        material->SetQueue(material->Queue() + offset);
    }
}

void OffsetRenderQueue::OnDisabled() {
    for (const auto& [material, queue] : defaultQueue) {
        // A reference that has become empty is skipped.
        if (material)
            material->SetQueue(queue);
    }
}

void OffsetRenderQueue::Describe(Type<OffsetRenderQueue>& type) {
    type.Setting("offset", &OffsetRenderQueue::offset);
}

// Scales the second default by the curve's value at the first: where the curve gives 0.5, a second
// default of 0.8 becomes 0.4.
float AndroidAdjustShader::AdjustEntry::CurvedGlossiness(const Curve& curve) const {
    return curve.Evaluate(defaultValue1) * defaultValue2;
}

float AndroidAdjustShader::AdjustEntry::LimitedGlossiness(float limit, float multiplyFactor, float addFactor) const {
    return defaultValue2 < limit ? defaultValue2 * multiplyFactor + addFactor : defaultValue2;
}

void AndroidAdjustShader::SetLimit(float limit) {
    if (std::exchange(mLimit, limit) != limit)
        ApplyValues();
}

void AndroidAdjustShader::SetMultiplyFactor(float factor) {
    if (std::exchange(mMultiplyFactor, factor) != factor)
        ApplyValues();
}

void AndroidAdjustShader::SetAddFactor(float factor) {
    if (std::exchange(mAddFactor, factor) != factor)
        ApplyValues();
}

// Computes from the stored defaults, not from the material's present value, so repeated calls do
// not add up. Before `Initialise`, or on another platform, there are no entries and it does
// nothing.
void AndroidAdjustShader::ApplyValues() {
    for (const AdjustEntry& entry : mEntries) {
        if (entry.canBeModify && entry.material)
            entry.material->SetFloat(entry.propertyName2, entry.CurvedGlossiness(adjustCurve));
    }
}

void AndroidAdjustShader::ResetValues() {
    for (const AdjustEntry& entry : mEntries) {
        if (entry.canBeModify && entry.material)
            entry.material->SetFloat(entry.propertyName2, entry.defaultValue2);
    }
}

// Lists the materials below the root once, with their original values. Renderers added afterwards
// are not picked up, even by another enable.
void AndroidAdjustShader::Initialise() {
    if (std::exchange(mInitialised, true))
        return;
    if (Device::Current().platform != Platform::Android) {
        Log::Info("[AndroidAdjustShader] Not a runtime android platform");
        return;
    }
    const Object& root = target ? *target : GetObject();
    for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        for (const Shared<Material>& material : renderer->materials) {
            // A material used by several renderers gets a single entry.
            if (!material || mMaterials.contains(Ref(material.Get())))
                continue;
            // Materials with another shader are recorded and counted too, but `canBeModify` keeps
            // their values from being read or written.
            AdjustEntry entry{.canBeModify = material->ShaderName() == "Standard", .material = material.Get()};
            if (entry.canBeModify) {
                // Read before `ApplyValues` first writes to the material, as these are the values
                // that `ResetValues` restores.
                entry.defaultValue1 = material->GetFloat(entry.propertyName1);
                entry.defaultValue2 = material->GetFloat(entry.propertyName2);
            }
            // Must precede the `push_back`: the size at this point is the index that the new entry
            // will get, 0 for the first.
            mMaterials.emplace(material.Get(), mEntries.size());
            mEntries.push_back(std::move(entry));
        }
    }
    Log::Info("[AndroidAdjustShader] done, find materials : {}", mMaterials.size());
}

void AndroidAdjustShader::OnEnabled() {
    Initialise();
    ApplyValues();
}

void AndroidAdjustShader::OnDisabled() {
    // The materials come from the renderers' lists and not from `OwnMaterials`, so other users of
    // them would otherwise keep the adjusted values.
    ResetValues();
}

void AndroidAdjustShader::Describe(Type<AndroidAdjustShader>& type) {
    type.Setting("target", &AndroidAdjustShader::target)
        .Setting("adjustCurve", &AndroidAdjustShader::adjustCurve)
        .Setting("Limit", &AndroidAdjustShader::Limit, &AndroidAdjustShader::SetLimit)
        .Setting("MultiplyFactor", &AndroidAdjustShader::MultiplyFactor, &AndroidAdjustShader::SetMultiplyFactor)
        .Setting("AddFactor", &AndroidAdjustShader::AddFactor, &AndroidAdjustShader::SetAddFactor)
        .Operation("ApplyValues", &AndroidAdjustShader::ApplyValues)
        .Operation("ResetValues", &AndroidAdjustShader::ResetValues);
}

} // namespace Morvana
