/*
 * Loads panoramas for a viewer whose drawing is left to virtual methods. A new name or variant is
 * stored in `mNames`, turned into a folder by CurrentFolder and handed to Load, which starts
 * LoaderRoutine; that calls LoadFront, waits while FrontIsLoading holds, then calls
 * ClearBackAndSwap. ReadRecord and ReadPicture supply the content through two caches keyed by
 * path. Init has to take its snapshots before a record changes the cameras, so Load and
 * ShowPicture call it first. A tap on a marker can set a new name and so start the next load.
 */
#include "morvana/media/panorama/PanoramaLoader.h"

#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/base/ScopeGuard.h"
#include "engine/base/text/Text.h"
#include "engine/device/Device.h"
#include "engine/locale/Localization.h"
#include "engine/net/WebRequest.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureRequest.h"
#include "engine/scene/Template.h"
#include "engine/ui/widgets/Button.h"
#include "morvana/building/labels/PointOfInterestOverlay2.h"
#include "morvana/camera/modes/CameraLookBehaviour.h"
#include "morvana/camera/modes/CameraZoomBehaviour.h"
#include "morvana/media/internal/panorama/LookSettings.h"
#include "morvana/media/panorama/GyroscopeTouchBehaviour.h"
#include "morvana/plugins/document/VornDocumentBehaviour.h"
#include "morvana/plugins/link/MorvanaWebLinkPlugin.h"
#include "morvana/ui/toggles/EnumToggleSwitcherMenu.h"
#include "morvana/ui/tween/UiAlphaFade.h"

using namespace Engine;

namespace Morvana {
namespace {

// A linear search that gives an empty value on a miss. Both caches hold shared pointers, so their
// callers read null as "not cached". A hit does not move the entry to the front.
template <class Key, class Value>
Value FindFirst(const std::deque<std::pair<std::string, Value>>& list, const Key& key) {
    for (const auto& [entry, value] : list)
        if (entry == key)
            return value;
    return {};
}

// Keeps the newest insertion at the front and drops from the back, so the entry that goes first is
// the one inserted longest ago, however often it was read since.
template <class Value>
void InsertFirst(std::deque<std::pair<std::string, Value>>& list, std::string key, Value value, std::size_t capacity) {
    // An older entry of the same key goes first, so a key is held once and a replaced value takes
    // no room. This has to come before `key` is moved from.
    std::erase_if(list, [&](const auto& entry) { return entry.first == key; });
    list.emplace_front(std::move(key), std::move(value));
    // With a capacity of 0 the entry just added is dropped again at once, which leaves the cache
    // empty.
    while (list.size() > capacity)
        list.pop_back();
}

} // namespace

void PanoramaLoader::Describe(Type<PanoramaLoader>& type) {
    type.Setting("source", &PanoramaLoader::source)
        .Setting("useCache", &PanoramaLoader::useCache)
        .Setting("cacheSize", &PanoramaLoader::cacheSize)
        .Setting("resetCameraOrientation", &PanoramaLoader::resetCameraOrientation)
        .Setting("applyInfoSettings", &PanoramaLoader::applyInfoSettings)
        .Setting("loadingWheel", &PanoramaLoader::loadingWheel)
        .Setting("loadingWheelFadeTime", &PanoramaLoader::loadingWheelFadeTime)
        .Setting("gyroBtn", &PanoramaLoader::gyroBtn)
        .Setting("cubeScale", &PanoramaLoader::cubeScale)
        .Setting("stringVariable", &PanoramaLoader::stringVariable)
        .Setting("variantEnum", &PanoramaLoader::variantEnum)
        .Setting("currentVariantVariable", &PanoramaLoader::currentVariantVariable)
        .Setting("variantSwitcher", &PanoramaLoader::variantSwitcher)
        .Setting("poiState", &PanoramaLoader::poiState)
        .Setting("canvas360", &PanoramaLoader::canvas360)
        .Setting("cameraLook", &PanoramaLoader::cameraLook)
        .Setting("titleGo", &PanoramaLoader::titleGo)
        .Setting("titleLabel", &PanoramaLoader::titleLabel)
        .Setting("minimapParent", &PanoramaLoader::minimapParent)
        .Setting("minimapImage", &PanoramaLoader::minimapImage)
        .Setting("minimapLayer", &PanoramaLoader::minimapLayer)
        .Setting("minimapFormat", &PanoramaLoader::minimapFormat)
        .Property("Current360", &PanoramaLoader::Current360, &PanoramaLoader::SetCurrent360)
        .Property("Current360Variant", &PanoramaLoader::Current360Variant, &PanoramaLoader::SetCurrent360Variant)
        .Property("Current360Key", &PanoramaLoader::Current360Key, &PanoramaLoader::SetCurrent360Key)
        .Property("IsLoading", &PanoramaLoader::IsLoading)
        .Operation("Load", &PanoramaLoader::Load)
        .Operation("ShowPicture", &PanoramaLoader::ShowPicture);
}

template <class T>
T* PanoramaLoader::FirstInChildren() const {
    return GetObject().GetInChildren<T>(Search::IncludeInactive);
}

// Runs its body once. It records the cameras and the gyroscope button as they were authored, which
// is what ApplyInfoSettings goes back to before each record, so it must run before a record is
// applied.
void PanoramaLoader::Init() {
    if (mIsInit)
        return;
    if (const auto* gyro = FirstInChildren<GyroscopeTouchBehaviour>())
        mGyroSnapshot = Snapshot(*gyro);
    if (const auto* look = FirstInChildren<CameraLookBehaviour>())
        mLookSnapshot = Snapshot(*look);
    if (const auto* zoom = FirstInChildren<CameraZoomBehaviour>())
        mZoomSnapshot = Snapshot(*zoom);
    if (gyroBtn) {
        mGyroBtnActive = gyroBtn->GetObject().IsActive();
        mGyroBtnOn = gyroBtn->IsOn();
    }
    InitViews();
    // Set before the name is read below: SetCurrent360 leads to Load, which calls Init again, and
    // that inner call has to return at once.
    mIsInit = true;
    if (stringVariable) {
        // Removing before adding keeps a single subscription, as OnEnabled subscribes the same
        // handler.
        stringVariable->onChanged.Remove(this, &PanoramaLoader::OnNameChanged);
        stringVariable->onChanged.Add(this, &PanoramaLoader::OnNameChanged);
        if (!stringVariable->Text().empty())
            SetCurrent360(stringVariable->Text());
    }
}

// Runs at each enabling, while the body of Init runs only at the first. The enum is copied before
// Init because Init may already load the variable's panorama, and ApplyVariantChoice then replaces
// the enum's names.
void PanoramaLoader::OnEnabled() {
    // The authored names, before a first load replaces them.
    if (variantEnum)
        mDefaultEnum = variantEnum->All();
    Init();
    EnableViews();
    if (stringVariable) {
        stringVariable->onChanged.Remove(this, &PanoramaLoader::OnNameChanged);
        stringVariable->onChanged.Add(this, &PanoramaLoader::OnNameChanged);
        // Does nothing when Init has just loaded this name. After a disable `current360` is empty,
        // so a variable that still holds a name loads its panorama again.
        SetCurrent360(stringVariable->Text());
    }
    if (currentVariantVariable) {
        currentVariantVariable->onChanged.Remove(this, &PanoramaLoader::OnVariantChanged);
        currentVariantVariable->onChanged.Add(this, &PanoramaLoader::OnVariantChanged);
        SetCurrent360Variant(currentVariantVariable->Text());
    }
}

// Forgets the name so that the next enabling does not take it for the one already shown, empties
// both caches, and gives the shared enum its authored names back.
void PanoramaLoader::OnDisabled() {
    mNames.current360.clear();
    mCachedTexture.clear();
    mCachedData.clear();
    if (variantEnum)
        variantEnum->Replace(mDefaultEnum);
    if (stringVariable)
        stringVariable->onChanged.Remove(this, &PanoramaLoader::OnNameChanged);
    if (currentVariantVariable)
        currentVariantVariable->onChanged.Remove(this, &PanoramaLoader::OnVariantChanged);
}

void PanoramaLoader::OnNameChanged(AMorvanaData& /*variable*/) {
    SetCurrent360(stringVariable->Text());
}

void PanoramaLoader::OnVariantChanged(AMorvanaData& /*variable*/) {
    SetCurrent360Variant(currentVariantVariable->Text());
}

// The name is compared after its separators are normalized, so two spellings of one path that
// normalize alike do not load twice.
void PanoramaLoader::SetCurrent360(std::string name) {
    name = NormalizeSeparators(name);
    if (name == mNames.current360)
        return;
    // Stored before the variable is written: a change reported by the variable comes back through
    // OnNameChanged with this same name and stops at the comparison above, instead of loading a
    // second time.
    mNames.current360 = name;
    mNames.Parse360Path(name);
    if (stringVariable)
        stringVariable->SetValue(mNames.current360);
    Load(CurrentFolder());
}

void PanoramaLoader::SetCurrent360Variant(std::string variant) {
    if (variant == mNames.current360Variant)
        return;
    // As with the name, the field is set before the variable, so the variable's own notification
    // ends at the comparison above.
    mNames.current360Variant = std::move(variant);
    if (currentVariantVariable)
        currentVariantVariable->SetValue(mNames.current360Variant);
    Load(CurrentFolder());
}

std::string PanoramaLoader::CurrentFolder() {
    std::string folder = Current360RawPath();
    // A blank name is the ordinary way to show nothing and is not logged. A name that is set but
    // gives no folder is logged, with the folder names found beside it as a help.
    if (!folder.empty() || Text::IsBlank(mNames.current360))
        return folder;
    const PanoramaFolderTable table = GetFolderData(mNames.current360);
    std::vector<std::string> indexed;
    for (const auto& [key, entry] : table.Entries())
        indexed.push_back(Paths::FileName(key));
    Log::Error("The panorama \"{}\" has no folder in the index of the data folder ({}): a folder added since the "
               "index was written needs `morvana-tool index`",
               mNames.current360,
               indexed.empty() ? std::string("none beside it") : "beside it: " + Text::Join(indexed, ", "));
    return folder;
}

void PanoramaLoader::Load(std::string path) {
    // Needed here because a script may call Load before the component is enabled, and the
    // snapshots must exist before the new record is applied.
    Init();
    if (path.empty()) {
        ShowNoPanorama();
        return;
    }
    // The running load is stopped before the variant choice changes, so it cannot go on with names
    // that are being replaced.
    mLoad.Stop();
    ApplyVariantChoice();
    // The path is captured by value, since the routine uses it after this call has returned.
    StartLoader(path, [this, path] { LoadFront(path); });
}

// Does the work of Load for a lone file. Every refusal comes before anything is changed, so a
// refused file leaves the current panorama and its name as they are.
void PanoramaLoader::ShowPicture(std::string file) {
    Init();
    if (!ShowsPictures()) {
        Log::Error("{} shows the six faces of a cube, not the equirectangular picture {}", GetObject().Path(), file);
        return;
    }
    const std::string& folder = Device::Current().folders.pictures;
    // The slash keeps out folders that merely begin alike: with the folder "/data/pics",
    // "/data/pics2/a.jpg" does not match. An empty folder is refused first, as its prefix would be
    // a bare "/", which fits any absolute path. The rest of the path then has to stay confined to
    // the folder.
    if (folder.empty() || !file.starts_with(folder + '/') ||
        !Paths::Confined(std::string_view(file).substr(folder.size() + 1))) {
        Log::Error("The picture \"{}\" is not in the pictures folder {}: a viewer shows no other file", file, folder);
        return;
    }
    // Showing the same name again after the picture loads it again.
    mNames.current360.clear();
    // A lone picture has no variants to choose from. The next Load of a folder decides again
    // whether the switcher shows.
    if (variantSwitcher)
        variantSwitcher->GetObject().SetActive(false);
    StartLoader(file, [this, file] { LoadFrontPicture(file); });
}

// Only one load runs at a time: the earlier one is stopped before its handle is replaced.
// IsLoading reads that same handle.
void PanoramaLoader::StartLoader(std::string shown, std::function<void()> loadFront) {
    mLoad.Stop();
    mLoad = Start(LoaderRoutine(std::move(shown), std::move(loadFront)));
}

// Offers the variants of the current name in the switcher. It needs the switcher, the enum and the
// variable together; if one is not set, none of them is touched.
void PanoramaLoader::ApplyVariantChoice() {
    if (!variantSwitcher || !variantEnum || !currentVariantVariable)
        return;
    const std::vector<std::string> variants = AllVariant();
    // A choice of one is no choice: with a single variant the switcher is hidden and the enum
    // keeps the names it had.
    variantSwitcher->GetObject().SetActive(variants.size() > 1);
    if (variants.size() <= 1)
        return;
    variantEnum->Replace(variants);
    // Parsing the resolved path updates the variant in `mNames` first, so the notification from
    // the variable below finds it unchanged and starts no load. Refresh comes last, when both the
    // enum and the variable hold their new values.
    mNames.Parse360Path(Current360RawPath());
    currentVariantVariable->SetValue(mNames.current360Variant);
    variantSwitcher->Refresh();
}

// Both parameters are taken by value because the routine outlives the call that starts it. The
// views are swapped only when the front one has finished.
Routine PanoramaLoader::LoaderRoutine(std::string shown, std::function<void()> loadFront) {
    Log::Info("LoadCoroutine :: {}", shown);
    loadFront();
    while (FrontIsLoading())
        AWAIT(Wait::NextFrame());
    ClearBackAndSwap();
    // Emptying the handle is what makes IsLoading false again.
    mLoad = {};
}

// Goes back to the authored state first, then applies the record on top, so a setting that the new
// record leaves out does not linger from the previous one.
void PanoramaLoader::ApplyInfoSettings(const PanoramaInfo360* record) {
    if (!applyInfoSettings)
        return;
    auto* gyro = FirstInChildren<GyroscopeTouchBehaviour>();
    auto* look = FirstInChildren<CameraLookBehaviour>();
    auto* zoom = FirstInChildren<CameraZoomBehaviour>();
    // Restored whatever `resetCameraOrientation` says; that flag covers only the three camera
    // behaviours below.
    RestoreGyroscopeButton(gyroBtn.Get(), mGyroBtnActive, mGyroBtnOn);
    if (resetCameraOrientation) {
        if (gyro && mGyroSnapshot)
            Restore(*gyro, *mGyroSnapshot);
        if (look && mLookSnapshot)
            Restore(*look, *mLookSnapshot);
        if (zoom && mZoomSnapshot)
            Restore(*zoom, *mZoomSnapshot);
    }
    if (!record) {
        // The record is optional: what the previous one showed must not stay.
        if (titleGo)
            titleGo->SetActive(false);
        if (minimapParent)
            minimapParent->GetObject().SetActive(false);
        ShowTitleElsewhere("");
        return;
    }
    // Has to follow the restoring above, which would otherwise undo what the record sets.
    ApplyLookSettings(*record, gyroBtn.Get(), look, zoom);
    ApplyTitleAndMinimap(*record);
}

void PanoramaLoader::ApplyTitleAndMinimap(const PanoramaInfo360& record) {
    const std::string title = record.name.GetText(Localization::Get().CurrentCode());
    if (titleGo) {
        // The title's object shows only when there is a label to write to and a text in the
        // current language; an empty title hides it.
        titleGo->SetActive(titleLabel && !title.empty());
        if (titleLabel)
            titleLabel->SetText(title);
    }
    ShowTitleElsewhere(title);
    ShowMinimap(record, minimapParent.Get(), minimapImage.Get(), minimapLayer.Get());
}

Shared<Texture> PanoramaLoader::GetCached(std::string_view path) const {
    return FindFirst(mCachedTexture, path);
}

// The capacity is six entries per panorama: a `cacheSize` of 3 keeps 18 textures. A negative size
// counts as 0, since converted to `size_t` it would become a huge capacity.
void PanoramaLoader::AddCached(std::string path, Shared<Texture> texture) {
    InsertFirst(mCachedTexture, std::move(path), std::move(texture), std::size_t(std::max(cacheSize, 0)) * 6);
}

std::shared_ptr<PanoramaRecord> PanoramaLoader::GetCachedData(std::string_view infoPath) const {
    return FindFirst(mCachedData, infoPath);
}

void PanoramaLoader::AddCachedData(std::string infoPath, std::shared_ptr<PanoramaRecord> record) {
    InsertFirst(mCachedData, std::move(infoPath), std::move(record), std::size_t(std::max(cacheSize, 0)) * 6);
}

// Turns the exception for a path that cannot be resolved into a logged empty result, so the views
// have one case to test. Other kinds of exception pass through.
std::optional<PanoramaFolderPaths> PanoramaLoader::FolderPaths(const std::string& path, std::string_view imageExtension,
                                                               std::string_view maskExtension) {
    try {
        return PathsOfPanoramaFolder(source, path, imageExtension, maskExtension);
    } catch (const std::invalid_argument& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

// Takes the paths by value, as the coroutine still needs them after its waits. A lone picture has
// neither record nor minimap and gives null at once.
RoutineOf<std::shared_ptr<PanoramaRecord>> PanoramaLoader::ReadRecord(PanoramaFolderPaths paths) {
    if (!paths.picture.empty())
        co_return nullptr;
    RoutineOf<std::shared_ptr<PanoramaRecord>> reading = ReadRecordFile(paths);
    AWAIT(reading);
    const std::shared_ptr<PanoramaRecord> record = reading.Result();
    RoutineOf<std::optional<Shared<Sprite>>> minimap = ReadMinimap(paths);
    AWAIT(minimap);
    // An outer empty optional leaves the record's minimap alone, while a null sprite inside it
    // clears the minimap. The record is shared with the cache, so the cached one receives the new
    // minimap too.
    if (record && minimap.Result())
        record->record.minimap = *minimap.Result();
    co_return record;
}

// Gives null when there is no text to read. A text that is not a JSON object gives null too,
// except from the built-in resources, where a record with default values stands in for it.
RoutineOf<std::shared_ptr<PanoramaRecord>> PanoramaLoader::ReadRecordFile(PanoramaFolderPaths paths) {
    if (useCache)
        if (std::shared_ptr<PanoramaRecord> cached = GetCachedData(paths.info)) {
            mInfo = cached;
            co_return cached;
        }
    std::optional<std::string> text;
    if (source == SourceType::ResourcesFolder) {
        if (const auto asset = Resources::Load<TextAsset>(paths.info))
            text = asset->text;
    } else {
        WebRequest request(PanoramaRequestUrl(paths.info));
        request.Send();
        AWAIT(request);
        if (request.IsSuccess())
            text = request.Text();
    }
    if (!text)
        co_return nullptr;
    std::optional<Json> tree = Json::TryParse(*text);
    auto record = std::make_shared<PanoramaRecord>();
    if (tree && tree->IsObject()) {
        // The typed record is filled before the tree is moved into it, as the move leaves `tree`
        // without its content.
        FromJson(*tree, record->record);
        record->tree = std::move(*tree);
    } else if (source != SourceType::ResourcesFolder) {
        Log::Error("The panorama record {} is no JSON object: the panorama is shown without it", paths.info);
        co_return nullptr;
    } else {
        Log::Error("The panorama record {} is no JSON object: its defaults are used", paths.info);
    }
    // A record of defaults is cached like any other, so its broken text is not parsed and logged
    // again while the entry lasts. The null results above are not cached and are tried again at
    // the next load.
    if (useCache) {
        AddCachedData(paths.info, record);
        mInfo = record;
    }
    co_return record;
}

RoutineOf<std::optional<Shared<Sprite>>> PanoramaLoader::ReadMinimap(PanoramaFolderPaths paths) {
    if (source != SourceType::StreamingAssets)
        co_return std::nullopt;
    TextureRequest request(PanoramaRequestUrl(paths.Minimap(minimapFormat)));
    AWAIT(request);
    const Shared<Sprite> minimap = request.IsSuccess() ? Sprite::Of(request.Result()) : nullptr;
    if (request.IsSuccess())
        AWAIT(Wait::NextFrame());
    // A failed read gives a filled optional that holds a null sprite, unlike the empty optional
    // above; ReadRecord treats the two differently.
    co_return minimap;
}

// Reads one picture and passes the state of the wait indicator through, so a caller that feeds
// each result into the next call raises it at most once over several pictures.
RoutineOf<PanoramaLoader::Picture> PanoramaLoader::ReadPicture(std::string path, TextureFilter filter, float mipBias,
                                                               bool required, bool wheelShown, bool localFile) {
    // A hit returns before the indicator goes up. The texture keeps the filter and bias it was
    // given when first read, as the key is the path alone.
    if (useCache)
        if (Shared<Texture> cached = GetCached(path))
            co_return Picture{cached, wheelShown};
    if (!wheelShown && loadingWheel) {
        ShowLoadingWheel();
        wheelShown = true;
    }
    Shared<Texture> texture;
    const bool fromResources = source == SourceType::ResourcesFolder && !localFile;
    if (fromResources) {
        ResourceTextureRequest request(path);
        AWAIT(request);
        // A reported error is logged for any picture, plain absence only for a required one.
        if (!request.Error().empty())
            Log::Error("The panorama picture {} cannot be read: {}", path, request.Error());
        else if (!request.IsSuccess() && required)
            Log::Error("The panorama picture {} is missing", path);
        texture = request.Result();
    } else {
        TextureRequest request(PanoramaRequestUrl(path));
        AWAIT(request);
        // A folder need not have every layer; a picture that is there but broken is worth a word.
        if (!request.IsSuccess() && (required || request.Web().IsSuccess()))
            Log::Error("The panorama picture {} cannot be read: {}", path, request.Error());
        texture = request.Result();
    }
    // A failed read is not cached, so the next load tries the file again.
    if (texture) {
        texture->filter = filter;
        texture->mipBias = mipBias;
        // Clamping keeps bilinear filtering at an edge from blending in texels of the opposite
        // edge. Textures from the built-in resources keep their own wrap mode.
        if (!fromResources)
            texture->wrap = TextureWrap::Clamp;
        if (useCache)
            AddCached(path, texture);
    }
    co_return Picture{texture, wheelShown};
}

void PanoramaLoader::ResetCamera(float defaultAngle) {
    if (!cameraLook || !resetCameraOrientation)
        return;
    cameraLook->currentRotation = {0, defaultAngle};
    // Follows the assignment above, because it takes the rotation just set as the start.
    cameraLook->setStartPositionToCurrentPosition();
}

void PanoramaLoader::ActivateLoadingWheel(bool active) {
    if (loadingWheel)
        loadingWheel->GetObject().SetActive(active);
}

void PanoramaLoader::ShowLoadingWheel() {
    if (loadingWheel)
        UiAlphaFade::FadeCanvas(*loadingWheel, 1, loadingWheelFadeTime);
}

void PanoramaLoader::HideLoadingWheel() {
    if (!loadingWheel)
        return;
    // The callback holds its own reference and tests it again, as the wheel may be destroyed while
    // the fade runs. The object is switched off only at the end, so the fade stays visible.
    const Ref<CanvasGroup> wheel = loadingWheel;
    UiAlphaFade::FadeCanvas(*loadingWheel, 0, loadingWheelFadeTime, [wheel] {
        if (wheel)
            wheel->GetObject().SetActive(false);
    });
}

void PanoramaLoader::ClearMarkers() {
    for (const Ref<Object>& marker : mDisplayedPoi)
        if (marker)
            marker->Destroy();
    mDisplayedPoi.clear();
}

// Sets what the marker does by the first match: a text for `informationDisplay`, else the first
// button, else the first overlay. The marker joins the list that ClearMarkers destroys.
Object* PanoramaLoader::PlaceMarker(const PanoramaInfo360::Poi& poi, const std::string& link) {
    const auto blueprint = Resources::Load<Template>(poi.poiResourcePath);
    if (!blueprint) {
        Log::Warning("The marker template \"{}\" is missing: its point of interest is left out", poi.poiResourcePath);
        return nullptr;
    }
    Object& marker = blueprint->Instantiate();
    // The marker stays at its origin and is only turned; its first child is then moved out along
    // the turned forward axis. With a position of (0, 90) and a distance of 5, the child lies 5
    // units away after a turn of 90 degrees about y.
    marker.SetLocalEulerAngles({poi.position.x, poi.position.y, 0});
    if (marker.ChildCount() > 0)
        marker.Child(0).SetLocalPosition(kForward * poi.distance);
    if (poi.linkType == Info360Poi::LinkType::informationDisplay) {
        if (auto* label = marker.GetInChildren<Label>(Search::IncludeInactive))
            label->SetText(link);
    } else if (auto* button = marker.GetInChildren<Button>(Search::IncludeInactive)) {
        const Info360Poi::LinkType type = poi.linkType;
        // Type and link are captured by value, since `poi` and `link` are references that need not
        // outlive this call.
        button->onClick.Add(this, [this, type, link] { RunPoiAction(type, link); });
    } else if (auto* overlay = marker.GetInChildren<PointOfInterestOverlay2>(Search::IncludeInactive)) {
        const Info360Poi::LinkType type = poi.linkType;
        // Listeners that came with the template are dropped, so a tap runs the record's action
        // alone.
        overlay->onPoiToggleClick.Clear();
        overlay->onPoiToggleClick.ClearWired();
        overlay->onPoiToggleClick.Add(this, [this, type, link](bool) { RunPoiAction(type, link); });
        if (canvas360)
            overlay->mPoiCanvasParent = canvas360->Get<UiRect>();
    }
    AddMarker(marker);
    marker.SetActive(true);
    return &marker;
}

// Link types without a case here, such as `informationDisplay`, do nothing on a tap.
void PanoramaLoader::RunPoiAction(Info360Poi::LinkType type, const std::string& link) {
    switch (type) {
    case Info360Poi::LinkType::web:
        MorvanaWebLinkPlugin::Implementation()->Open(link);
        break;
    case Info360Poi::LinkType::streamingAssetsDoc:
        if (auto* documents = FirstInChildren<VornDocumentBehaviour>())
            documents->ShowDocumentFromStreamingAsset(link);
        break;
    case Info360Poi::LinkType::view360:
        // A panorama's name is a folder of the data folder, which a record must not climb out of.
        if (!Paths::Confined(NormalizeSeparators(link))) {
            Log::Error("The panorama \"{}\" is not in the data folder: the point of interest is ignored", link);
            return;
        }
        SetCurrent360(link);
        break;
    default:
        break;
    }
}

} // namespace Morvana
