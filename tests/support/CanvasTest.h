#pragma once

#include "engine/render/Rendering.h"
#include "engine/ui/canvas/UiRect.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace Testing {

/// A screen of 200 by 100 pixels, black where the UI draws nothing.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() {
        Engine::Device::Current().screenWidth = 200;
        Engine::Device::Current().screenHeight = 100;
    }

    /// Loads the overlay canvas "/Ui" with these children.
    void LoadUi(std::string_view children) {
        LoadObjects(fmt::format(R"([{{"name": "Ui", "components": [{{"type": "CanvasScaler"}}], "children": [{}]}}])",
                                children));
        Step();
    }

    static Engine::UiRect& RectAt(std::string_view path) { return ComponentAt<Engine::UiRect>(path); }
    static Engine::Rect OnScreen(std::string_view path) {
        const auto corners = RectAt(path).WorldCorners();
        return Engine::Rect::FromCorners(corners[0].XY(), corners[2].XY());
    }
    static Engine::Bitmap Screen() { return Engine::Rendering::Get().ReadScreen(); }
};

} // namespace Testing
