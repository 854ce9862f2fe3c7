#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "morvana/camera/CameraTest.h"
#include "morvana/camera/facing/Billboards.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Morvana;
using Testing::IsAt;

namespace {

MATCHER_P(TurnsLike, expected, "") {
    return Angle(arg, expected) < 0.05f;
}

/// Two cameras that see the floor layer, the first looking north from the south, the second looking down on it.
class BillboardTest : public Testing::CameraTest {
protected:
    Scene& scene = LoadObjects(R"([
        { "name": "Front", "position": [0, 0, -10], "components": [{ "type": "Camera", "cullingMask": ["Floor"] }] },
        { "name": "Above", "position": [0, 10, 0], "rotation": [90, 0, 0],
          "components": [{ "type": "Camera", "cullingMask": ["Floor"], "depth": 1 }] },
        { "name": "Tree", "position": [5, 0, 0], "layer": "Floor" }])");
    Object& front = ObjectAt("/Front");
    Object& above = ObjectAt("/Above");
    Object& tree = ObjectAt("/Tree");
};

TEST_F(BillboardTest, TheFirstCameraIsKeptUntilDeactivatedAndOnlySomeRecheckItsMask) {
    auto& facing = tree.Add<CameraFacingBillboard>();
    auto& scaling = tree.Add<ConstantObjectPixelSizeScale>();
    EXPECT_EQ(facing.TargetCamera(), front.Get<Camera>());
    EXPECT_EQ(scaling.TargetCamera(), front.Get<Camera>());

    front.Get<Camera>()->cullingMask = LayerMask::Of(Layers::Find("UI"));
    EXPECT_EQ(facing.TargetCamera(), front.Get<Camera>());
    EXPECT_EQ(scaling.TargetCamera(), above.Get<Camera>());

    front.SetActive(false);
    EXPECT_EQ(facing.TargetCamera(), above.Get<Camera>());
    above.SetActive(false);
    EXPECT_EQ(facing.TargetCamera(), nullptr);
    tree.SetRotation(Quaternion::Euler(0, 33, 0));
    Step();
    EXPECT_THAT(tree.Rotation(), TurnsLike(Quaternion::Euler(0, 33, 0)));
}

TEST_F(BillboardTest, EachModeTurnsTheTreeItsWay) {
    front.SetPosition({5, 10, -10});
    front.SetRotation(Quaternion::Euler(45, 0, 0));
    const struct {
        CameraFacingBillboard::CameraFacingBillboardMode mode;
        Vector3 expectedForward;
    } cases[] = {
        {CameraFacingBillboard::CameraFacingBillboardMode::LookAt, Vector3(0, 10, -10).Normalized()},
        {CameraFacingBillboard::CameraFacingBillboardMode::LookAtYawOnly, {0, 0, -1}},
        {CameraFacingBillboard::CameraFacingBillboardMode::Parrallele, Vector3(0, 1, -1).Normalized()},
    };
    auto& facing = tree.Add<CameraFacingBillboard>();
    for (const auto& [mode, expected] : cases) {
        facing.mode = mode;
        Step();
        EXPECT_THAT(tree.Forward(), IsAt(expected.x, expected.y, expected.z)) << int(mode);
        EXPECT_THAT(tree.Up().y, testing::Gt(0)) << int(mode);
    }

    facing.rotationOffset = {0, 90, 0};
    Step();
    EXPECT_THAT(tree.Forward(), IsAt(-1, 0, 0));
}

TEST_F(BillboardTest, WithoutADirectionOnlyTheOffsetTurns) {
    auto& facing = tree.Add<CameraFacingBillboard>([](CameraFacingBillboard& added) {
        added.mode = CameraFacingBillboard::CameraFacingBillboardMode::LookAt;
        added.rotationOffset = {0, 30, 0};
    });
    tree.SetPosition(front.Position());
    Step();
    EXPECT_THAT(tree.Rotation(), TurnsLike(Quaternion::Euler(0, 30, 0)));

    // From straight above, an upright billboard has no heading to take.
    front.SetActive(false);
    facing.mode = CameraFacingBillboard::CameraFacingBillboardMode::LookAtYawOnly;
    Step();
    EXPECT_THAT(tree.Rotation(), TurnsLike(Quaternion::Euler(0, 30, 0)));
}

TEST_F(BillboardTest, TheRendererBillboardTurnsJustBeforeItsCameraDraws) {
    MeshRenderer::AddTo(tree, Mesh::Quad(), {MakeAsset<Material>(Shaders::kUnlit)});
    auto& billboard = tree.Add<BillboardRendererBehaviour>([](auto& added) { added.yawRotationOnly = true; });
    front.SetRotation(Quaternion::Euler(30, 20, 0));
    (void)front.Get<Camera>()->RenderToBitmap(8, 8, 1);
    EXPECT_THAT(tree.Rotation(), TurnsLike(Quaternion::Euler(0, 200, 0)));

    // A camera that does not draw the tree leaves it alone, and so does a switched-off renderer.
    tree.SetRotation({});
    (void)Object::Create("Sky").Add<Camera>([](Camera& camera) { camera.cullingMask = {}; }).RenderToBitmap(8, 8, 1);
    tree.Get<MeshRenderer>()->SetEnabled(false);
    (void)front.Get<Camera>()->RenderToBitmap(8, 8, 1);
    EXPECT_THAT(tree.Rotation(), TurnsLike(Quaternion{}));

    billboard.yawRotationOnly = false;
    billboard.Face();
    EXPECT_THAT(tree.Forward(), IsAt(-front.Forward().x, -front.Forward().y, -front.Forward().z));
}

TEST_F(BillboardTest, TheHidingBillboardRaisesAllOnEnablingAndThenOnlyChanges) {
    std::vector<std::string> raised;
    auto& hiding = tree.Add<CameraHidingBillboard>([&](CameraHidingBillboard& added) {
        added.frontAxis.axis = AxisVector3::AxisEnum::InvertAxisZ;
        added.onEventChange.Add(&listener, [&](bool facing) { raised.push_back(fmt::format("{}", facing)); });
        added.onEventChangeInverted.Add(&listener, [&](bool back) { raised.push_back(fmt::format("not {}", back)); });
        added.onEventChangeTrue.Add(&listener, [&] { raised.push_back("front"); });
        added.onEventChangeFalse.Add(&listener, [&] { raised.push_back("back"); });
    });
    EXPECT_THAT(raised, testing::ElementsAre("true", "not false", "front"));
    EXPECT_TRUE(hiding.State());

    raised.clear();
    Step(2);
    hiding.SetEnabled(false);
    hiding.SetEnabled(true);
    EXPECT_THAT(raised, testing::ElementsAre("true", "not false", "front"));

    raised.clear();
    tree.SetRotation(Quaternion::Euler(0, 180, 0));
    Step(2);
    EXPECT_THAT(raised, testing::ElementsAre("false", "not true", "back"));

    raised.clear();
    hiding.SetState(false);
    hiding.SetState(true);
    EXPECT_THAT(raised, testing::ElementsAre("true", "not false", "front"));
}

/// A plan view 100 units high on a screen 1,000 pixels high, at 400 dots per inch.
class ScreenSizeTest : public Testing::CameraTest {
protected:
    Scene& Prepare() {
        Restart([](Device& device) {
            device.screenWidth = 600;
            device.screenHeight = 1000;
            device.dotsPerInch = 400;
        });
        return LoadObjects(R"([
            { "name": "Plan", "components": [{ "type": "Camera", "orthographic": true, "orthographicSize": 50 }] },
            { "name": "Marker", "scale": [1, 2, 3] }])");
    }

    Scene& scene = Prepare();
    Object& marker = ObjectAt("/Marker");
    Camera& plan = ComponentAt<Camera>("/Plan");
};

TEST_F(ScreenSizeTest, PixelsScaleByTheVisibleHeightWithinTheLimit) {
    auto& scaling = marker.Add<ConstantObjectPixelSizeScale>();
    Step();
    EXPECT_THAT(marker.LocalScale(), IsAt(0.2f, 0.4f, 0.6f, 1e-4f));

    scaling.scaleMultiplier = {2, 100, 100};
    scaling.mLimit = {0, 0.3f};
    Step();
    EXPECT_THAT(marker.LocalScale(), IsAt(0.3f, 0.6f, 0.9f, 1e-4f));

    plan.orthographic = false;
    plan.orthographicSize = 1;
    Step();
    EXPECT_THAT(marker.LocalScale(), IsAt(0.3f, 0.6f, 0.9f, 1e-4f));
}

TEST_F(ScreenSizeTest, CentimetresScaleByTheDensityAndEachAxisByItsMultiplier) {
    auto& scaling = marker.Add<ConstantObjectSizeScale>([](auto& added) { added.scaleMultiplier = {1, 0.5f, 2}; });
    Step();
    EXPECT_THAT(marker.LocalScale(), IsAt(31.496f, 31.496f, 188.976f, 0.01f));

    // The scale to come back to is the one of the first enabling.
    scaling.SetEnabled(false);
    EXPECT_THAT(marker.LocalScale(), IsAt(1, 2, 3));
    marker.SetLocalScale({7, 7, 7});
    scaling.SetEnabled(true);
    scaling.SetEnabled(false);
    EXPECT_THAT(marker.LocalScale(), IsAt(1, 2, 3));

    plan.GetObject().SetActive(false);
    scaling.SetEnabled(true);
    Step();
    EXPECT_THAT(marker.LocalScale(), IsAt(1, 2, 3));
}

TEST(NorthArrowMaths, AngleFromTheHeadingToNorth) {
    EXPECT_NEAR(NorthArrowAngle(kForward, kUp, kForward), 0, 1e-4);
    EXPECT_NEAR(NorthArrowAngle(kRight, kUp, kForward), 90, 1e-3);
    EXPECT_NEAR(NorthArrowAngle(Vector3(-1, 0, 0), kUp, kForward), -90, 1e-3);
    // Looking straight down, the top of the screen gives the heading.
    EXPECT_NEAR(NorthArrowAngle({0, -1, 0}, kRight, kForward), 90, 1e-3);
    EXPECT_EQ(NorthArrowAngle(kForward, kUp, kUp), 0);
}

TEST(NorthArrowMaths, TheFieldOfViewFillsItsShareRoundedToEven) {
    EXPECT_EQ(FieldOfViewFillPercent(60), 17);
    EXPECT_EQ(FieldOfViewFillPercent(9), 2);
    EXPECT_EQ(FieldOfViewFillPercent(360), 100);
}

TEST_F(BillboardTest, TheArrowPointsNorthAndItsFixedChildrenStayStill) {
    LoadObjects(R"([
        { "name": "North", "rotation": [0, 90, 0] },
        { "name": "Compass", "rotation": [0, 0, 10], "layer": "Floor", "children": [
            { "name": "Arrow", "layer": "Floor", "children": [{ "name": "Letter" }] },
            { "name": "Sector", "components": [{ "type": "CircleGraphic" }] }] }])",
                LoadMode::Additive);
    Object& arrow = ObjectAt("/Compass/Arrow");
    auto& turning = arrow.Add<NorthCameraArrowRotation>([&](NorthCameraArrowRotation& added) {
        added.northTarget = ObjectAt("/North");
        added.rotationAxis.axis = AxisVector3::AxisEnum::AxisZ;
        added.rotationOffset = 5;
        added.fixRotationChildren = {ObjectAt("/Compass/Arrow/Letter")};
        added.cameraFieldOfView = ObjectAt("/Compass/Sector").Get<CircleGraphic>();
    });
    Step();
    EXPECT_THAT(arrow.LocalEulerAngles(), IsAt(0, 0, 275, 0.01f));
    EXPECT_THAT(ObjectAt("/Compass/Arrow/Letter").EulerAngles(), IsAt(0, 0, 10, 0.01f));
    EXPECT_EQ(turning.cameraFieldOfView->FillPercent(), 17);
    EXPECT_THAT(turning.cameraFieldOfView->GetObject().LocalEulerAngles(), IsAt(0, 0, 330, 0.01f));

    front.Get<Camera>()->orthographic = true;
    front.Get<Camera>()->fieldOfView = 9;
    front.SetRotation(Quaternion::Euler(0, 90, 0));
    Step();
    EXPECT_THAT(arrow.LocalEulerAngles(), IsAt(0, 0, 5, 0.01f));
    EXPECT_EQ(turning.cameraFieldOfView->FillPercent(), 17);
}

} // namespace
