/*
 * Checks small components that tie a canvas or an element to something else: a camera's viewport
 * to an element, a world canvas to a camera that sees it, and a ratio, a layout size or a colour
 * to its source. Each test loads a scene, changes the source and steps frames, because most of
 * these components catch up during a frame rather than at the moment of the change.
 */
#include "morvana/ui/adapters/CanvasAdapters.h"
#include "engine/ui/graphics/Panel.h"
#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;

namespace {

using CanvasAdaptersTest = Testing::WidgetTest;

TEST_F(CanvasAdaptersTest, ACameraDrawsIntoItsElementOnAnOverlayAndOnTheWholeScreenElsewhere) {
    Device::Current().screenWidth = 2000;
    Device::Current().screenHeight = 1000;
    LoadObjects(R"([{"name": "Eye", "components": [{"type": "Camera"}]},
        {"name": "UI", "components": [{"type": "Canvas"}], "children": [
            {"name": "View", "components": [{"type": "UiRect", "anchorMin": [0.5, 0], "anchorMax": [1, 1]},
                                            {"type": "UiRectCamSize", "targetCamera": "/Eye"}]}]},
        {"name": "World", "components": [{"type": "Canvas", "mode": "World"}]}])");
    // The element spans the right half of the screen, from 0.5 to 1 of 2000 pixels, so the camera
    // gets 1000 pixels starting at 1000.
    Step(2);
    const Camera& eye = ComponentAt<Camera>("/Eye");
    const Rect pixels = eye.PixelRect();
    EXPECT_FLOAT_EQ(pixels.x, 1000);
    EXPECT_FLOAT_EQ(pixels.y, 0);
    EXPECT_FLOAT_EQ(pixels.width, 1000);
    EXPECT_FLOAT_EQ(pixels.height, 1000);

    // Resized with the screen, one frame later.
    Device::Current().screenWidth = 1000;
    Step(3);
    EXPECT_FLOAT_EQ(eye.PixelRect().x, 500);

    Object& view = ObjectAt("/UI/View");
    // On a world canvas the element no longer maps to a part of the screen, so the camera gets the
    // full viewport back. UpdateCamera is called directly and works even though the element is
    // inactive.
    view.SetParent(&ObjectAt("/World"), Keep::Local);
    view.SetActive(false);
    view.Get<UiRectCamSize>()->UpdateCamera();
    EXPECT_EQ(eye.viewport, Rect(0, 0, 1, 1));
}

TEST_F(CanvasAdaptersTest, AWorldCanvasSwitchesToTheNextCameraThatSeesItsLayerInTheSameFrame) {
    // The first camera in the scene draws only the Floor layer and has to be passed over, even
    // though it is active.
    LoadObjects(R"([{"name": "Blind", "components": [{"type": "Camera", "cullingMask": ["Floor"]}]},
        {"name": "First", "components": [{"type": "Camera"}]},
        {"name": "Second", "components": [{"type": "Camera"}]},
        {"name": "Board", "components": [{"type": "Canvas", "mode": "World"}, {"type": "SetCanvasWorldCam"}]}])");
    Step();
    const Canvas& board = ComponentAt<Canvas>("/Board");
    EXPECT_EQ(board.camera.Get(), &ComponentAt<Camera>("/First"));
    // A single step is enough: the canvas must not spend a frame with a camera that is switched
    // off.
    ObjectAt("/First").SetActive(false);
    Step();
    EXPECT_EQ(board.camera.Get(), &ComponentAt<Camera>("/Second"));
}

TEST_F(CanvasAdaptersTest, TheSmallAdaptersFollowTheScreenAnotherElementAndTheScale) {
    Device::Current().screenWidth = 1600;
    Device::Current().screenHeight = 900;
    LoadUi(
        R"([{"name": "Fit", "components": [{"type": "AspectFitter"}, {"type": "AspectRatioFitterBasedOnScreenSize"}]},
        {"name": "Model", "components": [{"type": "LayoutElement", "minWidth": 30, "preferredHeight": 70}]},
        {"name": "Copy", "components": [{"type": "CopyLayoutProperty", "m_TargetLayout": "/UI/Model"}]},
        {"name": "Orphan", "components": [{"type": "CopyLayoutProperty"}]},
        {"name": "Bar", "components": [{"type": "Panel"}, {"type": "UIScaleColor",
            "colorGradient": {"colorKeys": [{"color": "#000000FF", "time": 0}, {"color": "#FFFFFFFF", "time": 1}]}}]}])");
    EXPECT_FLOAT_EQ(ComponentAt<AspectFitter>("/UI/Fit").Ratio(), 16.f / 9);

    // The copy answers with the model's own values on each axis. Without a target it reports -1,
    // meaning it asks for no size.
    const auto& copy = ComponentAt<CopyLayoutProperty>("/UI/Copy");
    EXPECT_FLOAT_EQ(copy.Sizes(Axis::Horizontal).min, 30);
    EXPECT_FLOAT_EQ(copy.Sizes(Axis::Vertical).preferred, 70);
    EXPECT_FLOAT_EQ(ComponentAt<CopyLayoutProperty>("/UI/Orphan").Sizes(Axis::Vertical).preferred, -1);

    Object& bar = ObjectAt("/UI/Bar");
    // The vertical scale picks the place on a gradient from black to white: 0.5 gives mid grey, 0
    // gives black, and 3 is held at the white end.
    for (const auto& [scale, grey] : {std::pair(0.5f, 0.5f), std::pair(3.f, 1.f), std::pair(0.f, 0.f)}) {
        bar.SetLocalScale({1, scale, 1});
        Step();
        EXPECT_NEAR(bar.Get<Panel>()->GetColor().r, grey, 0.01) << scale;
    }
}

} // namespace
