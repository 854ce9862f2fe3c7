#pragma once

#include "engine/input/TouchLayer.h"

namespace Morvana {

/// Gives a pointer to the nearest collider under it, as its object's camera sees the scene.
class SceneTouchLayer : public Engine::TouchLayer {
public:
    Engine::LayerMask mask = Engine::LayerMask::Everything();

    Answer Hit(const Engine::Pointer& pointer, Engine::PointerHit& hit) override;
    std::optional<Engine::Ray> ScreenRay(Engine::Vector2 position) const override;

    static void Describe(Engine::Type<SceneTouchLayer>& type);
};

/// Claims the pointers that lie over the UI, so that the layers behind it do not get them.
class uiCameraLayer : public Engine::TouchLayer {
public:
    bool forceLayerAtTop = true;

    Answer Hit(const Engine::Pointer& pointer, Engine::PointerHit& hit) override;

    static void Describe(Engine::Type<uiCameraLayer>& type);

private:
    void OnCreated() override;
    Engine::Routine RegisterAtEndOfFrame();
};

/// Lists its camera's touch layers, behind all others, only while it is enabled.
class RegisterCameraTouchLayer : public Engine::Component {
public:
    static void Describe(Engine::Type<RegisterCameraTouchLayer>& type);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<Engine::Ref<Engine::TouchLayer>> mCamLayers;
};

/// Moves the touch layers on and below its object to given places in the list, shortly after it is first enabled.
class MorvanaChangeLayerOrder : public Engine::Component {
public:
    int frameDelay = 1;
    int defaultStandardOrder = 2;
    int defaultFullscreenOrder = -1;
    bool forceOnEnable = false; ///< After every enabling.

    static void Describe(Engine::Type<MorvanaChangeLayerOrder>& type);

private:
    void OnEnabled() override;
    Engine::Routine ChangeOrder();

    bool mIsInit = false;
};

} // namespace Morvana
