#pragma once

#include "engine/render/Camera.h"
#include "morvana/render/Targets.h"

namespace Morvana {

/// Names the camera that draws highlighted objects, and makes it a copy of the one beside it at the first frame.
class HighLightSystemCamera : public Engine::Component {
public:
    /// Highlights are drawn on its lowest layer.
    Engine::LayerMask objectMask;
    Engine::Ref<Engine::Camera> mCamera;

    static void Describe(Engine::Type<HighLightSystemCamera>& type);

private:
    void OnFirstFrame() override;
};

/// Draws the meshes under it once more each frame, with its own material, for the highlight camera alone.
class HighLightSystemObject : public Engine::Component {
public:
    Engine::Shared<Engine::Material> mat;

    /// The enabled ones.
    static const std::vector<Engine::Ref<HighLightSystemObject>>& ObjectsList();

    /// Collects the renderers now.
    void Init();

    static void Describe(Engine::Type<HighLightSystemObject>& type);

private:
    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDisabled() override;

    bool mIsInit = false;
    int mRestoreLayer = 0;
    Engine::Ref<HighLightSystemCamera> mHighLightCamera;
    std::vector<Engine::Ref<Engine::MeshRenderer>> mRenderers;
};

} // namespace Morvana
