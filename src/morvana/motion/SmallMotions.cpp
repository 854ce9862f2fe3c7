/*
 * Small components that move, shake, turn or scroll one object, plus two that drive particle
 * systems and UI widgets. The drift, the shake and the texture scroll share one pattern: enabling
 * records a starting value, each frame works from it, and disabling can put it back. That makes
 * the enable step a precondition of the frame step. Components that depend on optional references
 * test them before use, so an unset one is skipped or replaced by a default.
 */
#include "morvana/motion/SmallMotions.h"

#include "engine/base/Random.h"
#include "engine/base/maths/Noise.h"
#include "engine/physics/RigidBody.h"

#include <cmath>

using namespace Engine;

namespace Morvana {

// A push.

void MoveObject::Move(Vector2 axis) {
    // The input's y becomes z, so nothing is pushed upwards. An axis of (1, 0) in a frame of 0.02
    // s adds a force of (20, 0, 0).
    if (RigidBody* body = Get<RigidBody>())
        body->AddForce(Vector3{axis.x, 0, axis.y} * Time::Delta() * 1000);
}

void MoveObject::Describe(Type<MoveObject>& type) {
    type.Operation("Move", &MoveObject::Move).Requires<RigidBody>();
}

// A drift.

void FloatingTransform::OnEnabled() {
    // Must come before SetTarget, which picks its point around startPosition.
    startPosition = GetObject().Position();
    SetTarget();
}

void FloatingTransform::SetTarget() {
    // Restarting the clock here gives the new target its full time, also when SetTarget is called
    // from outside between two frames.
    currentTime = 0;
    // Measured from startPosition and not from the present place, so successive targets cannot
    // wander off. With an extendSize of (2, 1, 1), a random point (0.5, 0, 0) gives a target one
    // unit along x from the start.
    targetPosition = startPosition + Random::Shared().InsideUnitSphere() * extendSize;
}

void FloatingTransform::UpdateFloatTransform() {
    // Tested before the time is added, and strictly: with a lerpTime of 1 and frames of 0.25 s, a
    // target is followed for five calls (0 to 1) and replaced on the sixth, at 1.25.
    if (currentTime > lerpTime)
        SetTarget();
    // About the world's origin: the direction turns by a tenth of the angle, the length moves by a tenth.
    GetObject().SetPosition(Slerp(GetObject().Position(), targetPosition, 0.1f));
    currentTime += Time::Delta();
}

void FloatingTransform::OnDisabled() {
    // Without this the next enable would record the drifted place as its start, and the object
    // would creep away a little with each cycle.
    GetObject().SetPosition(startPosition);
}

void FloatingTransform::Describe(Type<FloatingTransform>& type) {
    type.Setting("extendSize", &FloatingTransform::extendSize)
        .Setting("lerpTime", &FloatingTransform::lerpTime)
        .Operation("SetTarget", &FloatingTransform::SetTarget)
        .Operation("UpdateFloatTransform", &FloatingTransform::UpdateFloatTransform);
}

// A shake.

float TransformNoise::Noise::Evaluate(float seed) const {
    // Stretches noise of 0 to 1 over −1 to 1 before scaling: a sample of 0.75 with an amplitude of
    // 3 gives 1.5. All six channels pass the same seed, so channels of equal frequency move in
    // step; different frequencies set them apart. A frequency of 0 gives a fixed offset, not none;
    // only an amplitude of 0 switches a channel off.
    return amplitude * (2 * PerlinNoise(seed, float(Time::Now()) * frequency) - 1);
}

void TransformNoise::OnEnabled() {
    // A new seed at each enable, so that objects with the same settings do not shake alike.
    seed = Random::Shared().Range(0, 1);
    const Object& object = GetObject();
    // Read in the space that OnFrame writes in. useLocal has to keep its value while the component
    // is enabled, or a local pose would be applied as a world one.
    defautPosition = useLocal ? object.LocalPosition() : object.Position();
    defaultRotation = useLocal ? object.LocalRotation() : object.Rotation();
}

void TransformNoise::OnFrame() {
    // Built from the saved pose, not the current one, so the offsets of successive frames do not
    // add up.
    const Vector3 position =
        defautPosition + Vector3{positionX.Evaluate(seed), positionY.Evaluate(seed), positionZ.Evaluate(seed)};
    // Multiplied on the right, so the shake turns about the axes of the resting pose.
    const Quaternion rotation = defaultRotation * Quaternion::Euler(rotationX.Evaluate(seed), rotationY.Evaluate(seed),
                                                                    rotationZ.Evaluate(seed));
    Object& object = GetObject();
    if (useLocal) {
        object.SetLocalPosition(position);
        object.SetLocalRotation(rotation);
    } else {
        object.SetPosition(position);
        object.SetRotation(rotation);
    }
}

void TransformNoise::OnDisabled() {
    if (!restoreOnDisable)
        return;
    Object& object = GetObject();
    if (useLocal) {
        object.SetLocalPosition(defautPosition);
        object.SetLocalRotation(defaultRotation);
    } else {
        object.SetPosition(defautPosition);
        object.SetRotation(defaultRotation);
    }
}

void TransformNoise::Noise::Describe(Type<Noise>& type) {
    type.Setting("amplitude", &Noise::amplitude).Setting("frequency", &Noise::frequency);
}

void TransformNoise::Describe(Type<TransformNoise>& type) {
    type.Setting("useLocal", &TransformNoise::useLocal)
        .Setting("positionX", &TransformNoise::positionX)
        .Setting("positionY", &TransformNoise::positionY)
        .Setting("positionZ", &TransformNoise::positionZ)
        .Setting("rotationX", &TransformNoise::rotationX)
        .Setting("rotationY", &TransformNoise::rotationY)
        .Setting("rotationZ", &TransformNoise::rotationZ);
}

// A steady turn.

void RotateBehaviour::OnEnabled() {
    // A reference that asks for a variable but has none falls back to its own constant. OnFrame
    // reads both references without such a test, so it relies on this having run.
    if (!speed.UseConstant && !speed.Variable) {
        Log::Warning("[{}] Warning, speed.Variable is null, changing to constant", GetObject().Name());
        speed.UseConstant = true;
    }
    if (!invertSpeed.UseConstant && !invertSpeed.Variable) {
        Log::Warning("[{}] Warning, invertSpeed.Variable is null, changing to constant", GetObject().Name());
        invertSpeed.UseConstant = true;
    }
    // Stays set afterwards, so later enables keep the same target.
    if (!target)
        target = &GetObject();
}

void RotateBehaviour::OnFrame() {
    if (!target)
        return;
    // Scaled by frame time: 90 degrees per second over 0.02 s turns 1.8 degrees, or −1.8 when
    // inverted.
    const float degrees = (invertSpeed.Value() ? -speed.Value() : speed.Value()) * Time::Delta();
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // The side of the product chooses the space: on the left the turn is about the world's axis,
    // on the right about the object's own, already turned axis.
    if (space == Space::World)
        target->SetRotation(turn * target->Rotation());
    else
        target->SetLocalRotation(target->LocalRotation() * turn);
}

void RotateBehaviour::Describe(Type<RotateBehaviour>& type) {
    type.Setting("target", &RotateBehaviour::target)
        .Setting("axis", &RotateBehaviour::axis)
        .Setting("space", &RotateBehaviour::space)
        .Setting("speed", &RotateBehaviour::speed)
        .Setting("invertSpeed", &RotateBehaviour::invertSpeed)
        .Property("Speed", &RotateBehaviour::Speed, &RotateBehaviour::SetSpeed)
        .Property("InvertSpeed", &RotateBehaviour::InvertSpeed, &RotateBehaviour::SetInvertSpeed);
}

// A scrolling texture.

Shared<Material> MoveUV::CurrentMaterial() {
    // The cache comes first so that the copy below is made once and not on every frame. While it
    // is filled, changes to materialId or useSharedMaterial have no effect.
    if (cachedMaterial || !_renderer)
        return cachedMaterial;
    // A reference, because the copy has to replace the entry in the renderer's own list to be
    // drawn.
    std::vector<Shared<Material>>& materials = _renderer->materials;
    if (materialId < 0 || std::size_t(materialId) >= materials.size() || !materials[std::size_t(materialId)])
        return nullptr;
    Shared<Material>& slot = materials[std::size_t(materialId)];
    // Other renderers that use the original material keep their offset, as only this slot is
    // pointed at the copy.
    if (!useSharedMaterial) {
        Shared<Material> copy = slot->Copy();
        copy->SetName(slot->Name() + " (MoveUV Copy)");
        slot = std::move(copy);
    }
    return cachedMaterial = slot;
}

void MoveUV::OnEnabled() {
    _renderer = Get<MeshRenderer>();
    if (!_renderer) {
        Log::Error("No renderer found on SceneObject : {}", GetObject().Name());
        // If this leads to OnDisabled, its first test returns at once, since there is no renderer
        // or no cached material to put back.
        SetEnabled(false);
        return;
    }
    const Shared<Material> material = CurrentMaterial();
    if (!material) {
        Log::Error("{}: the renderer has no material at index {}", Address(), materialId);
        SetEnabled(false);
        return;
    }
    // Kept untouched while scrolling, as OnDisabled writes it back.
    _uv = material->GetTextureOffset(uvPropertyName);
    // The random shift is scaled by speed on each axis: a speed of (2, 0.5) shifts by up to 2 in x
    // and 0.5 in y, and an axis that does not scroll is not shifted.
    current_uv = _uv + (randomStart ? speed * Random::Shared().InsideUnitCircle() : Vector2{});
}

void MoveUV::OnFrame() {
    const Shared<Material> material = CurrentMaterial();
    if (!material)
        return;
    current_uv += speed * Time::Delta();
    // Keeps only the fraction, so the offset stays small and precise however long it runs; a
    // repeating texture looks the same after whole units. Rounding down also handles negative
    // speeds: 1.25 becomes 0.25, and −0.25 becomes 0.75.
    current_uv = {current_uv.x - std::floor(current_uv.x), current_uv.y - std::floor(current_uv.y)};
    material->SetTextureOffset(uvPropertyName, current_uv);
}

void MoveUV::OnDisabled() {
    if (!_renderer || !cachedMaterial)
        return;
    // Has to precede the release of the cache. It matters most for a shared material, which would
    // otherwise keep the scrolled offset for everything that uses it.
    cachedMaterial->SetTextureOffset(uvPropertyName, _uv);
    if (clearCacheOnDisable)
        cachedMaterial = {};
}

void MoveUV::Describe(Type<MoveUV>& type) {
    type.Setting("speed", &MoveUV::speed)
        .Setting("uvPropertyName", &MoveUV::uvPropertyName)
        .Setting("randomStart", &MoveUV::randomStart)
        .Setting("materialId", &MoveUV::materialId)
        .Setting("useSharedMaterial", &MoveUV::useSharedMaterial)
        .Setting("clearCacheOnDisable", &MoveUV::clearCacheOnDisable)
        .Property("CurrentMaterial", &MoveUV::CurrentMaterial)
        .Property("MaterialProperty", &MoveUV::MaterialProperty)
        .Property("SpeedX", &MoveUV::SpeedX, &MoveUV::SetSpeedX)
        .Property("SpeedY", &MoveUV::SpeedY, &MoveUV::SetSpeedY)
        .Operation("SetMoveUVEnabled", &MoveUV::SetMoveUVEnabled)
        .Requires<MeshRenderer>();
}

// Particles.

void ParticlesHelper::OnEnabled() {
    // Empty entries are skipped, so one unset system does not keep the rest from playing.
    for (const Ref<ParticleSystem>& system : particlesList) {
        if (system)
            system->Play(true);
    }
}

void ParticlesHelper::OnDisabled() {
    for (const Ref<ParticleSystem>& system : particlesList) {
        if (system)
            system->Stop(true);
    }
}

void ParticlesHelper::Describe(Type<ParticlesHelper>& type) {
    type.Setting("particlesList", &ParticlesHelper::particlesList);
}

// A forwarded value.

void ForwardFloatValue::OnFrame() {
    // Written on every frame, so a position the user drags the widget to lasts only until the next
    // one. Either target may be left unset.
    if (targetSlider)
        targetSlider->SetValue(currentValue);
    if (targetScrollbar)
        targetScrollbar->SetValue(currentValue);
}

void ForwardFloatValue::Describe(Type<ForwardFloatValue>& type) {
    type.Setting("currentValue", &ForwardFloatValue::currentValue)
        .Setting("targetSlider", &ForwardFloatValue::targetSlider)
        .Setting("targetScrollbar", &ForwardFloatValue::targetScrollbar);
}

} // namespace Morvana
