#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/widgets/Slider.h"
#include "morvana/data/References.h"

namespace Morvana {

/// Pushes its rigid body in the ground plane; meant as the target of a joystick's event.
class MoveObject : public Engine::Component {
public:
    /// Adds (axis.x, 0, axis.y) × frame time × 1000 newtons for the next physics step.
    void Move(Engine::Vector2 axis);

    static void Describe(Engine::Type<MoveObject>& type);
};

/// Drifts around the place where it was enabled, following a new random point of a box every `lerpTime` seconds.
class FloatingTransform : public Engine::Component {
public:
    /// Half-extents of the box.
    Engine::Vector3 extendSize{1, 1, 1};
    /// Seconds a target is followed.
    float lerpTime = 1;

    void SetTarget();
    void UpdateFloatTransform();
    Engine::Vector3 TargetPosition() const { return targetPosition; }

    static void Describe(Engine::Type<FloatingTransform>& type);

private:
    void OnEnabled() override;
    void OnFrame() override { UpdateFloatTransform(); }
    void OnDisabled() override;

    Engine::Vector3 startPosition;
    Engine::Vector3 targetPosition;
    float currentTime = 0;
};

/// Shakes its object about the pose it had when enabled, by smooth noise on each axis of position and rotation.
class TransformNoise : public Engine::Component {
public:
    struct Noise {
        float amplitude = 0;
        float frequency = 0;

        /// From −amplitude to amplitude, moving with the game time.
        float Evaluate(float seed) const;

        static void Describe(Engine::Type<Noise>& type);
    };

    /// Local rather than world coordinates.
    bool useLocal = true;
    Noise positionX;
    Noise positionY;
    Noise positionZ;
    /// Degrees.
    Noise rotationX;
    Noise rotationY;
    Noise rotationZ;

    static void Describe(Engine::Type<TransformNoise>& type);

private:
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

    Engine::Vector3 defautPosition;
    Engine::Quaternion defaultRotation;
    /// Not a setting: the object keeps its last pose when disabled.
    bool restoreOnDisable = false;
    float seed = 0;
};

/// Turns a transform steadily about an axis.
class RotateBehaviour : public Engine::Component {
public:
    enum class Space { World, Self };

    /// Its own transform when none is given.
    Engine::Ref<Engine::Object> target;
    Engine::Vector3 axis{0, 1, 0};
    Space space = Space::World;
    /// Degrees per second.
    FloatReference speed;
    BooleanReference invertSpeed;

    float Speed() const { return speed.Value(); }
    void SetSpeed(float value) { speed.Set(value); }
    bool InvertSpeed() const { return invertSpeed.Value(); }
    void SetInvertSpeed(bool value) { invertSpeed.Set(value); }

    static void Describe(Engine::Type<RotateBehaviour>& type);

private:
    void OnEnabled() override;
    void OnFrame() override;
};

/// Scrolls a texture of its renderer's material, on a copy of its own unless asked to move the shared one.
class MoveUV : public Engine::Component {
public:
    /// Offset units per second.
    Engine::Vector2 speed{1, 1};
    std::string uvPropertyName = "_MainTex";
    /// Starts at a random offset within `speed` of the material's.
    bool randomStart = false;
    /// Index in the renderer's materials.
    int materialId = 0;
    /// Moves the material itself, and so every object that uses it.
    bool useSharedMaterial = false;
    /// Forgets the material when disabled, so the next enable takes a new copy.
    bool clearCacheOnDisable = false;

    /// The cached material, else the one at `materialId` (or a copy put in its place); none when there is none.
    Engine::Shared<Engine::Material> CurrentMaterial();
    const std::string& MaterialProperty() const { return uvPropertyName; }
    float SpeedX() const { return speed.x; }
    void SetSpeedX(float value) { speed.x = value; }
    float SpeedY() const { return speed.y; }
    void SetSpeedY(float value) { speed.y = value; }
    void SetMoveUVEnabled(bool value) { SetEnabled(value); }
    /// The choices that an editor could offer: there are none to offer.
    static std::vector<std::string> PropertyNameList() { return {}; }

    Engine::Vector2 CurrentOffset() const { return current_uv; }

    static void Describe(Engine::Type<MoveUV>& type);

private:
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

    Engine::Ref<Engine::MeshRenderer> _renderer;
    Engine::Vector2 _uv;
    Engine::Vector2 current_uv;
    Engine::Shared<Engine::Material> cachedMaterial;
};

/// Ties particle systems to its object's activity: they play, with their children, while it is enabled.
class ParticlesHelper : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::ParticleSystem>> particlesList;

    static void Describe(Engine::Type<ParticlesHelper>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Writes a value, driven for instance by an animation, into a slider and a scrollbar every frame.
class ForwardFloatValue : public Engine::Component {
public:
    float currentValue = 0;
    Engine::Ref<Engine::Slider> targetSlider;
    Engine::Ref<Engine::Scrollbar> targetScrollbar;

    static void Describe(Engine::Type<ForwardFloatValue>& type);

private:
    void OnFrame() override;
};

} // namespace Morvana
