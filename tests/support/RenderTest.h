#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace Testing {

/// A small screen, and a camera that shows the square from (-1, -1) to (1, 1) of the XY plane on black.
class RenderTest : public EngineTest {
protected:
    static constexpr int kSide = 128;

    RenderTest();

    static Engine::Shared<Engine::Material> Unlit(Engine::Color color = Engine::Colors::kWhite);
    static Engine::MeshRenderer& AddQuad(Engine::Shared<Engine::Material> material, Engine::Vector3 position = {},
                                         float side = 2);
    static Engine::MeshRenderer& AddBox(Engine::Shared<Engine::Material> material, Engine::Vector3 position = {},
                                        Engine::Vector3 size = Engine::kUnitScale);
    /// A quad that shows `Quarters` over the whole view.
    static Engine::MeshRenderer& AddQuarters();

    static Engine::Bitmap Screen() { return Engine::Rendering::Get().ReadScreen(); }
    /// Draws, and gives the pixel on which a point of the world falls.
    Engine::Color32 PixelAt(Engine::Vector3 point = {}) const;

    Engine::Ref<Engine::Camera> camera;
};

} // namespace Testing
