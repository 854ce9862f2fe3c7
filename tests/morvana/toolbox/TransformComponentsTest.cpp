/*
 * Loads small scenes from JSON, lets frames pass, and reads back where the components have put
 * their objects. Copying, clamping and the section plane do their work during Step, while
 * reparenting follows activation and the sun and box tests call methods that act at once. The
 * section plane tests also draw quads and read pixels, because the cut exists only in the rendered
 * image and the materials' values. Objects are looked up by path, so a successful lookup also
 * proves the parent.
 */
#include "morvana/toolbox/transform/TransformComponents.h"
#include "engine/render/MeshRenderer.h"
#include "support/RenderTest.h"

using namespace Engine;
using namespace Morvana;

namespace {

MATCHER_P(Near, expected, "") {
    // The tolerance is on the length of the difference, which absorbs the rounding left by
    // rotations. Exact comparisons remain where no rotation is involved.
    return (arg - expected).Length() < 1e-4f;
}

using TransformComponentsTest = Testing::EngineTest;

TEST_F(TransformComponentsTest, CopiedPositionsTakeTheirOffsetInTheSourcesFrameOrTheWorlds) {
    LoadObjects(R"([{"name": "Source", "position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [2, 2, 2]},
        {"name": "Self", "components": [{"type": "CopyTransformFull", "target": "/Source", "offsetPosition": [0, 1, 0]}]},
        {"name": "World", "components": [{"type": "CopyTransformFull", "target": "/Source", "offsetPosition": [0, 1, 0],
            "offsetPositionSpace": "World", "offsetRotation": [0, 90, 0], "offsetRotationtionSpace": "World",
            "copyScale": true}]}])");
    Step();
    const Object& source = ObjectAt("/Source");
    // In the source's frame the offset is turned and scaled with it, so one unit of y becomes two
    // units along the source's up axis.
    EXPECT_THAT(ObjectAt("/Self").Position(), Near(source.Position() + source.Up() * 2));
    // In world space the offset is added as it stands: (1, 2, 3) + (0, 1, 0).
    EXPECT_THAT(ObjectAt("/World").Position(), Near(Vector3{1, 3, 3}));
    EXPECT_THAT(ObjectAt("/Self").Forward(), Near(source.Forward()));
    // A world rotation offset is applied after the source's rotation, hence on the left of the
    // product; swapping the factors would turn about the source's own axis.
    EXPECT_THAT(ObjectAt("/World").Forward(), Near((Quaternion::Euler(0, 90, 0) * source.Rotation()) * kForward));
    EXPECT_EQ(ObjectAt("/World").LocalScale(), (Vector3{2, 2, 2}));
    // Scale is copied on request only, so this object keeps its own although the source's scale
    // stretched its offset.
    EXPECT_EQ(ObjectAt("/Self").LocalScale(), kUnitScale);

    ObjectAt("/Source").SetPosition({5, 0, 0});
    Step();
    EXPECT_THAT(ObjectAt("/World").Position(), Near(Vector3{5, 1, 0})) << "followed after every frame";
}

TEST_F(TransformComponentsTest, ACopyAtTheStartIsNotFollowedAndAnInvertedOneMovesTheOthers) {
    LoadObjects(R"([{"name": "Source", "position": [1, 0, 0]}, {"name": "Other", "position": [0, 0, 7]},
        {"name": "Once", "components": [{"type": "CopyTransformFull", "target": "/Source", "refreshCopy": "START"}]},
        {"name": "Both", "components": [{"type": "CopyTransformFull", "target": "/Source", "guidReference": "/Other",
            "refreshCopy": "START"}]},
        {"name": "Leader", "position": [0, 4, 0], "components": [{"type": "CopyTransformFull", "target": "/Other",
            "invertCopy": true, "copyRotation": false}]}])");
    Step();
    EXPECT_EQ(ObjectAt("/Once").Position(), (Vector3{1, 0, 0}));
    // This also depends on order: the copy at the start read (0, 0, 7) before Leader's inverted
    // copy moved Other to Leader's place.
    EXPECT_EQ(ObjectAt("/Both").Position(), (Vector3{0, 0, 7})) << "the reference is copied last, so it wins";
    ObjectAt("/Source").SetPosition({9, 9, 9});
    ObjectAt("/Leader").SetPosition({0, 5, 0});
    Step();
    EXPECT_EQ(ObjectAt("/Once").Position(), (Vector3{1, 0, 0}));
    // The inverted copy writes from its own object to the target, and with no refreshCopy given it
    // does so every frame.
    EXPECT_EQ(ObjectAt("/Other").Position(), (Vector3{0, 5, 0}));

    auto& once = ComponentAt<CopyTransformFull>("/Once");
    // A null target is accepted and leaves the component usable.
    once.ProcessWithTargetOnce(nullptr);
    once.ChangeTarget(&ObjectAt("/Leader"));
    // A component set to START ignores later frames, so a new target has no effect on the position
    // until Refresh copies it, here without a Step.
    once.Refresh();
    EXPECT_EQ(ObjectAt("/Once").Position(), (Vector3{0, 5, 0}));
}

TEST_F(TransformComponentsTest, AReparentedTargetGoesBackExactlyWhereItWas) {
    LoadObjects(R"([{"name": "Home", "position": [1, 1, 1], "children": [
            {"name": "Chair", "position": [2, 0, 0], "rotation": [0, 30, 0], "scale": [3, 3, 3]}]},
        {"name": "Room", "position": [10, 0, 0], "active": false, "components": [{"type": "SetParentBehaviour",
            "target": "/Home/Chair", "localPosition": [0, 1, 0], "changeScale": true, "localScale": [1, 2, 1]}]}])");
    // The pose is read while Room is still inactive, because activating it is what moves the
    // chair.
    const Vector3 position = ObjectAt("/Home/Chair").Position();
    const Vector3 forward = ObjectAt("/Home/Chair").Forward();
    ObjectAt("/Room").SetActive(true);
    Object& chair = ObjectAt("/Room/Chair");
    // The local position is taken in the new parent's frame: (10, 0, 0) + (0, 1, 0).
    EXPECT_EQ(chair.Position(), (Vector3{10, 1, 0}));
    EXPECT_EQ(chair.LocalScale(), (Vector3{1, 2, 1}));
    // The rotation is reset too, although the scene names none: the chair's 30 degrees are gone.
    EXPECT_THAT(chair.Forward(), Near(kForward));

    ObjectAt("/Room").SetActive(false);
    // The chair is looked up again under its old path, which works only once it is back under
    // Home. Its scale must return to 3, not keep the (1, 2, 1) it had in Room.
    Object& back = ObjectAt("/Home/Chair");
    EXPECT_THAT(back.Position(), Near(position));
    EXPECT_THAT(back.Forward(), Near(forward));
    EXPECT_EQ(back.LocalScale(), (Vector3{3, 3, 3}));
}

TEST_F(TransformComponentsTest, TheSunTurnsToAFractionOfItsRangeKeepingItsHeight) {
    LoadObjects(R"([{"name": "Sun", "rotation": [40, 120, 0]},
        {"name": "Time", "components": [{"type": "SunTimeBehaviour", "sunTarget": "/Sun"}]}])");
    auto& time = ComponentAt<SunTimeBehaviour>("/Time");
    // The range runs from -50 to 50 degrees, so the yaw is -50 + 100 * fraction: 0.75 gives 25,
    // and 0 gives -50, read as 310. Fractions outside 0 to 1 are clamped, so -1 equals 0 and 2
    // gives 50.
    const std::pair<float, float> cases[] = {{0.5f, 0}, {-1, 310}, {0, 310}, {0.75f, 25}, {2, 50}};
    for (const auto& [fraction, yaw] : cases) {
        time.SetSunPercentRange(fraction);
        const Vector3 angles = ObjectAt("/Sun").EulerAngles();
        // A yaw of zero may be read as 359.9999. The small shift before fmod carries it past 360,
        // so it compares as close to 0 and not as a full turn away.
        EXPECT_NEAR(std::fmod(angles.y + 0.001f, 360.0f), yaw + 0.001f, 1e-3f) << fraction;
        EXPECT_NEAR(angles.x, 40, 1e-3f) << fraction;
    }
}

TEST_F(TransformComponentsTest, ALocalClampKeepsToTheBoxInTheParentsFrame) {
    LoadObjects(R"([{"name": "Parent", "position": [100, 0, 0], "rotation": [0, 90, 0], "children": [
            {"name": "Local", "components": [{"type": "ClampTransformPosition",
                "boxSize": {"center": [0, 0, 5], "extents": [1, 1, 1]}}]}]},
        {"name": "World", "components": [{"type": "ClampTransformPosition", "space": "worldSpace",
            "boxSize": {"center": [0, 0, 5], "extents": [1, 1, 1]}}]}])");
    Step();
    // The box spans 4 to 6 in z, so an object at its parent's origin is pulled to the nearest face
    // at z = 4. The parent's position and rotation don't enter into it.
    EXPECT_THAT(ObjectAt("/Parent/Local").LocalPosition(), Near(Vector3{0, 0, 4}));
    EXPECT_THAT(ObjectAt("/World").Position(), Near(Vector3{0, 0, 4}));
    ObjectAt("/Parent/Local").SetLocalPosition({0.5f, 0, 5});
    ObjectAt("/World").SetPosition({3, -3, 5.5f});
    Step();
    EXPECT_THAT(ObjectAt("/Parent/Local").LocalPosition(), Near(Vector3{0.5f, 0, 5})) << "inside, left alone";
    // Each axis is clamped on its own: x goes from 3 to 1 and y from -3 to -1, while z = 5.5 is
    // already inside.
    EXPECT_THAT(ObjectAt("/World").Position(), Near(Vector3{1, -1, 5.5f}));
    // This moves the object at once, with no Step in between.
    ComponentAt<ClampTransformPosition>("/Parent/Local").ResetToBoxCenter();
    EXPECT_THAT(ObjectAt("/Parent/Local").LocalPosition(), Near(Vector3{0, 0, 5}));
}

TEST_F(TransformComponentsTest, ABoxIsBuiltAroundTheRenderersFromTheOrigin) {
    LoadObjects(R"([{"name": "Target", "children": [
            {"name": "A", "position": [4, 1, 1], "components": [{"type": "MeshShape", "mesh": "builtin/cube"},
                {"type": "MeshRenderer"}]}]},
        {"name": "Trial", "position": [1, 0, 0], "components": [{"type": "BoxFadeBehaviour", "target": "/Target"}]}])");
    auto& trial = ComponentAt<BoxFadeBehaviour>("/Trial");
    const Box bounds = trial.CalculateBounds();
    // The unit cube at (4, 1, 1) begins at (3.5, 0.5, 0.5), yet the box reaches back to the
    // origin, because it grows from there to take in the renderers.
    EXPECT_THAT(bounds.Min(), Near(Vector3{0, 0, 0}));
    EXPECT_THAT(bounds.Max(), Near(Vector3{4.5f, 1.5f, 1.5f}));
    Object& first = *trial.cube;
    EXPECT_EQ(first.Parent(), &ObjectAt("/Trial"));
    // The box is a child of Trial, which stands at x = 1, but it must match the bounds in world
    // space, so that offset may not show.
    EXPECT_THAT(first.Position(), Near(bounds.center));
    EXPECT_THAT(first.LocalScale(), Near(bounds.Size()));
    // Test builds a new box and removes the old one, so first must not be used after this call.
    trial.Test();
    EXPECT_EQ(ObjectAt("/Trial").ChildCount(), 1) << "the previous box is gone";
}

class CrossSectionTest : public Testing::RenderTest {};

TEST_F(CrossSectionTest, TheCutDiscardsWhatLiesBeyondThePlaneUntilItIsSwitchedOff) {
    auto lit = MakeAsset<Material>();
    // White emission makes the wall bright without any light, so a dark pixel can only mean that
    // it was cut.
    lit->SetColor("_EmissionColor", Colors::kWhite);
    MeshRenderer& wall = AddQuad(lit);
    // The label lies behind the wall and has a material without a section plane, so it stays whole
    // and shows where the wall is missing.
    MeshRenderer& label = AddQuad(Unlit(), {0, 0, 1});
    wall.GetObject().SetParent(&Object::Create("Building"));
    label.GetObject().SetParent(&ObjectAt("/Building"));
    Object& plane = Object::Create("Cut");
    plane.SetPosition({0.5f, 0, 0});
    plane.SetEulerAngles({0, 90, 0});
    // The targets are set in the initializer, before the component starts; one that starts without
    // them switches itself off.
    auto& cut = plane.Add<CrossSectionPlaneBehaviour>(
        [](CrossSectionPlaneBehaviour& added) { added.targets = {{&ObjectAt("/Building")}}; });
    Step();
    EXPECT_EQ(cut.RendererCount(), 1) << "only renderers whose materials take a section plane";
    EXPECT_GT(PixelAt({0, 0, 0}).r, 200);
    EXPECT_EQ(PixelAt({0.8f, 0, 0}).r, 255) << "the unlit quad behind shows through the cut";
    label.SetEnabled(false);
    EXPECT_EQ(PixelAt({0.8f, 0, 0}).r, 0);
    const Vector4 section = wall.OwnMaterial()->GetVector(Material::kSectionPlane);
    // The plane is stored as its normal in xyz and its distance along that normal in w. Turned by
    // 90 degrees about y it faces +x, and it stands at x = 0.5, so points with a greater x are
    // discarded.
    EXPECT_NEAR(section.x, 1, 1e-5f);
    EXPECT_NEAR(section.w, 0.5f, 1e-5f);
    EXPECT_FALSE(lit->HasKeyword(Material::kSectionKeyword)) << "the shared material is left alone";

    cut.MoveX(-0.5f);
    Step();
    EXPECT_EQ(PixelAt({0, 0, 0}).r, 0);
    cut.SetEnabled(false);
    // Switching the component off restores the wall at once; no Step is needed before the pixel is
    // read.
    EXPECT_GT(PixelAt({0.8f, 0, 0}).r, 200);
}

TEST_F(CrossSectionTest, WithoutTargetsItGivesUpAndWithNoneItKeepsLooking) {
    LoadObjects(R"([{"name": "Missing", "components": [{"type": "CrossSectionPlaneBehaviour"}]},
        {"name": "Empty", "components": [{"type": "CrossSectionPlaneBehaviour", "targets": []}]}])");
    // Targets that were never given are an error and disable the component, whereas the empty list
    // of the second object is valid.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No targets set")));
    EXPECT_FALSE(ComponentAt<CrossSectionPlaneBehaviour>("/Missing").IsEnabled());
    // Several frames pass so that an error repeated by each search would show up in the last
    // check.
    Step(3);
    EXPECT_TRUE(ComponentAt<CrossSectionPlaneBehaviour>("/Empty").IsEnabled());
    EXPECT_EQ(ComponentAt<CrossSectionPlaneBehaviour>("/Empty").RendererCount(), 0);
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
