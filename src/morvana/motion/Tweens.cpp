/*
 * Turns a tween's position, 0 to 1, into a volume, a material colour or a material number. `Init`
 * finds the source or material that `SetValue` then writes to, and until it has succeeded writes
 * have no effect on them. The volume and number tweens read their position back from the thing
 * they drive, while the colour tweens remember the last position given.
 */
#include "morvana/motion/Tweens.h"

using namespace Engine;

namespace Morvana {

namespace {

// Clamps the position and blends alpha like the other channels: from 0.2 to 0.6 at 0.5 gives 0.4,
// and a position of 1.3 gives the end colour exactly as 1 does.
Color Blend(Color from, Color to, float t) {
    t = Clamp01(t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

/// The renderer of the tween's own object when none is set; without one the tween says so and switches off.
bool FindRenderer(TweenBase& tween, Ref<MeshRenderer>& target) {
    // Fills in the caller's own reference, so a renderer found here stays set as the tween's
    // target.
    if (!target)
        target = tween.Get<MeshRenderer>();
    if (target)
        return true;
    Log::Error("Target not set");
    tween.SetEnabled(false);
    return false;
}

} // namespace

// Audio.

TweenAudioSource& TweenAudioSource::TweewAudio(Object& object, float _fromVolume, float _toVolume, float _duration) {
    TweenAudioSource& tween = object.GetOrAdd<TweenAudioSource>();
    // An object's existing tween is reused, so a second call overwrites the volumes and duration
    // of the first. They are set before playing starts.
    tween.fromVolume = _fromVolume;
    tween.toVolume = _toVolume;
    tween.duration = _duration;
    tween.PlayForward(_duration);
    return tween;
}

float TweenAudioSource::mValue() const {
    // Equal volumes would divide by zero below, and without a source there is nothing to read.
    if (fromVolume == toVolume || !source)
        return 0;
    // Also holds for a fade down: from 1 to 0 with the volume at 0.25, -0.75 / -1 gives 0.75.
    return Clamp01((source->volume - fromVolume) / (toVolume - fromVolume));
}

void TweenAudioSource::SetValue(float position) {
    if (source)
        source->SetVolume(fromVolume + Clamp01(position) * (toVolume - fromVolume));
}

void TweenAudioSource::Init() {
    if (!source)
        source = Get<AudioSource>();
    if (source)
        return;
    Log::Error("Audio not set");
    SetEnabled(false);
}

void TweenAudioSource::Describe(Type<TweenAudioSource>& type) {
    // The two volumes are not settings; they come from `TweewAudio` alone.
    type.Inherits<TweenBase>();
}

// One colour.

void TweenMaterialColor::SetValue(float position) {
    // Stored as given, although `Blend` clamps it, and stored even when there is no material to
    // colour.
    currentValueCached = position;
    if (_material)
        _material->SetColor(propertyName, Blend(color1, color2, position));
}

void TweenMaterialColor::Init() {
    if (FindRenderer(*this, target))
        _material = target->OwnMaterial();
}

void TweenMaterialColor::Describe(Type<TweenMaterialColor>& type) {
    type.Inherits<TweenBase>()
        .Setting("target", &TweenMaterialColor::target)
        .Setting("propertyName", &TweenMaterialColor::propertyName)
        .Setting("color1", &TweenMaterialColor::color1)
        .Setting("color2", &TweenMaterialColor::color2)
        .Property("MaterialProperty", &TweenMaterialColor::MaterialProperty);
}

// Several colours.

void TweenMaterialColorMulti::MaterialTarget::Init() {
    // Unlike the single-target tweens, a failure here leaves the tween enabled: this target keeps
    // no material, `Set` passes over it, and the others still move.
    if (!mRenderer) {
        Log::Error("Target not set");
        return;
    }
    // Works on a copy of the renderer's list, which is handed back whole once the slot has been
    // replaced.
    std::vector<Shared<Material>> shared = mRenderer->materials;
    if (materialId < 0 || materialId >= int(shared.size()) || !shared[materialId]) {
        // Reported and skipped: the slot is a mistake of the scene.
        Log::Error("{}: there is no material in slot {}", mRenderer->Address(), materialId);
        return;
    }
    if (useSharedMaterial) {
        _material = shared[materialId];
        return;
    }
    // The copy takes the slot in this renderer only, so other users of the original material keep
    // their colours. `_material` refers to the same copy, which is how later writes show on the
    // renderer.
    Shared<Material> copy = shared[materialId]->Copy();
    copy->SetName(shared[materialId]->Name() + " (Tween Copy)");
    shared[materialId] = copy;
    mRenderer->materials = std::move(shared);
    _material = std::move(copy);
}

void TweenMaterialColorMulti::MaterialTarget::Set(float value) const {
    if (!_material)
        return;
    // The curve may overshoot; its result is clamped, so the colour stays between the two.
    _material->SetColor(propertyName, Blend(color1, color2, Clamp01(curve.Evaluate(value))));
}

void TweenMaterialColorMulti::SetValue(float position) {
    // Compares positions, not colours: changing `color1` while the tween rests shows nothing until
    // the position moves.
    if (Approximately(position, currentValueCached))
        return;
    currentValueCached = position;
    for (const MaterialTarget& target : targets)
        target.Set(position);
}

void TweenMaterialColorMulti::Init() {
    for (MaterialTarget& target : targets)
        target.Init();
}

void TweenMaterialColorMulti::MaterialTarget::Describe(Type<MaterialTarget>& type) {
    type.Setting("mRenderer", &MaterialTarget::mRenderer)
        .Setting("materialId", &MaterialTarget::materialId)
        .Setting("propertyName", &MaterialTarget::propertyName)
        .Setting("useSharedMaterial", &MaterialTarget::useSharedMaterial)
        .Setting("color1", &MaterialTarget::color1)
        .Setting("color2", &MaterialTarget::color2)
        .Setting("curve", &MaterialTarget::curve);
}

void TweenMaterialColorMulti::Describe(Type<TweenMaterialColorMulti>& type) {
    type.Inherits<TweenBase>().Setting("targets", &TweenMaterialColorMulti::targets);
}

// A number.

float TweenMaterialValue::mValue() const {
    // The inverse of `SetValue`: with a range of 2 to 6, position 0.25 writes 3, and reading 3
    // gives 0.25 again.
    return _material ? propertyRange.InverseLerp(_material->GetFloat(propertyName)) : 0;
}

void TweenMaterialValue::SetValue(float position) {
    if (_material)
        _material->SetFloat(propertyName, propertyRange.Lerp(position));
}

void TweenMaterialValue::Init() {
    if (FindRenderer(*this, target))
        _material = target->OwnMaterial();
}

void TweenMaterialValue::Describe(Type<TweenMaterialValue>& type) {
    type.Inherits<TweenBase>()
        .Setting("target", &TweenMaterialValue::target)
        .Setting("propertyName", &TweenMaterialValue::propertyName)
        .Setting("propertyRange", &TweenMaterialValue::propertyRange);
}

} // namespace Morvana
