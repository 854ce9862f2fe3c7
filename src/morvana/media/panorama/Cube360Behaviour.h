#pragma once

#include "engine/device/Device.h"
#include "engine/render/MeshRenderer.h"
#include "morvana/media/panorama/Panorama360Behaviour.h"

namespace Morvana {

class App360Loader;

/// One cube of a cube panorama: six pictures on the inner faces of a cube around the camera, which fades in once
/// they are read.
class Cube360Behaviour : public Panorama360Behaviour {
public:
    using Info360 = PanoramaInfo360;

    Engine::Ref<Engine::MeshRenderer> rFront, rBack, rTop, rBottom, rLeft, rRight;
    /// The record of the folder shown; none without `info` file.
    std::optional<Info360> info;

    /// Remembers the loader and makes the six faces.
    void Init(App360Loader& loader);
    void Load(std::string path, SourceType src, std::string fileExtension);
    void UnLoad360() override;

    static float GetIosPlaterformYawOffset(Engine::Orientation orientation);
    static float GetAndroidPlaterformYawOffset(Engine::Orientation orientation);

    static void Describe(Engine::Type<Cube360Behaviour>& type);

private:
    Engine::Ref<PanoramaLoader> Loader() const override;
    void ShowAlpha(float alpha) override;
    bool ShowsWheelAtStart() const override { return false; }
    const PanoramaInfo360* KeepRecord(const PanoramaRecord* record) override;
    Engine::RoutineOf<bool> ReadPictures(std::optional<PanoramaFolderPaths> paths) override;
    Engine::Routine PlaceMarkers() override;

    std::array<Engine::MeshRenderer*, 6> Faces() const;

    Engine::Ref<App360Loader> mLoader;
};

} // namespace Morvana
