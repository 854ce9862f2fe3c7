#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Toggle.h"
#include "morvana/camera/modes/CameraLookBehaviour.h"
#include "morvana/data/EnumVariable.h"
#include "morvana/data/Variables.h"
#include "morvana/media/panorama/Info360.h"
#include "morvana/plugins/MorvanaStreamingAssetsMap.h"
#include "morvana/ui/toggles/EnumToggleSwitcherMenu.h"

#include <deque>
#include <functional>
#include <memory>

namespace Morvana {

class CameraZoomBehaviour;
class GyroscopeTouchBehaviour;

/// A record as a viewer keeps it: typed, and as the JSON tree it was read from, whose language-keyed links the typed
/// record cannot hold.
struct PanoramaRecord {
    SphereInfo360 record;
    Engine::Json tree;
};

/// What the cube and the sphere loaders share: the panorama's name and variant, the caches of pictures and records,
/// the record applied to the cameras and the UI, the wait indicator and the markers. A loader shows a panorama in
/// its front view while the back one still shows the previous, then swaps them.
class PanoramaLoader : public Engine::Component {
public:
    using SourceType = PanoramaSourceType;
    using MinimapFormat = PanoramaMinimapFormat;

    SourceType source = SourceType::ResourcesFolder;
    bool useCache = true;
    /// In panoramas: each cache holds six entries for each.
    int cacheSize = 3;
    bool resetCameraOrientation = true;
    bool applyInfoSettings = true;
    Engine::Ref<Engine::CanvasGroup> loadingWheel;
    /// Seconds.
    float loadingWheelFadeTime = 0.2f;
    Engine::Ref<Engine::Toggle> gyroBtn;
    float cubeScale = 1;
    Engine::Shared<StringVariable> stringVariable;
    Engine::Shared<EnumVariable> variantEnum;
    Engine::Shared<StringVariable> currentVariantVariable;
    Engine::Ref<EnumToggleSwitcherMenu> variantSwitcher;
    bool poiState = false;
    Engine::Ref<Engine::Object> canvas360;
    Engine::Ref<CameraLookBehaviour> cameraLook;
    Engine::Ref<Engine::Object> titleGo;
    Engine::Ref<Engine::Label> titleLabel;
    Engine::Ref<Engine::UiRect> minimapParent;
    Engine::Ref<Engine::Image> minimapImage;
    Engine::Ref<Engine::Label> minimapLayer;
    MinimapFormat minimapFormat = MinimapFormat::PNG;

    const std::string& Current360() const { return mNames.current360; }
    /// Shows a panorama by name.
    void SetCurrent360(std::string name);
    const std::string& Current360Variant() const { return mNames.current360Variant; }
    void SetCurrent360Variant(std::string variant);
    const std::string& Current360Key() const { return mNames.current360Key; }
    void SetCurrent360Key(std::string key) { mNames.current360Key = std::move(key); }

    /// Shows a folder; an empty path shows no panorama.
    void Load(std::string path);
    /// For developers and scripts: shows one equirectangular picture file of the device's pictures folder, such as a
    /// 360 capture, without record. Files elsewhere are refused, so that no content can make a viewer read them.
    void ShowPicture(std::string file);
    bool IsLoading() const { return bool(mLoad); }

    void Parse360Path(std::string_view name) { mNames.Parse360Path(name); }
    std::string Current360RawPath() { return mNames.Current360RawPath(currentVariantVariable.Get()); }
    std::vector<std::string> AllVariant() const { return mNames.AllVariant(); }
    static PanoramaFolderTable GetFolderData(std::string_view name) { return Morvana::GetFolderData(name); }

    /// Restores the cameras' authored settings, then applies a record to them and to the UI. None for a folder
    /// without record.
    void ApplyInfoSettings(const PanoramaInfo360* record);

    Engine::Shared<Engine::Texture> GetCached(std::string_view path) const;
    void AddCached(std::string path, Engine::Shared<Engine::Texture> texture);
    bool hasCached(std::string_view path) const { return bool(GetCached(path)); }
    std::shared_ptr<PanoramaRecord> GetCachedData(std::string_view infoPath) const;
    void AddCachedData(std::string infoPath, std::shared_ptr<PanoramaRecord> record);
    bool hasCachedData(std::string_view infoPath) const { return bool(GetCachedData(infoPath)); }

    /// The record last read, or taken from the cache.
    const std::shared_ptr<PanoramaRecord>& Info() const { return mInfo; }
    /// The markers shown now.
    const std::vector<Engine::Ref<Engine::Object>>& DisplayedPoi() const { return mDisplayedPoi; }

    static void Describe(Engine::Type<PanoramaLoader>& type);

    // For the views: the steps of a load that the cube and the sphere share.

    /// Reads the record of a folder, from the cache or from the folder, then its minimap; none when there is none or
    /// it is broken.
    Engine::RoutineOf<std::shared_ptr<PanoramaRecord>> ReadRecord(PanoramaFolderPaths paths);

    struct Picture {
        Engine::Shared<Engine::Texture> texture;
        bool wheelShown = false;
    };

    /// Reads a picture, from the cache or from its source; `wheelShown` says whether the wait indicator is up, and
    /// the result whether it is now, as it goes up when the picture has to be read. A picture that is broken, or
    /// `required` and missing, is logged. A `localFile` is read from the device whatever the source.
    Engine::RoutineOf<Picture> ReadPicture(std::string path, Engine::TextureFilter filter, float mipBias, bool required,
                                           bool wheelShown, bool localFile = false);
    void ActivateLoadingWheel(bool active);
    /// Faces yaw 0 and pitch `defaultAngle`, and makes that the look's start, when the camera is reset at each load.
    void ResetCamera(float defaultAngle);
    void ShowLoadingWheel();
    void HideLoadingWheel();
    void ClearMarkers();
    void AddMarker(Engine::Object& marker) { mDisplayedPoi.emplace_back(&marker); }
    /// Places a marker from a template of the built-in resources; none when the template is missing.
    Engine::Object* PlaceMarker(const PanoramaInfo360::Poi& poi, const std::string& link);
    /// What a tap on a marker does.
    void RunPoiAction(Info360Poi::LinkType type, const std::string& link);
    /// Logs why a folder cannot be read, and gives nothing.
    std::optional<PanoramaFolderPaths> FolderPaths(const std::string& path, std::string_view imageExtension,
                                                   std::string_view maskExtension);

protected:
    void Init();
    void OnEnabled() override;
    void OnDisabled() override;

    // The two views.
    virtual void InitViews() = 0;
    virtual void EnableViews() = 0;
    virtual void ShowNoPanorama() = 0;
    virtual void LoadFront(const std::string& path) = 0;
    /// Whether the view shows a lone equirectangular picture file, which a cube of six faces does not.
    virtual bool ShowsPictures() const { return false; }
    virtual void LoadFrontPicture(const std::string& /*file*/) {}
    virtual bool FrontIsLoading() const = 0;
    virtual void ClearBackAndSwap() = 0;
    /// More labels that show the title; none by default.
    virtual void ShowTitleElsewhere(const std::string& /*title*/) {}

private:
    void StartLoader(std::string shown, std::function<void()> loadFront);
    Engine::Routine LoaderRoutine(std::string shown, std::function<void()> loadFront);
    Engine::RoutineOf<std::shared_ptr<PanoramaRecord>> ReadRecordFile(PanoramaFolderPaths paths);
    /// None when the source keeps no minimaps; an empty one when it could not be read.
    Engine::RoutineOf<std::optional<Engine::Shared<Engine::Sprite>>> ReadMinimap(PanoramaFolderPaths paths);
    /// The folder of the current name and variant; logs a name that the data folder's index does not hold, which
    /// would otherwise show an empty viewer.
    std::string CurrentFolder();
    void OnNameChanged(AMorvanaData& variable);
    void OnVariantChanged(AMorvanaData& variable);
    void ApplyVariantChoice();
    void ApplyToCameras(const PanoramaInfo360& record);
    void ApplyTitleAndMinimap(const PanoramaInfo360& record);

    template <class T>
    T* FirstInChildren() const;

    PanoramaNames mNames;
    bool mIsInit = false;
    std::deque<std::pair<std::string, Engine::Shared<Engine::Texture>>> mCachedTexture;
    std::deque<std::pair<std::string, std::shared_ptr<PanoramaRecord>>> mCachedData;
    std::shared_ptr<PanoramaRecord> mInfo;
    std::vector<Engine::Ref<Engine::Object>> mDisplayedPoi;
    std::vector<std::string> mDefaultEnum;
    std::optional<Engine::Json> mGyroSnapshot, mLookSnapshot, mZoomSnapshot;
    bool mGyroBtnActive = false;
    bool mGyroBtnOn = false;
    Engine::RoutineHandle mLoad;
};

} // namespace Morvana
