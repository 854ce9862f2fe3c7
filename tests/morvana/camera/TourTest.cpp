/*
 * Runs the tour camera components in small scenes written as JSON: a flight between cameras, a
 * looping visit, and the mode and viewpoint menus. Each test acts on a component or taps, steps
 * simulated frames, then reads poses, variables and active flags. Frames run at 60 a second, so
 * Step(15) is a quarter of a second. Taps and button animations take effect late, and the tests
 * step past that delay.
 */
#include "engine/locale/Localization.h"
#include "engine/ui/text/Label.h"
#include "morvana/camera/CameraTest.h"
#include "morvana/camera/modes/OrbiterPathTest.h"
#include "morvana/camera/tour/AutomaticVisit.h"
#include "morvana/camera/tour/CameraLerpBehaviour.h"
#include "morvana/camera/tour/CameraModeNeed.h"
#include "morvana/camera/tour/InitCameraMode.h"

using namespace Engine;
using namespace Morvana;
using Testing::IsAt;

namespace {

class CameraLerpTest : public Testing::CameraTest {
protected:
    // Target supplies the end pose and field of view, and Flying is the camera seen on the way.
    // Done starts inactive, so finding it active proves that the actions ran.
    Scene& scene = LoadObjects(R"([
        { "name": "Source", "position": [10, 0, 0], "components": [{ "type": "CameraItem" }] },
        { "name": "Target", "active": false, "position": [0, 0, 20], "rotation": [0, 90, 0],
          "components": [{ "type": "Camera", "fieldOfView": 28 }, { "type": "CameraItem" }] },
        { "name": "Flying", "active": false, "components": [{ "type": "Camera" }] },
        { "name": "Done", "active": false },
        { "name": "Lerp", "components": [{ "type": "CameraLerpBehaviour", "cameraTarget": "/Target", "lerpCamera": "/Flying",
            "actionsWhenDone": [{ "actionType": "EnableObject", "targetTransform": "/Done" }] }] }])");
    CameraLerpBehaviour& lerp = ComponentAt<CameraLerpBehaviour>("/Lerp");
};

TEST_F(CameraLerpTest, ItSwingsAboutTheOriginThenHandsBackAndActs) {
    lerp.DoLerp();
    Step(15);
    EXPECT_FALSE(ObjectAt("/Source").IsActive());
    // A quarter of the way: 12.5 from the origin at 22.5 degrees, and 0.15625 of the change of field of view.
    EXPECT_THAT(ObjectAt("/Flying").Position(), IsAt(11.5485f, 0, 4.7835f));
    EXPECT_NEAR(ObjectAt("/Flying").EulerAngles().y, 22.5, 0.01);
    // The 0.15625 is 3 × 0.25² − 2 × 0.25³, an eased quarter, while distance and angle go
    // linearly. From 60 to 28 it takes off 32 × 0.15625 = 5.
    EXPECT_NEAR(lerp.lerpCamera->fieldOfView, 55, 0.01);

    StepSeconds(1);
    EXPECT_EQ(CameraItem::CurrentActive(), ObjectAt("/Source").Get<CameraItem>());
    EXPECT_FALSE(ObjectAt("/Flying").IsActive());
    EXPECT_TRUE(ObjectAt("/Done").IsActive());
}

TEST_F(CameraLerpTest, CutShortItHandsBackWithoutActing) {
    lerp.DoLerp();
    Step(15);
    // Switching the object off must end the flight at once, so the checks that follow come without
    // a step.
    lerp.GetObject().SetActive(false);
    EXPECT_TRUE(ObjectAt("/Source").IsActive());
    EXPECT_FALSE(ObjectAt("/Flying").IsActive());
    StepSeconds(1);
    EXPECT_FALSE(ObjectAt("/Done").IsActive());

    // The scene may also end in mid-flight.
    lerp.GetObject().SetActive(true);
    lerp.DoLerp();
    LoadObjects("[]");
    EXPECT_FALSE(CameraItem::CurrentActive());
}

TEST_F(CameraLerpTest, WithNoCameraShowingItOnlyActs) {
    // With its only showing camera disabled, the lerp has no start, so DoLerp runs the actions at
    // once, without a step.
    ComponentAt<Camera>("/Source").SetEnabled(false);
    lerp.DoLerp();
    EXPECT_THAT(TakeInfos(), testing::Contains("No camera to lerp from"));
    EXPECT_TRUE(ObjectAt("/Done").IsActive());
}

class VisitTest : public Testing::CameraTest {
protected:
    // Restarts before loading, so that the components start on the wanted device. The knots form a
    // closed ring of radius 10, raised to height 5 by the position of Path.
    void LoadVisit(bool headless) {
        Restart([=](Device& device) { device.headless = headless; });
        LoadObjects(R"([
            { "name": "Path", "position": [0, 5, 0], "components": [{ "type": "SplineContainer", "splines": [{ "closed": true, "knots": [
                { "position": [10, 0, 0] }, { "position": [0, 0, 10] }, { "position": [-10, 0, 0] }, { "position": [0, 0, -10] }] }] }] },
            { "name": "Visit", "components": [{ "type": "CameraPath", "container": "/Path", "speed": 0.25, "timeOutBatchMode": 2 },
                { "type": "NavAutoTap", "autoModeVariable": { "type": "BooleanVariable", "defaultValue": true },
                  "cameraManualList": ["/Path", "/Fly", "/Orbit"] }] },
            { "name": "Fly", "active": false, "components": [{ "type": "SetPosition" }] },
            { "name": "Orbit", "active": false, "components": [{ "type": "OrbiterPathTest", "target": "/Path" }] }])");
    }
};

TEST_F(VisitTest, ItLoopsLookingLeftUntilATapHandsItsPoseOver) {
    LoadVisit(false);
    const Object& visit = ObjectAt("/Visit");
    // 300 frames are 5 seconds, which at 0.25 laps a second makes 1.25 laps: once round and on to
    // the second knot. Travel there is towards −x, so looking left faces the centre.
    Step(300);
    EXPECT_THAT(visit.Position(), IsAt(0, 5, 10, 0.02f));
    EXPECT_THAT(visit.Forward(), IsAt(0, 0, -1));
    EXPECT_FALSE(Runtime::IsQuitRequested());

    auto& tap = ComponentAt<NavAutoTap>("/Visit");
    ComponentAt<CameraPath>("/Visit").SetEnabled(false);
    Tap(kCentre);
    // A tap is acted on later, so disabling the component straight after it must drop it.
    tap.SetEnabled(false);
    StepSeconds(1);
    EXPECT_TRUE(tap.autoModeVariable->Value());

    tap.SetEnabled(true);
    Tap(kCentre);
    StepSeconds(1);
    EXPECT_FALSE(tap.autoModeVariable->Value());
    EXPECT_EQ(ObjectAt("/Fly").Position(), visit.Position());
    // The pose is 10 units along z from the target, level with it and facing it, as in the
    // viewpoint test below, which expects the same values.
    EXPECT_THAT(ComponentAt<OrbiterPathTest>("/Orbit").currentPosition, IsAt(0.5f, 0, 1));
}

TEST_F(VisitTest, WithoutAWindowItQuitsAfterItsTimeOut) {
    LoadVisit(true);
    StepSeconds(1.5f);
    // The blink restarts the count: 3 seconds pass in all, but only 1.5 since, which is short of
    // the 2 allowed.
    Blink(ObjectAt("/Visit"));
    StepSeconds(1.5f);
    EXPECT_FALSE(Runtime::IsQuitRequested());
    StepSeconds(1);
    EXPECT_TRUE(Runtime::IsQuitRequested());
}

using CameraMenuTest = Testing::CameraTest;

TEST_F(CameraMenuTest, OnlyOfferedModesAreShownAndSet) {
    // Both buttons start in the wrong state, so each has to change. The second entry leaves out
    // modeState, which then reads as false and outweighs its modeIsOn.
    LoadObjects(R"([{ "name": "Offered", "active": false }, { "name": "Withheld" },
        { "name": "Modes", "components": [{ "type": "InitCameraMode", "modesAvailable": [
            { "modeState": true, "modeIsOn": true, "booleanVariable": { "type": "BooleanVariable" }, "buttonsGo": ["/Offered"] },
            { "modeIsOn": true, "booleanVariable": { "type": "BooleanVariable" }, "buttonsGo": ["/Withheld"] }] }] }])");
    for (const auto& mode : ComponentAt<InitCameraMode>("/Modes").modesAvailable) {
        EXPECT_EQ(mode.booleanVariable->Value(), mode.modeState);
        EXPECT_EQ(mode.buttonsGo[0]->IsActive(), mode.modeState);
    }
}

TEST_F(CameraMenuTest, APartThatNeedsCertainModesTakesTheCameraFromAnyOtherWhileItIsOn) {
    LoadObjects(R"([{ "name": "Tab", "components": [{ "type": "CameraModeNeed", "accepted": [0, 1], "fallback": 0,
        "whileOn": { "type": "BooleanVariable" }, "mode": { "type": "IntVariable", "defaultValue": 2 } }] }])");
    const auto& need = ComponentAt<CameraModeNeed>("/Tab");
    // Mode 2 isn't accepted but stands while whileOn is false. Once that is true, a refused mode
    // becomes the fallback within the Set itself.
    EXPECT_EQ(need.mode->Value(), 2);
    need.whileOn->Set(true);
    EXPECT_EQ(need.mode->Value(), 0);
    need.mode->Set(1);
    EXPECT_EQ(need.mode->Value(), 1);
    need.mode->Set(4);
    EXPECT_EQ(need.mode->Value(), 0);
    need.whileOn->Set(false);
    need.mode->Set(2);
    EXPECT_EQ(need.mode->Value(), 2);
}

TEST_F(CameraMenuTest, AViewpointsButtonPlacesBothCamerasOnceItsAnimationEnds) {
    WriteContent("terms.json",
                 R"({ "type": "TermSource", "terms": { "FLOOR": { "en": "Floor {[N]}", "fr": "Étage {[N]}" } } })");
    LoadObjects(R"([
        { "name": "Terms", "components": [{ "type": "SceneTerms", "sources": ["terms.json"] }] },
        { "name": "Spot", "position": [0, 0, 10], "rotation": [0, 180, 0],
          "components": [{ "type": "LocalizedParameters", "parameters": [{ "name": "N", "value": "3" }] }] },
        { "name": "Fly", "components": [{ "type": "SetPosition" }] },
        { "name": "Orbit", "components": [{ "type": "OrbiterPathTest", "target": "/Terms" }] },
        { "name": "Blueprints", "active": false, "children": [
            { "name": "Button", "components": [{ "type": "RichLabel" }, { "type": "ColorGraphicClickAnimation" }] }] },
        { "name": "Menu", "components": [{ "type": "PointOfView", "povParent": ".", "povBlueprint": "/Blueprints/Button",
            "flyCam": "/Fly", "orbitCam": "/Orbit", "povList": [{ "target": "/Spot", "term": { "term": "FLOOR" } }] }] },
        { "name": "Empty", "components": [{ "type": "PointOfView", "povUiList": ["Title"] }], "children": [{ "name": "Title" }] }])");
    EXPECT_FALSE(ObjectAt("/Empty/Title").IsActive());

    // The button is a copy of the blueprint placed under Menu, and its N comes from the parameters
    // on Spot.
    Object& button = ObjectAt("/Menu").Child(0);
    EXPECT_EQ(button.Get<Label>()->Text(), "Floor 3");
    Localization::Get().SetLanguage("fr");
    EXPECT_EQ(button.Get<Label>()->Text(), "Étage 3");

    button.Send("OnSubmit");
    StepSeconds(0.2f);
    // The animation is still running at 0.2 seconds and over by 0.4; the cameras wait for its end.
    EXPECT_THAT(ObjectAt("/Fly").Position(), IsAt(0, 0, 0));
    StepSeconds(0.2f);
    // Position (0, 0, 10) plus forward (0, 0, −1) checks both halves of the pose at once.
    EXPECT_THAT(ObjectAt("/Fly").Forward() + ObjectAt("/Fly").Position(), IsAt(0, 0, 9));
    EXPECT_THAT(ComponentAt<OrbiterPathTest>("/Orbit").currentPosition, IsAt(0.5f, 0, 1));
}

} // namespace
