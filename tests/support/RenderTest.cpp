/*
 * Sets up a camera and builds simple shapes for it to draw, then reads single pixels back by their
 * place in the world.
 */
#include "support/RenderTest.h"

using namespace Engine;

namespace Testing {

RenderTest::RenderTest() : camera(Spawn<Camera>()) {
    // The square screen makes the view as wide as it is high: two units over 128 pixels, or 64
    // pixels a unit.
    Device::Current().screenWidth = Device::Current().screenHeight = kSide;
    camera->orthographic = true;
    camera->orthographicSize = 1;
    camera->clear = ClearMode::Solid;
    camera->GetObject().SetPosition({0, 0, -10});
}

Shared<Material> RenderTest::Unlit(Color color) {
    const auto material = MakeAsset<Material>(Shaders::kUnlit);
    material->SetMainColor(color);
    if (color.a < 1)
        material->SetSurface(Surface::Transparent);
    return material;
}

MeshRenderer& RenderTest::AddQuad(Shared<Material> material, Vector3 position, float side) {
    MeshRenderer& renderer = AddBox(std::move(material), position, kUnitScale * side);
    // Swaps the cube for a flat mesh and keeps the object, its place and its scale.
    renderer.Get<MeshShape>()->mesh = Mesh::Quad();
    return renderer;
}

MeshRenderer& RenderTest::AddBox(Shared<Material> material, Vector3 position, Vector3 size) {
    Object& object = Object::Create("Shape");
    object.SetPosition(position);
    object.SetLocalScale(size);
    return MeshRenderer::AddTo(object, Mesh::Cube(), {std::move(material)});
}

MeshRenderer& RenderTest::AddQuarters() {
    const auto material = Unlit();
    material->SetMainTexture(MakeAsset<Texture>(Quarters()));
    return AddQuad(material);
}

// The point must lie inside the view, and each call reads the whole screen again.
Color32 RenderTest::PixelAt(Vector3 point) const {
    const Vector3 pixel = camera->WorldToScreen(point);
    return Screen().At(FloorToInt(pixel.x), FloorToInt(pixel.y));
}

} // namespace Testing
