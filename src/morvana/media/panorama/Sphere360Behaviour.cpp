/*
 * Shows one equirectangular panorama on the sphere renderer found below its object, with tint
 * masks, logo rectangles and markers. Pictures, caches and the marker list belong to the loader
 * given to Init, which must come before the methods that use it. KeepRecord stores the record that
 * the tints, the logo rectangles and PlaceMarkers read, so it has to run before them. ReadPictures
 * then fills the material, and ShowAlpha makes the sphere visible. Everything that touches the
 * material goes through SphereMaterial and does nothing when that gives null.
 */
#include "morvana/media/panorama/Sphere360Behaviour.h"

#include "engine/base/ScopeGuard.h"
#include "morvana/building/labels/PointOfInterestOverlay2.h"
#include "morvana/media/panorama/App360LoaderWithSphere.h"
#include "morvana/ui/language/MorvanaJsonUtilities.h"

using namespace Engine;

namespace Morvana {
namespace {

const Color kWhite{1, 1, 1, 1};
const Color kNone{0, 0, 0, 0};

// In the order in which ReadPictures sets them: the first three take the primary, secondary and
// ternary colours, the fourth stays white.
constexpr std::array<const char*, 4> kTints = {"_ColorTint01", "_ColorTint02", "_ColorTint03", "_ColorTint04"};

} // namespace

// Builds five parallel arrays in which index i describes one rectangle. Each has exactly `slots`
// entries: with 4 slots and 2 rectangles the last two keep default values, with 6 rectangles the
// last two are left out. A negative count gives empty arrays.
LogoRectangles MakeLogoRectangles(const std::vector<Info360RectsData>& rects, int slots) {
    const size_t count = size_t(std::max(slots, 0));
    LogoRectangles arrays{std::vector<Vector4>(count), std::vector<Vector4>(count), std::vector<Vector4>(count),
                          std::vector<Vector4>(count), std::vector<Vector4>(count)};
    for (size_t i = 0; i < count && i < rects.size(); ++i) {
        const Info360RectsData& rect = rects[i];
        const Quaternion rotation = Quaternion::Euler(rect.euler);
        // Turns a unit axis by the rectangle's rotation, so right, up and forward together
        // describe how it lies.
        const auto axis = [&](Vector3 direction) {
            const Vector3 turned = rotation * direction;
            return Vector4(turned.x, turned.y, turned.z, 0);
        };
        // The centre is mirrored in x: a position of (1, 2, 3) becomes (-1, 2, 3, 0).
        arrays.centers[i] = {-rect.position.x, rect.position.y, rect.position.z, 0};
        arrays.sizes[i] = {rect.size.x, rect.size.y, 0, 0};
        arrays.rights[i] = axis(kRight);
        arrays.ups[i] = axis(kUp);
        arrays.forwards[i] = axis(kForward);
    }
    return arrays;
}

void Sphere360Behaviour::Describe(Type<Sphere360Behaviour>& type) {
    type.Setting("edge", &Sphere360Behaviour::edge)
        .Setting("maxArraySize", &Sphere360Behaviour::maxArraySize)
        .Setting("fadeTime", &Sphere360Behaviour::fadeTime)
        .Setting("customSO", &Sphere360Behaviour::customSO)
        .Property("Alpha", &Sphere360Behaviour::Alpha, &Sphere360Behaviour::SetAlpha)
        .Property("RenderQueue", &Sphere360Behaviour::RenderQueue, &Sphere360Behaviour::SetRenderQueue)
        .Property("IsLoading", &Sphere360Behaviour::IsLoading)
        .Property("PictureSize", &Sphere360Behaviour::PictureSize)
        .Operation("UnLoad360", &Sphere360Behaviour::UnLoad360)
        .Operation("UpdateTexturesInShader", &Sphere360Behaviour::UpdateTexturesInShader);
}

// Without a renderer it logs and stops; SphereMaterial then gives null, which the other methods
// take as nothing to draw on.
void Sphere360Behaviour::Init(App360LoaderWithSphere& loader) {
    mLoader = &loader;
    rSphere = GetObject().GetInChildren<MeshRenderer>(Search::IncludeInactive);
    if (!rSphere) {
        Log::Error("{} has no renderer to show a panorama with", GetObject().Path());
        return;
    }
    if (Material* material = SphereMaterial())
        material->SetSurface(Surface::Transparent);
    rSphere->castShadows = false;
    rSphere->receiveShadows = false;
    // The sphere stays hidden until ShowAlpha is given an alpha other than 0.
    rSphere->SetEnabled(false);
}

Material* Sphere360Behaviour::SphereMaterial() const {
    return rSphere ? rSphere->OwnMaterial().Get() : nullptr;
}

Ref<PanoramaLoader> Sphere360Behaviour::Loader() const {
    return mLoader;
}

void Sphere360Behaviour::ShowAlpha(float alpha) {
    if (Material* material = SphereMaterial()) {
        // White leaves the picture's own colours as they are, so only the alpha changes. At
        // exactly 0 the renderer is switched off and is not drawn at all; at 0.5 it is on and half
        // transparent.
        material->SetMainColor({1, 1, 1, alpha});
        rSphere->SetEnabled(alpha != 0);
    }
}

int Sphere360Behaviour::RenderQueue() const {
    const Material* material = SphereMaterial();
    return material ? material->Queue() : 0;
}

void Sphere360Behaviour::SetRenderQueue(int queue) {
    if (Material* material = SphereMaterial())
        material->SetQueue(queue);
}

// The source argument is not used: ReadPicture goes by the loader's own `source`.
void Sphere360Behaviour::Load(std::string path, SourceType /*src*/, std::string fileExtension,
                              std::string fileMaskExtension) {
    StartLoad(std::move(path), std::move(fileExtension), std::move(fileMaskExtension));
}

IntVector2 Sphere360Behaviour::PictureSize() const {
    const Material* material = SphereMaterial();
    const Shared<Texture> picture = material ? material->MainTexture() : nullptr;
    return picture ? IntVector2(picture->Width(), picture->Height()) : IntVector2();
}

// Releases only the material's hold on the picture. The loader's cache may still keep the texture,
// so showing it again need not read it again.
void Sphere360Behaviour::UnLoad360() {
    if (Material* material = SphereMaterial())
        material->SetMainTexture(nullptr);
}

void Sphere360Behaviour::UpdateTexturesInShader() {
    Material* material = SphereMaterial();
    if (!customSO || !material)
        return;
    // Without a logo the two colours are made fully transparent and the texture is removed. The
    // rectangle arrays keep their old values, which are set anew once there is a logo.
    if (!customSO->voVviLogoImage) {
        material->SetVector("_ColorBackground", {0, 0, 0, 0});
        material->SetVector("_ColorTexture", {0, 0, 0, 0});
        material->SetTexture("_RectTexture", nullptr);
        return;
    }
    // A lasting empty list lets the choice below bind to a reference instead of copying the
    // record's rectangles.
    static const std::vector<Info360RectsData> kNoRectangles;
    LogoRectangles arrays = MakeLogoRectangles(info ? info->rects : kNoRectangles, maxArraySize);
    material->SetVectors("_Centers", std::move(arrays.centers));
    material->SetVectors("_Sizes", std::move(arrays.sizes));
    material->SetVectors("_Rights", std::move(arrays.rights));
    material->SetVectors("_Ups", std::move(arrays.ups));
    material->SetVectors("_Forwards", std::move(arrays.forwards));
    material->SetFloat("_Edge", edge);
    const Color background = customSO->logoBackgroundColor.Value();
    material->SetVector("_ColorBackground", {background.r, background.g, background.b, background.a});
    material->SetVector("_ColorTexture", {1, 1, 1, 1});
    material->SetTexture("_RectTexture", customSO->voVviLogoImage);
}

// Takes its arguments by value because it is a routine. The link comes from the JSON node, where
// it may differ by language, and not from the typed record.
Routine Sphere360Behaviour::LoadPoiFromResourcePath(Info360Poi poi, Json poiNode) {
    mLoader->PlaceMarker(poi, MorvanaJsonUtilities::GetLocalizedLabel(poiNode["link"]));
    co_return;
}

// Builds a marker from the loader's overlay template. `usePoi3D` chooses both the template and the
// kind of parent the overlay gets.
void Sphere360Behaviour::LoadPoiFromBlueprint(const Info360Poi& poi, const Json& poiNode) {
    App360LoaderWithSphere& loader = *mLoader;
    const Prototype<>& blueprint = loader.usePoi3D ? loader.PoiOverlay3DBlueprint : loader.PoiOverlay360Blueprint;
    if (!blueprint) {
        Log::Error("{} has no overlay label template for its points of interest", loader.GetObject().Path());
        return;
    }
    Object& marker = blueprint.Instantiate(loader.PoiOverlayParent.Get());
    auto* overlay = marker.GetInChildren<PointOfInterestOverlay2>(Search::IncludeInactive);
    if (!overlay) {
        Log::Error("PointOfInterestOverlay2 component not found in blueprint {}", marker.Name());
        // The copy is already in the scene but not yet in the loader's list, so ClearMarkers would
        // not find it; it has to be destroyed here.
        marker.Destroy();
        return;
    }
    marker.SetName(MorvanaJsonUtilities::GetLocalizedLabel(poiNode["name"]) + "_parent");
    marker.SetLocalEulerAngles({poi.position.x, poi.position.y, 0});
    overlay->poiToggleGroup = loader.PoiToggleGroup;
    // The marker carries the direction and the overlay the distance, measured in halves of the
    // cube's scale: a scale of 10 and a distance of 1 put it 5 units out.
    overlay->GetObject().SetLocalPosition(kForward * (loader.cubeScale * 0.5f * poi.distance));
    if (loader.usePoi3D)
        overlay->mPoiParent = loader.PoiParent;
    else
        overlay->mPoiCanvasParent = loader.PoiParent ? loader.PoiParent->Get<UiRect>() : nullptr;
    overlay->targetTransform = &overlay->GetObject();
    overlay->poiText = MorvanaJsonUtilities::GetLocalizedLabel(poiNode["link"]);
    // Drops the template's listeners and adds none, unlike PlaceMarker: this overlay gets its text
    // above and no action to run.
    overlay->onPoiToggleClick.Clear();
    overlay->onPoiToggleClick.ClearWired();
    loader.AddMarker(marker);
    marker.SetActive(true);
}

// Replaces the stored record and tree by copies, or empties both for null. The result points into
// `info`, so it holds only until the next call.
const PanoramaInfo360* Sphere360Behaviour::KeepRecord(const PanoramaRecord* record) {
    info.reset();
    infoJSON = {};
    if (record) {
        info = record->record;
        // The tree as it was read: a cached typed record would lose the language-keyed links.
        infoJSON = record->tree;
    }
    return info ? &*info : nullptr;
}

// Returns whether the wait indicator is up, so the caller knows whether it has to be hidden.
// Without paths it has still reset the masks and tints.
RoutineOf<bool> Sphere360Behaviour::ReadPictures(std::optional<PanoramaFolderPaths> paths) {
    App360LoaderWithSphere& loader = *mLoader;
    if (Material* material = SphereMaterial()) {
        // Masks are optional in a folder. Without this reset, a panorama that has none would keep
        // those of the one before.
        material->SetTexture("_MaskScreenUV", nullptr);
        material->SetTexture("_Screen01", nullptr);
        material->SetTexture("_MaskTint", nullptr);
        for (const char* tint : kTints)
            material->SetColor(tint, kWhite);
    }
    bool shown = false;
    if (!paths)
        co_return shown;
    // A lone picture file has no masks beside it, so only the main picture is read, and from the
    // device whatever the source.
    const bool lone = !paths->picture.empty();
    std::vector<std::pair<std::string_view, std::string>> pictures = {
        {"", lone ? paths->picture : paths->Image(PanoramaFiles::kEquirectangular)}};
    if (!lone) {
        pictures.emplace_back("MaskTint", paths->Mask(PanoramaFiles::kMaskTint));
        pictures.emplace_back("MaskTexture", paths->Mask(PanoramaFiles::kMaskTexture));
    }
    for (const auto& [key, picture] : pictures) {
        // Without mip levels: a bias towards coarser levels has nothing to act on.
        RoutineOf<PanoramaLoader::Picture> reading =
            loader.ReadPicture(picture, TextureFilter::Bilinear, 100, key.empty(), shown, lone);
        AWAIT(reading);
        const Shared<Texture>& texture = reading.Result().texture;
        shown = reading.Result().wheelShown;
        Material* material = SphereMaterial();
        // A missing picture does not end the loop; the ones after it are still read.
        if (!texture || !material)
            continue;
        if (key.empty()) {
            material->SetMainTexture(texture);
        } else if (key == "MaskTint" && customSO) {
            material->SetTexture("_MaskTint", texture);
            // Custom colours win over the record's defaults; with neither, the first three tints
            // are fully transparent. The mask and its tints are set together, so without a mask
            // the tints stay white from the reset above.
            const bool custom = customSO->voVviCustomColorState;
            material->SetColor(kTints[0], custom ? customSO->voVviColor1.Value()
                                          : info ? info->customColorDefaultPrimary
                                                 : kNone);
            material->SetColor(kTints[1], custom ? customSO->voVviColor2.Value()
                                          : info ? info->customColorDefaultSecondary
                                                 : kNone);
            material->SetColor(kTints[2], custom ? customSO->voVviColor3.Value()
                                          : info ? info->customColorDefaultTernary
                                                 : kNone);
            material->SetColor(kTints[3], kWhite);
        }
    }
    co_return shown;
}

// Needs a record kept by KeepRecord, as `info` is used without a test. The typed points and the
// JSON nodes are walked with the same index, so both must come from the same record.
Routine Sphere360Behaviour::PlaceMarkers() {
    const Json& nodes = infoJSON["pointsOfInterest"];
    for (size_t i = 0; i < info->pointsOfInterest.size(); ++i) {
        const Info360Poi& poi = info->pointsOfInterest[i];
        if (poi.linkType == Info360Poi::LinkType::informationPOI) {
            LoadPoiFromBlueprint(poi, nodes[i]);
        } else {
            Routine placing = LoadPoiFromResourcePath(poi, nodes[i]);
            // Waits for each marker before it starts the next, so they are placed in the record's
            // order.
            AWAIT(placing);
        }
    }
}

} // namespace Morvana
