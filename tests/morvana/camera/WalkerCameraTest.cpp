/*
 * Drives a first-person walker with simulated fingers: held drags that walk or turn it, teleports,
 * taps that send it along a navigation path, and the bobbing of its head. Every fixture test
 * starts from the same small scene, already settled on the floor. While a tapped walk runs, the
 * navigation agent moves the body and CameraTouchWalker is disabled, so its being enabled again
 * marks the end of the walk.
 */
#include "morvana/camera/walker/CameraTouchWalker.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "morvana/camera/CameraTest.h"
#include "morvana/camera/walker/FirstPersonHeadBobMod.h"
#include "morvana/camera/walker/MorvanaNavWalkerTap.h"

using namespace Engine;
using namespace Morvana;
using Testing::IsAt;

namespace {

/// The walker stands on a floor, with a low wall 4 m ahead and a platform far beyond the navigation mesh.
class WalkerCameraTest : public Testing::CameraTest {
protected:
    // Runs after the members below are initialised, so the scene is loaded. The half second lets
    // the walker settle from its starting height of 1.1.
    WalkerCameraTest() { StepSeconds(0.5f); }

    // The marker appears some frames after the tap, hence the wait. A failed ASSERT leaves only
    // this helper, and the calling test goes on.
    void StartWalkTo(Vector3 point) {
        TapOn(*walker.cameraWalker, point);
        ASSERT_TRUE(StepUntil([] { return IsMarkerShown(); }));
    }

    // The prototype marker is a child of Prototypes, so looking at the roots alone finds just the
    // copies.
    static bool IsMarkerShown() {
        return std::ranges::any_of(Scenes::Active().Roots(), [](const Object* root) {
            return root->Name().starts_with("Marker") && root->IsActive();
        });
    }

    // Must stay the first member, since the references below look up objects in this scene.
    Scene& scene = LoadObjects(R"([
        { "name": "Floor", "layer": "Floor", "position": [0, -0.5, 0],
          "components": [{ "type": "BoxCollider", "size": [30, 1, 30] }, { "type": "NavigationSurface", "size": [24, 10, 24] }] },
        { "name": "Wall", "position": [0, 0.5, 4], "components": [{ "type": "BoxCollider", "size": [4, 1, 0.2] }] },
        { "name": "Spot", "position": [8, 5, -3], "rotation": [60, 90, 20],
          "components": [{ "type": "TeleportWalkerHelper", "target": "." }] },
        { "name": "Prototypes", "active": false, "children": [{ "name": "Marker" }] },
        { "name": "Walker", "position": [0, 1.1, 0],
          "components": [
            { "type": "CameraTouchWalker", "cameraWalker": "Head/Eye" },
            { "type": "NavigationAgent", "stoppingDistance": 0.1 },
            { "type": "MorvanaNavWalkerTap", "mCamera": "Head/Eye", "walker": ".", "mAgent": ".", "mask": ["Floor"],
              "navDstIndicator": "/Prototypes/Marker" }],
          "children": [{ "name": "Head", "position": [0, 0.7, 0],
                         "children": [{ "name": "Eye", "components": [{ "type": "Camera" }] }] }] }])");
    Object& body = ObjectAt("/Walker");
    Object& eye = ObjectAt("/Walker/Head/Eye");
    CameraTouchWalker& walker = ComponentAt<CameraTouchWalker>("/Walker");
    MorvanaNavWalkerTap& tapToWalk = ComponentAt<MorvanaNavWalkerTap>("/Walker");
};

TEST_F(WalkerCameraTest, AHeldFingerWalksAndThreeStepSideways) {
    Press({kCentre});
    MoveTo({{640, 480}});
    // MoveTo takes a frame itself, which makes 30, or half a second at 0.1 × 30 = 3 m/s. The 10
    // frames after the release must add nothing to the 1.5 m.
    Step(29);
    Release();
    Step(10);
    EXPECT_THAT(body.Position(), IsAt(0, 1, 0.1f * 30 * 0.5f, 0.05f));
    EXPECT_TRUE(walker.IsGrounded());

    Press({{100, 400}, {200, 400}, {300, 400}});
    MoveTo({{356, 400}, {456, 400}, {556, 400}});
    Step(59);
    EXPECT_THAT(body.Position(), IsAt(0.2f * 5, 1, 1.5f, 0.05f));
}

TEST_F(WalkerCameraTest, ALookCoastsWithADoubleDecay) {
    Press({{500, 400}, {600, 400}});
    MoveTo({{372, 400}, {472, 400}});
    Release();
    Step();
    // The decay itself decays: the second frame turns by 0.9 of the first, the third by 0.81 of
    // the second, and 0.9 × 0.81 = 0.729. The sum is about 25.24 degrees.
    EXPECT_NEAR(body.EulerAngles().y, 9.6 * (1 + 0.9 + 0.729), 0.01);
}

TEST_F(WalkerCameraTest, ATeleportLandsOnTheGroundAndWalkingEasesThePitch) {
    ComponentAt<TeleportWalkerHelper>("/Spot").Teleport();
    EXPECT_THAT(body.Position(), IsAt(8, 1.1f, -3));
    // The pitch and yaw of Spot are taken over, but its roll of 20 is dropped.
    EXPECT_THAT(eye.EulerAngles(), IsAt(60, 90, 0, 0.05f));

    Press({kCentre});
    MoveTo({{640, 420}});
    EXPECT_NEAR(eye.LocalEulerAngles().x, 60 - 30 * 0.15, 0.05);

    ObjectAt("/Spot").SetPosition({100, 5, 0});
    walker.SpawnAtPosition(ObjectAt("/Spot"));
    // The floor ends at x = 15, so there is no ground under x = 100 and the height of Spot is
    // kept.
    EXPECT_THAT(body.Position(), IsAt(100, 5, 0));
}

TEST_F(WalkerCameraTest, AWalkerThatIsOffIsTeleportedAllTheSame) {
    body.SetActive(false);
    ComponentAt<TeleportWalkerHelper>("/Spot").Teleport();
    body.SetActive(true);
    Step();
    EXPECT_THAT(body.Position(), IsAt(8, 1.1f, -3, 0.01f));
    EXPECT_THAT(eye.EulerAngles(), IsAt(60, 90, 0, 0.05f));
}

TEST_F(WalkerCameraTest, DisabledInMidDragItDoesNotWalkOn) {
    Press({kCentre});
    MoveTo({{640, 480}});
    walker.SetEnabled(false);
    // The finger lifts while the walker is disabled, so the old drag must not live on when it is
    // enabled again.
    Release();
    const float reached = body.Position().z;
    walker.SetEnabled(true);
    Step(30);
    EXPECT_NEAR(body.Position().z, reached, 1e-4);
}

TEST_F(WalkerCameraTest, ItPushesABodyAlongTheGround) {
    Object& crate = Object::Create("Crate");
    crate.SetPosition({0, 0.6f, 1.5f});
    crate.SetLocalScale({1.2f, 1.2f, 1.2f});
    crate.Add<BoxCollider>();
    crate.Add<RigidBody>();
    Press({kCentre});
    MoveTo({{640, 480}});
    // At the 3 m/s of this drag the walker covers about 1.8 m, and the near face of the crate
    // starts at z = 0.9.
    StepSeconds(0.6f);
    EXPECT_GT(crate.Position().z, 2);
}

TEST_F(WalkerCameraTest, FootstepsCopeWithAnyNumberOfClips) {
    auto& bob = body.Add<FirstPersonHeadBobMod>([](auto& added) { added.head = ObjectAt("/Walker/Head"); });
    WriteContent("step.json", R"({ "type": "Tone" })");
    Press({kCentre});
    MoveTo({{640, 340}});
    StepSeconds(1.5f);
    EXPECT_FALSE(body.Get<AudioSource>()->clip);
    EXPECT_NE(bob.head->LocalPosition().y, 0.7f);

    // The finger is still down, so the walk goes on; with a single clip the choice can only be
    // this one.
    bob.footstepSounds = {TestContent().Load<AudioClip>("step.json")};
    StepSeconds(1.5f);
    EXPECT_EQ(body.Get<AudioSource>()->clip, bob.footstepSounds[0]);
}

TEST(HeadBob, FollowsTheStride) {
    // At 2 m/s for 0.3 s: a quarter of a cycle, faded in by 0.3.
    HeadBob bob;
    const HeadBob::Pose pose = bob.Advance({}, {2, 0, 0}, 0.3f);
    EXPECT_THAT(pose.offset, IsAt(0, 0.3f * 0.25f * 0.3f * 1.6f, 0, 1e-5f));
    EXPECT_FALSE(pose.isFootstep);

    // Starting to fall at 1 m/s lifts the spring by 0.8 × 0.4.
    const HeadBob::Pose falling = bob.Advance({}, {2, -1, 0}, 0.4f);
    // The product 0.32 is more than the 0.3 expected here, as the lift stops at 0.3. The softer
    // spring below gives 0.2 and stays under that limit.
    EXPECT_FLOAT_EQ(falling.angles.x, -0.3f * 60);
    EXPECT_TRUE(falling.isFootstep);

    // A softer spring lifts by 0.5 × 0.4 only.
    HeadBob soft;
    const HeadBob::Settings settings{.springDampen = 0.5f};
    soft.Advance(settings, {2, 0, 0}, 0.3f);
    EXPECT_FLOAT_EQ(soft.Advance(settings, {2, -1, 0}, 0.4f).angles.x, -0.2f * 60);
}

TEST_F(WalkerCameraTest, ATapWalksRoundTheWall) {
    StartWalkTo({0, 0, 8});
    EXPECT_FALSE(walker.IsEnabled());
    float widest = 0;
    ASSERT_TRUE(StepUntil([&] {
        widest = std::max(widest, std::abs(body.Position().x));
        return walker.IsEnabled();
    }));
    // The wall reaches from x = −2 to 2, so a path round its end must pass beyond 2.
    EXPECT_GT(widest, 2);
    EXPECT_THAT(body.Position(), IsAt(0, 1, 8, 0.3f));
    EXPECT_FALSE(IsMarkerShown());
}

TEST_F(WalkerCameraTest, EveryEndOfAWalkHidesTheMarkerAndGivesTheBodyBack) {
    // The third ending must stay last: it leaves the agent with no speed and off the mesh, which
    // would spoil any walk started after it.
    const std::function<void()> endings[] = {[&] { Blink(body); },
                                             [&] { tapToWalk.SetEnabled(false), tapToWalk.SetEnabled(true); },
                                             [&] {
                                                 // Off the mesh, a new walk finds no path.
                                                 tapToWalk.agent->speed = 0;
                                                 tapToWalk.maxDistance = 100;
                                                 // The floor reaches z = −15 but the navigation
                                                 // surface only −12, so this spot has ground and no
                                                 // mesh.
                                                 tapToWalk.agent->Warp({0, 1, -14.9f});
                                                 tapToWalk.agent->stoppingDistance = 0;
                                                 TapOn(*walker.cameraWalker, {0, 0, -8});
                                                 StepSeconds(0.7f);
                                             }};
    for (const auto& end : endings) {
        walker.RestoreStartPosition();
        StartWalkTo({3, 0, 9});
        end();
        EXPECT_FALSE(IsMarkerShown());
        EXPECT_TRUE(walker.IsEnabled());
        EXPECT_FALSE(tapToWalk.IsWalking());
    }
}

TEST_F(WalkerCameraTest, ATapJustBeforeDisablingStartsNoWalk) {
    TapOn(*walker.cameraWalker, {0, 0, 8});
    // The tap is still waiting to be acted on here, and 0.7 seconds later it must not have started
    // a walk.
    tapToWalk.SetEnabled(false);
    StepSeconds(0.7f);
    EXPECT_TRUE(walker.IsEnabled());
}

} // namespace
