/*
 * Supplies the cube-specific steps of a panorama loader: it builds two nested cubes, sends each
 * new folder to the inner one, then empties the outer one and swaps their roles. InitViews has to
 * run first, since the other steps here use both cubes without a check.
 */
#include "morvana/media/panorama/App360Loader.h"

using namespace Engine;

namespace Morvana {
namespace {

constexpr float kFrontScale = 0.9f;
constexpr float kBackScale = 1.1f;

} // namespace

void App360Loader::InitViews() {
    const auto makeCube = [&](const char* name) {
        Object& cube = Object::Create(name, &GetObject());
        auto& behaviour = cube.Add<Cube360Behaviour>();
        behaviour.Init(*this);
        return Ref<Cube360Behaviour>(&behaviour);
    };
    mCubeFront = makeCube("Cube01");
    mCubeBack = makeCube("Cube02");
    mCubeFront->GetObject().SetLocalScale(Vector3(kFrontScale, kFrontScale, kFrontScale));
    mCubeBack->GetObject().SetLocalScale(Vector3(kBackScale, kBackScale, kBackScale));
}

void App360Loader::EnableViews() {
    mCubeFront->SetAlpha(0);
    mCubeBack->SetAlpha(0);
}

void App360Loader::ShowNoPanorama() {
    // Two opaque cubes without pictures: what the viewer shows for a name that matches no folder.
    for (Cube360Behaviour* cube : {mCubeFront.Get(), mCubeBack.Get()}) {
        cube->SetAlpha(1);
        cube->UnLoad360();
    }
}

void App360Loader::LoadFront(const std::string& path) {
    mCubeFront->Load(path, source, ".jpg");
}

// The swap exchanges only the references, so the scales have to be set again. The cube that just
// faded in grows to 1.1 as the outer one, and the emptied, transparent one shrinks to 0.9 for the
// next load.
void App360Loader::ClearBackAndSwap() {
    mCubeBack->SetAlpha(0);
    mCubeBack->UnLoad360();
    std::swap(mCubeFront, mCubeBack);
    mCubeFront->GetObject().SetLocalScale(Vector3(kFrontScale, kFrontScale, kFrontScale));
    mCubeBack->GetObject().SetLocalScale(Vector3(kBackScale, kBackScale, kBackScale));
}

void App360Loader::Describe(Type<App360Loader>& type) {
    type.Inherits<PanoramaLoader>().Setting("cubeShader", &App360Loader::cubeShader);
}

} // namespace Morvana
