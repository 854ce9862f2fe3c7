#pragma once

#include "engine/render/Shader.h"
#include "morvana/media/panorama/Cube360Behaviour.h"
#include "morvana/media/panorama/PanoramaLoader.h"

namespace Morvana {

/// Shows cube panoramas: the inner cube fades in over the outer one, which still shows the previous panorama, and
/// the two then swap.
class App360Loader : public PanoramaLoader {
public:
    using MinimapFormat = PanoramaMinimapFormat;

    /// Its main colour's alpha is the fade; unlit when unset.
    Engine::Shared<Engine::Shader> cubeShader;

    Cube360Behaviour* CubeFront() const { return mCubeFront.Get(); }
    Cube360Behaviour* CubeBack() const { return mCubeBack.Get(); }

    static void Describe(Engine::Type<App360Loader>& type);

private:
    void InitViews() override;
    void EnableViews() override;
    void ShowNoPanorama() override;
    void LoadFront(const std::string& path) override;
    bool FrontIsLoading() const override { return mCubeFront && mCubeFront->IsLoading(); }
    void ClearBackAndSwap() override;

    Engine::Ref<Cube360Behaviour> mCubeFront;
    Engine::Ref<Cube360Behaviour> mCubeBack;
};

} // namespace Morvana
