#pragma once

#include "engine/device/Device.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "morvana/media/panorama/Info360.h"

namespace Morvana {

class App360Loader;

/// One cube of a cube panorama: six pictures on the inner faces of a cube around the camera, which fades in once
/// they are read.
class Cube360Behaviour : public Engine::Component {
public:
    using Info360 = PanoramaInfo360;
    using SourceType = PanoramaSourceType;

    Engine::Ref<Engine::MeshRenderer> rFront, rBack, rTop, rBottom, rLeft, rRight;
    /// Seconds.
    float fadeTime = 0.5f;
    /// The record of the folder shown; none without `info` file.
    std::optional<Info360> info;

    /// Remembers the loader and makes the six faces.
    void Init(App360Loader& loader);
    void Load(std::string path, SourceType src, std::string fileExtension);
    void StopLoading();
    void UnLoad360();

    float Alpha() const { return mAlpha; }
    void SetAlpha(float alpha);
    bool IsLoading() const { return bool(mLoad); }

    static float GetPlaterformYawOffset() { return 0; }
    static float GetIosPlaterformYawOffset(Engine::Orientation orientation);
    static float GetAndroidPlaterformYawOffset(Engine::Orientation orientation);

    static void Describe(Engine::Type<Cube360Behaviour>& type);

private:
    void OnDisabled() override;

    Engine::Routine LoadRoutine(std::string path, SourceType src, std::string fileExtension);
    std::array<Engine::MeshRenderer*, 6> Faces() const;

    Engine::Ref<App360Loader> mLoader;
    Engine::RoutineHandle mLoad;
    float mAlpha = 0;
};

} // namespace Morvana
