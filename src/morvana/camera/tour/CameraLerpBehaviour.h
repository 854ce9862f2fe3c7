#pragma once

#include "engine/render/Camera.h"
#include "morvana/glue/Actions.h"

namespace Morvana {

/// Marks one of the scene's switchable cameras.
class CameraItem : public Engine::Component {
public:
    /// The one that is showing: of several, that which was enabled first.
    static CameraItem* CurrentActive();

    Engine::Camera& GetCamera() const { return *Engine::Ref(Get<Engine::Camera>()); }

    static void Describe(Engine::Type<CameraItem>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Flies the view from the camera that is showing to another, through a camera of its own. It then shows the first
/// one again, and leaves any switch to its actions.
class CameraLerpBehaviour : public Engine::Component {
public:
    Engine::Ref<CameraItem> cameraTarget;
    float lerpTime = 1;
    Engine::Ref<Engine::Camera> lerpCamera; ///< Its object is inactive but during a move.
    Engine::LayerMask cameraMask;
    std::vector<ActionsObject> actionsWhenDone;

    void DoLerp() { Start(Lerp()); }
    Engine::Routine Lerp();

    static void Describe(Engine::Type<CameraLerpBehaviour>& type);

private:
    Engine::Routine FlyFrom(Engine::Ref<Engine::Camera> source);
};

} // namespace Morvana
