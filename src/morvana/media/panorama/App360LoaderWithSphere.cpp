/*
 * Supplies the sphere-specific steps of a panorama loader, working on two spheres that are
 * assigned as settings rather than created here. Either one may be unset: the placing and clearing
 * steps then skip it, while the two loading steps log an error and return. Which sphere is in
 * front is held by the references alone, so a swap exchanges them and PlaceSpheres rewrites
 * whatever depends on the role.
 */
#include "morvana/media/panorama/App360LoaderWithSphere.h"

using namespace Engine;

namespace Morvana {

void App360LoaderWithSphere::InitViews() {
    for (Sphere360Behaviour* sphere : {sphereFront.Get(), sphereBack.Get()})
        if (sphere)
            sphere->Init(*this);
    PlaceSpheres();
}

// Runs at the start and after each swap. With a cubeScale of 10 the front sphere gets scale 9 and
// the back one 11. The render queue goes with the role too, so with the defaults a sphere moves
// from 3001 to 3000 when it becomes the back one.
void App360LoaderWithSphere::PlaceSpheres() {
    const float front = 0.9f * cubeScale;
    const float back = 1.1f * cubeScale;
    if (sphereFront) {
        sphereFront->GetObject().SetLocalScale({front, front, front});
        sphereFront->SetRenderQueue(frontRenderQueue);
    }
    if (sphereBack) {
        sphereBack->GetObject().SetLocalScale({back, back, back});
        sphereBack->SetRenderQueue(backRenderQueue);
    }
}

void App360LoaderWithSphere::EnableViews() {
    for (Sphere360Behaviour* sphere : {sphereFront.Get(), sphereBack.Get()})
        if (sphere)
            sphere->SetAlpha(0);
}

// Ends with both spheres transparent and empty, unlike the cube loader, which leaves its cubes
// opaque.
void App360LoaderWithSphere::ShowNoPanorama() {
    for (Sphere360Behaviour* sphere : {sphereFront.Get(), sphereBack.Get()})
        if (sphere) {
            sphere->SetAlpha(0);
            sphere->UnLoad360();
        }
}

void App360LoaderWithSphere::LoadFront(const std::string& path) {
    if (!sphereFront) {
        Log::Error("{} has no front sphere to show {} in", GetObject().Path(), path);
        return;
    }
    sphereFront->Load(path, source, fileExtension, fileMaskExtension);
}

void App360LoaderWithSphere::LoadFrontPicture(const std::string& file) {
    if (!sphereFront) {
        Log::Error("{} has no front sphere to show {} in", GetObject().Path(), file);
        return;
    }
    sphereFront->LoadPicture(file);
}

// The back sphere is emptied before the swap, because afterwards sphereBack refers to the sphere
// that holds the new panorama.
void App360LoaderWithSphere::ClearBackAndSwap() {
    if (sphereBack) {
        sphereBack->SetAlpha(0);
        sphereBack->UnLoad360();
    }
    std::swap(sphereFront, sphereBack);
    PlaceSpheres();
}

void App360LoaderWithSphere::ShowTitleElsewhere(const std::string& title) {
    for (const Ref<Label>& label : otherTitleLabel)
        if (label)
            label->SetText(title);
}

void App360LoaderWithSphere::Describe(Type<App360LoaderWithSphere>& type) {
    type.Inherits<PanoramaLoader>()
        .Setting("sphereFront", &App360LoaderWithSphere::sphereFront)
        .Setting("sphereBack", &App360LoaderWithSphere::sphereBack)
        .Setting("frontRenderQueue", &App360LoaderWithSphere::frontRenderQueue)
        .Setting("backRenderQueue", &App360LoaderWithSphere::backRenderQueue)
        .Setting("fileExtension", &App360LoaderWithSphere::fileExtension)
        .Setting("fileMaskExtension", &App360LoaderWithSphere::fileMaskExtension)
        .Setting("otherTitleLabel", &App360LoaderWithSphere::otherTitleLabel)
        .Setting("usePoi3D", &App360LoaderWithSphere::usePoi3D)
        .Setting("PoiOverlay3DBlueprint", &App360LoaderWithSphere::PoiOverlay3DBlueprint)
        .Setting("PoiOverlay360Blueprint", &App360LoaderWithSphere::PoiOverlay360Blueprint)
        .Setting("PoiOverlayParent", &App360LoaderWithSphere::PoiOverlayParent)
        .Setting("PoiParent", &App360LoaderWithSphere::PoiParent)
        .Setting("PoiToggleGroup", &App360LoaderWithSphere::PoiToggleGroup)
        .Operation("ResetCamera", &App360LoaderWithSphere::ResetCamera)
        .Operation("ChangeStateLoadingWheel", &App360LoaderWithSphere::ChangeStateLoadingWheel);
}

} // namespace Morvana
