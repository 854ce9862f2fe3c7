/*
 * Checks the path of a pointer from the touch layers through gestures to the objects and variables
 * that react. The first fixture counts taps that a controller sends into the scene by a ray; the
 * later tests cover a gesture that writes to variables behind a filter, and the order in which
 * layers are asked. TouchManager is shared state, so a layer added or switched off there changes
 * who receives the next pointer.
 */
#include "engine/input/TouchManager.h"
#include "morvana/camera/CameraTest.h"
#include "morvana/camera/gestures/MorvanaScreenTransformGesture.h"
#include "morvana/camera/gestures/TapController.h"
#include "morvana/camera/gestures/TouchLayers.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

/// A camera that looks through a plain wall at a body whose collider is on a child, with another tappable behind.
class TapControllerTest : public Testing::CameraTest {
protected:
    // The members are set up before this body runs, so the scene is loaded and its tappables can
    // be found here.
    TapControllerTest() {
        for (auto* item : Scenes::FindAll<TapControllerItemEvent>())
            item->actions.Add(&listener, [this, item] { tapped.push_back(item->GetObject().Name()); });
    }

    // Taps in quick succession form one sequence, which is judged when no further tap comes. The
    // pause lets that happen, and the exchange empties the list for the next call. A count of 0
    // just waits.
    std::vector<std::string> TapTimes(int count) {
        for (int tap = 0; tap < count; ++tap)
            Tap(kCentre);
        StepSeconds(0.6f);
        return std::exchange(tapped, {});
    }

    // The wall at depth 3 has a collider but nothing tappable. The body at 6 has its collider on
    // the child, and both carry an item event; the far box waits at 9.
    Scene& scene = LoadObjects(R"([
        { "name": "View", "components": [{ "type": "Camera" }, { "type": "FullScreenLayer" },
                                         { "type": "TapController", "mask": "Everything" }] },
        { "name": "Wall", "position": [0, 0, 3], "components": [{ "type": "BoxCollider" }] },
        { "name": "Far", "position": [0, 0, 9], "components": [{ "type": "BoxCollider" }, { "type": "TapControllerItemEvent" }] },
        { "name": "Body", "position": [0, 0, 6],
          "components": [{ "type": "RigidBody", "isKinematic": true }, { "type": "TapControllerItemEvent" }],
          "children": [{ "name": "Shape", "components": [{ "type": "BoxCollider" }, { "type": "TapControllerItemEvent" }] }] }])");
    TapController& controller = ComponentAt<TapController>("/View");
    std::vector<std::string> tapped;
};

TEST_F(TapControllerTest, ASequenceOfAFittingLengthReachesTheNearestTappableOnce) {
    // Ten taps give one event, and it goes to the owner of the rigid body: neither the child that
    // was hit nor the box behind is told. With the filter as it comes, eleven taps are too many.
    EXPECT_THAT(TapTimes(10), ElementsAre("Body"));
    EXPECT_THAT(TapTimes(11), ElementsAre());

    // Equal limits accept exactly that count, so one tap and three taps reach nobody.
    controller.filter.minTap = controller.filter.maxTap = 2;
    for (const int count : {1, 2, 3})
        EXPECT_EQ(TapTimes(count).size(), count == 2 ? 1u : 0u) << count;
}

TEST_F(TapControllerTest, DisablingForgetsTheSequence) {
    controller.filter.maxTap = 1;
    Tap(kCentre);
    // The tap made before is still waiting for its pause when the controller goes off.
    controller.SetEnabled(false);
    EXPECT_THAT(TapTimes(0), ElementsAre());
    controller.SetEnabled(true);
    // A remembered first tap would make this one the second, and two are more than maxTap allows.
    EXPECT_THAT(TapTimes(1), ElementsAre("Body"));
}

TEST_F(TapControllerTest, ASceneLayerGivesThePointerToTheColliderUnderIt) {
    // Place 0 puts the scene layer ahead of the full screen layer, so it is offered each pointer
    // first.
    TouchManager::Get().AddLayer(controller.GetObject().Add<SceneTouchLayer>(), 0);
    std::vector<Vector2> positions;
    ObjectAt("/Wall").Add<TapTouchAction>().actionsNormalizedScreenPos.Add(
        &listener, [&](Vector2 position) { positions.push_back(position); });
    // This tap misses the wall and must not appear in its list. The one at the centre goes to the
    // wall and not to the controller, as 640 / 1280 and 400 / 800.
    Tap({100, 100});
    EXPECT_THAT(TapTimes(1), ElementsAre());
    EXPECT_THAT(positions, ElementsAre(Vector2(0.5f, 0.5f)));
}

using GestureLayerTest = Testing::CameraTest;

TEST_F(GestureLayerTest, AGestureThatPassesTheFilterDrivesVariables) {
    // Each kind of pointer has its own condition: two fingers for touch, a button state for pen
    // and mouse.
    LoadObjects(R"([{ "name": "Pad", "components": [{ "type": "MorvanaScreenTransformGesture", "scaleX": 2,
        "inputType": "CumulatedNormalizedScreenPosition",
        "inputX": { "type": "FloatVariable" }, "inputRotation": { "type": "FloatVariable" },
        "gestureFilter": { "gesturePointerFilters": [
            { "filterType": "touch", "filterTouch": { "minPointers": 2 } },
            { "filterType": "pen", "filterPen": { "buttonStates": 1 } },
            { "filterType": "mouse", "filterMouse": { "buttonStates": 1 } }] } }] }])");
    const auto& pad = ComponentAt<MorvanaScreenTransformGesture>("/Pad");
    int changes = 0;
    pad.inputX->onChanged.Add(&listener, [&] { ++changes; });
    // Neither the right button nor a single finger passes the filter. The variable is not even
    // written when such a gesture ends, so the count stays 0.
    RightDrag(kCentre, {0, 0});
    Press({kCentre});
    MoveTo({{0, 0}});
    Release();
    EXPECT_EQ(changes, 0);
    pad.inputX->onChanged.Clear();

    Press({{0, 400}, {200, 400}});
    // The midpoint goes from 100 to 420 to 740, and the steps are summed: 640 of 1280 is 0.5,
    // doubled by scaleX. The second move also turns the fingers by 90 degrees.
    MoveTo({{320, 400}, {520, 400}});
    MoveTo({{740, 300}, {740, 500}});
    EXPECT_FLOAT_EQ(pad.inputX->Value(), 2 * 0.5f);
    Release();
    // The position goes back to 0 when the fingers leave, while the rotation keeps its last value.
    EXPECT_EQ(pad.inputX->Value(), 0);
    EXPECT_NEAR(pad.inputRotation->Value(), 90, 1e-3);

    // The pen is pressed through Input itself, since Press sends plain fingers. It uses id 0,
    // which MoveTo then moves. One pen is enough, because the minimum of two belongs to touch.
    Input::Get().PressFinger(0, {0, 0}, PointerKind::Pen);
    Step();
    MoveTo({{128, 0}});
    EXPECT_FLOAT_EQ(pad.inputX->Value(), 2 * 0.1f);
}

TEST_F(GestureLayerTest, LayersTakeTheirPlaces) {
    LoadObjects(R"([
        { "name": "Ordered", "components": [{ "type": "FullScreenLayer", "displayName": "screen" },
            { "type": "SceneTouchLayer", "displayName": "scene" }, { "type": "MorvanaChangeLayerOrder", "frameDelay": 3 }] },
        { "name": "Mode", "components": [{ "type": "RegisterCameraTouchLayer" }, { "type": "FullScreenLayer", "displayName": "mode" }] },
        { "name": "Hud", "components": [{ "type": "uiCameraLayer" }] }])");
    // Lists the layers from the first one asked to the last.
    const auto order = [] {
        std::vector<std::string> names;
        for (const Ref<TouchLayer>& layer : TouchManager::Get().Layers())
            names.push_back(layer->displayName);
        return names;
    };
    Step();
    // The canvas layer is at the front although its object comes last in the scene.
    EXPECT_THAT(order(), ElementsAre("UiCanvasLayer : Hud", "screen", "scene", "mode"));
    // When the delay has run out, the full screen layer goes behind the others, where it no longer
    // takes pointers meant for them.
    Step(3);
    EXPECT_THAT(order(), ElementsAre("UiCanvasLayer : Hud", "scene", "mode", "screen"));
    // Switching the object off takes its layer out at once, without a frame, and the others keep
    // their order.
    ObjectAt("/Mode").SetActive(false);
    EXPECT_THAT(order(), ElementsAre("UiCanvasLayer : Hud", "scene", "screen"));
}

} // namespace
