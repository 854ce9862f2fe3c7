#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/widgets/Toggle.h"
#include "morvana/media/panorama/PanoramaLoader.h"
#include "morvana/media/panorama/Sphere360Behaviour.h"

namespace Morvana {

/// Shows sphere panoramas in two authored spheres: the inner one fades in over the outer one, which still shows the
/// previous panorama, and the two then swap. Points of interest can also be the viewer's own overlay labels.
class App360LoaderWithSphere : public PanoramaLoader {
public:
    Engine::Ref<Sphere360Behaviour> sphereFront;
    Engine::Ref<Sphere360Behaviour> sphereBack;
    int frontRenderQueue = 3001;
    int backRenderQueue = 3000;
    /// ".png", ".jpg" or ".tga".
    std::string fileExtension = ".jpg";
    std::string fileMaskExtension = ".png";
    std::vector<Engine::Ref<Engine::Label>> otherTitleLabel;
    bool usePoi3D = false;
    Engine::Prototype<> PoiOverlay3DBlueprint;
    Engine::Prototype<> PoiOverlay360Blueprint;
    Engine::Ref<Engine::Object> PoiOverlayParent;
    Engine::Ref<Engine::Object> PoiParent;
    Engine::Ref<Engine::ToggleGroup> PoiToggleGroup;

    bool UseCache() const { return useCache; }
    Engine::CanvasGroup* LoadingWheel() const { return loadingWheel.Get(); }
    float LoadingWheelFadeTime() const { return loadingWheelFadeTime; }
    float CubeScale() const { return cubeScale; }
    Engine::Object* Canvas360() const { return canvas360.Get(); }
    bool PoiState() const { return poiState; }
    bool Poi3D() const { return usePoi3D; }
    MinimapFormat MinimapFormatValue() const { return minimapFormat; }

    void ChangeStateLoadingWheel(bool state) { ActivateLoadingWheel(state); }

    static void Describe(Engine::Type<App360LoaderWithSphere>& type);

private:
    void InitViews() override;
    void EnableViews() override;
    void ShowNoPanorama() override;
    void LoadFront(const std::string& path) override;
    bool ShowsPictures() const override { return true; }
    void LoadFrontPicture(const std::string& file) override;
    bool FrontIsLoading() const override { return sphereFront && sphereFront->IsLoading(); }
    void ClearBackAndSwap() override;
    void ShowTitleElsewhere(const std::string& title) override;
    void PlaceSpheres();
};

} // namespace Morvana
