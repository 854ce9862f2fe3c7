#pragma once

#include "engine/render/Camera.h"
#include "morvana/toolbox/maths/Ranges.h"

namespace Morvana {

// Three ways of choosing the engine's shadow distance. It is a global setting: the last writer wins.

/// A constant distance, or one that steps with the height of its object.
class SetShadowDistance : public Engine::Component {
public:
    enum class ProcessType { Constant = 0, StepHeight = 1 };

    struct ShadowDistanceStep {
        /// A height.
        float stepDistance = 0;
        float shadowDistance = 0;

        static void Describe(Engine::Type<ShadowDistanceStep>& type);
    };

    ProcessType processType = ProcessType::Constant;
    float defaultDistance = 0;
    std::vector<ShadowDistanceStep> stepList;
    /// Seconds of game time between two looks at the height.
    float updatePeriod = 0.25f;

    /// The object's world height.
    float CurrentDistance() const;
    void SetShadow();
    /// Only when it differs.
    static void ShadowDistance(float d);

    static void Describe(Engine::Type<SetShadowDistance>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    bool mSorted = false;
    /// What the distance was when the component was enabled, and becomes again when it is disabled.
    float oldDistance = 0;
    Engine::RoutineHandle mTimer;
};

struct ShadowCamDistanceItemQuality {
    /// A quality level.
    int quality = 0;
    float distance = 0;

    void Apply() const;

    static void Describe(Engine::Type<ShadowCamDistanceItemQuality>& type);
};

/// A distance per viewing camera and quality level, looked at a few times a second of real time.
class ShadowCamDistance : public Engine::Component {
public:
    struct ShadowCamDistanceItem {
        /// Empty: when no camera sees the object.
        Engine::Ref<Engine::Camera> m_Camera;
        std::vector<ShadowCamDistanceItemQuality> quality;

        static void Describe(Engine::Type<ShadowCamDistanceItem>& type);
    };

    std::vector<ShadowCamDistanceItem> cameraSettings;
    std::vector<ShadowCamDistanceItemQuality> defaultSettings;
    /// Looks per second.
    float updateFrequency = 10;

    /// The first enabled camera that sees the object's layer, kept while it still does.
    Engine::Camera* TargetCamera();
    void Process();

    static void Describe(Engine::Type<ShadowCamDistance>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    Engine::Routine Polling();

    Engine::RoutineHandle mPolling;
    Engine::Ref<Engine::Camera> cachedCamera;
};

/// A distance that follows how far the viewing camera is from a rectangle of the scene.
class TargetShadowDistance : public Engine::Component {
public:
    Engine::Ref<Engine::Object> targetTransform;
    /// Half-extents along the target's local x and z axes.
    Engine::Vector2 planeSize;
    RangeFloat distanceRange{5, 100};
    RangeFloat shadowRange{20, 150};

    /// The first enabled camera that sees the target's layer, kept while it still does.
    Engine::Camera* TargetCamera();
    /// From the camera to the nearest point of the rectangle.
    float DistanceToTarget(const Engine::Camera& camera) const;

    static void Describe(Engine::Type<TargetShadowDistance>& type);

private:
    void OnFrame() override;

    Engine::Ref<Engine::Camera> cachedCamera;
};

/// The camera kept in `cached` while it is active and sees the layer; else the first enabled one that does.
Engine::Camera* ViewingCamera(Engine::Ref<Engine::Camera>& cached, int layer);

} // namespace Morvana
