/*
 * Builds one cube from six textured quads, fills them from a panorama folder and fades them
 * through the alpha of their materials. Init must come first, as it stores the loader and creates
 * the renderers that the other methods work on. Load only passes the path to StartLoad, while the
 * overrides supply what is particular to a cube. The face table, the slots in Init and the array
 * from Faces share one order, which is what ties a picture to its renderer.
 */
#include "morvana/media/panorama/Cube360Behaviour.h"

#include "engine/render/Mesh.h"
#include "morvana/media/panorama/App360Loader.h"

using namespace Engine;

namespace Morvana {
namespace {

// The direction says on which side of the centre the quad sits, the euler angles turn it to that
// side, and the picture name is appended to the face prefix to find the file.
struct Face {
    const char* name;
    Vector3 direction;
    Vector3 euler;
    const char* picture;
};

// In the order of the renderers.
constexpr std::array<Face, 6> kFaces = {{
    {"Front", {0, 0, 1}, {0, 0, 0}, "front"},
    {"Back", {0, 0, -1}, {0, 180, 0}, "back"},
    {"Top", {0, 1, 0}, {-90, 0, 0}, "top"},
    {"Bottom", {0, -1, 0}, {90, 0, 0}, "bottom"},
    {"Left", {-1, 0, 0}, {0, -90, 0}, "left"},
    {"Right", {1, 0, 0}, {0, 90, 0}, "right"},
}};

/// The order in which faces are read.
constexpr std::array<int, 6> kReadingOrder = {1, 3, 0, 4, 5, 2};

} // namespace

void Cube360Behaviour::Describe(Type<Cube360Behaviour>& type) {
    type.Setting("fadeTime", &Cube360Behaviour::fadeTime)
        .Property("Alpha", &Cube360Behaviour::Alpha, &Cube360Behaviour::SetAlpha)
        .Property("IsLoading", &Cube360Behaviour::IsLoading)
        .Operation("UnLoad360", &Cube360Behaviour::UnLoad360);
}

float Cube360Behaviour::GetIosPlaterformYawOffset(Orientation orientation) {
    switch (orientation) {
    case Orientation::PortraitUpsideDown:
        return 180;
    case Orientation::LandscapeLeft:
        return 90;
    case Orientation::LandscapeRight:
        return -90;
    default:
        return 0;
    }
}

float Cube360Behaviour::GetAndroidPlaterformYawOffset(Orientation /*orientation*/) {
    return -90;
}

std::array<MeshRenderer*, 6> Cube360Behaviour::Faces() const {
    return {rFront.Get(), rBack.Get(), rTop.Get(), rBottom.Get(), rLeft.Get(), rRight.Get()};
}

void Cube360Behaviour::Init(App360Loader& loader) {
    mLoader = &loader;
    const float scale = loader.cubeScale;
    std::array<Ref<MeshRenderer>*, 6> slots = {&rFront, &rBack, &rTop, &rBottom, &rLeft, &rRight};
    for (size_t i = 0; i < kFaces.size(); ++i) {
        const Face& face = kFaces[i];
        Object& object = Object::Create(face.name, &GetObject());
        object.SetLocalScale(object.LocalScale() * scale);
        // Half an edge out from the centre: with a cubeScale of 10 the front quad sits at (0, 0,
        // 5).
        object.SetLocalPosition(face.direction * 0.5f * scale);
        object.SetLocalEulerAngles(face.euler);
        // Each face needs a material of its own, since each shows a different picture.
        auto material =
            loader.cubeShader ? MakeAsset<Material>(loader.cubeShader) : MakeAsset<Material>(Shaders::kUnlit);
        material->SetSurface(Surface::Transparent);
        MeshRenderer& renderer = MeshRenderer::AddTo(object, Mesh::Quad(), {material});
        renderer.castShadows = false;
        renderer.receiveShadows = false;
        // Stays off until ShowAlpha receives an alpha other than zero.
        renderer.SetEnabled(false);
        *slots[i] = &renderer;
    }
}

Ref<PanoramaLoader> Cube360Behaviour::Loader() const {
    return mLoader;
}

void Cube360Behaviour::ShowAlpha(float alpha) {
    for (MeshRenderer* face : Faces())
        if (face) {
            face->materials.at(0)->SetMainColor({1, 1, 1, alpha});
            face->SetEnabled(alpha != 0);
        }
}

void Cube360Behaviour::Load(std::string path, SourceType /*src*/, std::string fileExtension) {
    StartLoad(std::move(path), std::move(fileExtension), {});
}

// Only the pictures go. Alpha and the enabled state stay, which is how ShowNoPanorama gets opaque
// cubes without pictures.
void Cube360Behaviour::UnLoad360() {
    for (MeshRenderer* face : Faces())
        if (face)
            face->materials.at(0)->SetMainTexture(nullptr);
}

// Copies the record into info and returns a pointer to that copy, which the next call invalidates.
// A null record leaves info empty and gives null.
const PanoramaInfo360* Cube360Behaviour::KeepRecord(const PanoramaRecord* record) {
    info.reset();
    if (record)
        info = record->record;
    return info ? &*info : nullptr;
}

RoutineOf<bool> Cube360Behaviour::ReadPictures(std::optional<PanoramaFolderPaths> paths) {
    bool shown = false;
    if (!paths)
        co_return shown;
    App360Loader& loader = *mLoader;
    const std::array<MeshRenderer*, 6> faces = Faces();
    // The numbers index kFaces, so the pictures arrive as back, bottom, front, left, right, top,
    // each awaited before the next is requested.
    for (const int index : kReadingOrder) {
        const std::string picture = paths->Image(std::string(PanoramaFiles::kFacePrefix) + kFaces[index].picture);
        RoutineOf<PanoramaLoader::Picture> reading =
            loader.ReadPicture(picture, TextureFilter::Trilinear, -100, true, shown);
        AWAIT(reading);
        const Shared<Texture>& texture = reading.Result().texture;
        // The wheel state goes into each read and comes back from it, so the value returned at the
        // end is that of the last read.
        shown = reading.Result().wheelShown;
        // A picture that gave no texture leaves the face as it was and does not stop the others.
        if (texture && faces[index])
            faces[index]->materials.at(0)->SetMainTexture(texture);
    }
    co_return shown;
}

// Reads info without a check, so it may run only once KeepRecord has stored a record.
Routine Cube360Behaviour::PlaceMarkers() {
    for (const Info360Poi& poi : info->pointsOfInterest)
        mLoader->PlaceMarker(poi, poi.link);
    co_return;
}

} // namespace Morvana
