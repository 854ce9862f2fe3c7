#pragma once

#include "engine/render/MeshRenderer.h"
#include "morvana/media/panorama/CustomSO.h"
#include "morvana/media/panorama/Panorama360Behaviour.h"
#include "morvana/toolbox/maths/IntVectors.h"

namespace Morvana {

class App360LoaderWithSphere;

/// One sphere of a sphere panorama: an equirectangular picture inside a sphere around the camera, which masks can
/// tint and logo rectangles can mark, and which fades in once read.
class Sphere360Behaviour : public Panorama360Behaviour {
public:
    using Info360 = SphereInfo360;

    /// Into the material's "_Edge".
    float edge = 0;
    /// How many logo rectangles the material takes.
    int maxArraySize = 8;
    Engine::Shared<CustomSO> customSO;

    /// The record of the folder shown, none without `info` file; and the same as a JSON tree.
    std::optional<Info360> info;
    Engine::Json infoJSON;

    /// Remembers the loader, and hides the sphere until something is loaded.
    void Init(App360LoaderWithSphere& loader);
    void Load(std::string path, SourceType src, std::string fileExtension, std::string fileMaskExtension);
    /// A lone equirectangular picture file, without record or masks.
    void LoadPicture(std::string file) { StartLoad(PanoramaFolderPaths::OfPicture(std::move(file))); }
    void UnLoad360() override;

    int RenderQueue() const;
    void SetRenderQueue(int queue);
    Engine::MeshRenderer* Renderer() const { return rSphere.Get(); }
    /// Of the picture shown, in pixels; 0 by 0 without one.
    IntVector2 PictureSize() const;

    /// Passes the record's logo rectangles to the material; none without record.
    void UpdateTexturesInShader();
    Engine::Routine LoadPoiFromResourcePath(Info360Poi poi, Engine::Json poiNode);
    void LoadPoiFromBlueprint(const Info360Poi& poi, const Engine::Json& poiNode);

    static void Describe(Engine::Type<Sphere360Behaviour>& type);

private:
    Engine::Ref<PanoramaLoader> Loader() const override;
    void ShowAlpha(float alpha) override;
    bool ShowsWheelAtStart() const override { return true; }
    const PanoramaInfo360* KeepRecord(const PanoramaRecord* record) override;
    Engine::RoutineOf<bool> ReadPictures(std::optional<PanoramaFolderPaths> paths) override;
    Engine::Routine PlaceMarkers() override;
    /// Without record, the rectangles of the panorama shown before must go.
    void BeforeFade() override { UpdateTexturesInShader(); }

    Engine::Material* SphereMaterial() const;

    Engine::Ref<Engine::MeshRenderer> rSphere;
    Engine::Ref<App360LoaderWithSphere> mLoader;
};

/// The five arrays of vectors by which the sphere's material draws logo rectangles; slots beyond the rectangles
/// are zero, and rectangles beyond the slots are left out.
struct LogoRectangles {
    std::vector<Engine::Vector4> centers, sizes, rights, ups, forwards;
};
LogoRectangles MakeLogoRectangles(const std::vector<Info360RectsData>& rects, int slots);

} // namespace Morvana
