/*
 * Checks how camera nodes replace one another: at once, through a fade, or by a separate camera
 * that flies between them. The scene holds three nodes, one veil shared by both kinds of
 * transition, and a map in which only orbit to walk has an entry of its own. Tests ask for a node,
 * let time pass and compare which objects are active. The last two drive the nodes through a mode
 * variable and through a toggle instead of calling the behaviour themselves.
 */
#include "morvana/camera/CameraTest.h"
#include "morvana/camera/transitions/CameraTransitions.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Three camera nodes; the fade goes from the orbit to the walk in one second, the flight everywhere else.
class CameraTransitionTest : public Testing::CameraTest {
protected:
    // The scene has to stay the first member, because the references below are looked up in it
    // while the fixture is being built.
    Scene& scene = LoadObjects(R"([
        { "name": "Orbit", "position": [0, 10, -10], "children": [{ "name": "Eye", "components": [{ "type": "Camera" }] }] },
        { "name": "Walk", "position": [10, 2, 0], "children": [{ "name": "Eye", "components": [
            { "type": "Camera", "fieldOfView": 40, "nearClip": 0.1 }] }] },
        { "name": "Plan", "position": [0, 30, 0], "rotation": [90, 0, 0], "children": [{ "name": "Eye", "components": [
            { "type": "Camera", "fieldOfView": 60, "farClip": 2000 }] }] },
        { "name": "Veil", "components": [{ "type": "CanvasGroup" }] },
        { "name": "Flight", "components": [{ "type": "Camera" }] },
        { "name": "Fade", "components": [{ "type": "FadeCameraTransitionBehaviour", "canvas": "/Veil" }] },
        { "name": "Fly", "components": [
            { "type": "SmoothLerpCameraTransitionBehaviour", "transitionCamera": "/Flight", "canvas": "/Veil" }] },
        { "name": "Transitions", "components": [
            { "type": "TransitionBehaviour", "nodeList": ["/Orbit", "/Walk", "/Plan"],
              "defaultTransition": "/Fly", "defaultTransitionTime": 2,
              "transitionMap": [{ "node": "/Orbit", "toMap": [{ "node": "/Walk", "transition": "/Fade",
                                                              "transitionTime": 1 }] }] }] }])");
    TransitionBehaviour& transitions = ComponentAt<TransitionBehaviour>("/Transitions");
    CanvasGroup& veil = ComponentAt<CanvasGroup>("/Veil");
    Object& orbit = ObjectAt("/Orbit");
    Object& walk = ObjectAt("/Walk");
    Object& plan = ObjectAt("/Plan");
    Object& flight = ObjectAt("/Flight");

    // Names come out in the fixed order orbit, walk, plan, flight, veil, whatever the order of
    // activation, and the ElementsAre lists in the tests follow it.
    std::vector<std::string> Active() const {
        std::vector<std::string> active;
        for (const Object* node : {&orbit, &walk, &plan, &flight, &veil.GetObject()})
            if (node->IsActiveInHierarchy())
                active.push_back(node->Name());
        return active;
    }
};

TEST_F(CameraTransitionTest, OnlyTheStartNodeIsActiveAndTheActiveNodeIsNotPlayedAgain) {
    // The nodes load active. The first frame leaves on only the first one of the node list.
    Step();
    EXPECT_THAT(Active(), ElementsAre("Orbit"));
    transitions.DoTransitionTo("Orbit");
    EXPECT_THAT(TakeInfos(), testing::Contains(HasSubstr("Node is already active")));
    EXPECT_FALSE(transitions.IsTransitioning());

    // An unknown name and an object outside the node list are both refused with an error, and the
    // active node stays. The flight camera is such an object, although it is a camera.
    transitions.DoTransitionTo("Roof");
    transitions.DoTransitionToSceneObject(flight);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("[TransitionBehaviour : Transitions] : no node found for the transistion : Roof"),
                            HasSubstr("[TransitionBehaviour : Transitions] : SceneObject does not exist in node list : "
                                      "Flight")));
    EXPECT_THAT(Active(), ElementsAre("Orbit"));
}

TEST_F(CameraTransitionTest, TheFadeSwapsTheNodesUnderTheFullVeil) {
    Step();
    transitions.DoTransitionTo("Walk");
    // The veil takes half of the second to close and half to open: 0.25 / 0.5 gives 0.5 here, and
    // at 0.75 s it is back at 0.5 on the way down, with the nodes already swapped.
    StepSeconds(0.25f);
    EXPECT_NEAR(veil.alpha, 0.5f, 0.04f);
    EXPECT_THAT(Active(), ElementsAre("Orbit", "Veil"));

    // A request during the fade is dropped.
    transitions.DoTransitionTo("Plan");
    StepSeconds(0.5f);
    EXPECT_NEAR(veil.alpha, 0.5f, 0.04f);
    EXPECT_THAT(Active(), ElementsAre("Walk", "Veil"));
    // This makes 1.05 s in total, just past the end of the fade. If the request for the plan had
    // been queued, a new transition would be running now.
    StepSeconds(0.3f);
    EXPECT_THAT(Active(), ElementsAre("Walk"));
    EXPECT_EQ(veil.alpha, 0);
    EXPECT_FALSE(transitions.IsTransitioning());
}

TEST_F(CameraTransitionTest, TheFlightGoesFromCameraToCameraUnderAVeilThatNeverLifts) {
    Step();
    // Walk to orbit has no entry of its own: the default flight of 2 s.
    transitions.SetTransistion(orbit, walk, {}, 0);
    // The map has no entry from orbit to plan, so the default transition and its 2 seconds apply.
    transitions.DoTransitionTo("Plan");
    const Camera& flying = *flight.Get<Camera>();
    // No frame has run since the request: the flight camera takes over within the call, with the
    // veil already at 0.75.
    EXPECT_THAT(Active(), ElementsAre("Flight", "Veil"));
    EXPECT_NEAR(veil.alpha, 0.75f, 1e-4);
    EXPECT_EQ(flying.nearClip, 0.3f);
    // The clip planes are not blended over the flight like the field of view. The plan's far clip
    // of 2000 is there from the start.
    EXPECT_EQ(flying.farClip, 2000);
    EXPECT_EQ(flying.fieldOfView, 60);

    StepSeconds(1);
    EXPECT_NEAR(veil.alpha, 1, 1e-3);
    // The path is an arc about the origin. A straight line would have its middle at (0, 20, -5),
    // more than the allowed 0.3 away.
    const Vector3 halfWay = Slerp(Vector3(0, 10, -10), Vector3(0, 30, 0), 0.5f);
    EXPECT_LT(Distance(flight.Position(), halfWay), 0.3f);
    EXPECT_LT(Angle(flight.Rotation(), Slerp(Quaternion(), Quaternion::Euler(90, 0, 0), 0.5f)), 2);
    StepSeconds(1.1f);
    EXPECT_THAT(Active(), ElementsAre("Plan"));

    transitions.DoTransitionTo("Walk");
    EXPECT_TRUE(transitions.IsTransitioning());
    StepSeconds(1);
    // Half way from the plan's 60 degrees to the walk's 40.
    EXPECT_NEAR(flying.fieldOfView, 50, 0.5f);
    StepSeconds(1.1f);
    EXPECT_THAT(Active(), ElementsAre("Walk"));
    EXPECT_EQ(flying.nearClip, 0.1f);
}

TEST_F(CameraTransitionTest, WithoutAnyTransitionTheNodesSwitchAtOnce) {
    Step();
    transitions.defaultTransition = {};
    // Removing takes away the transition but keeps the entry's time: the lookup still reports 1
    // for orbit to walk, while a pair without an entry reports -1.
    transitions.RemoveTransistion(&orbit, &walk);
    float time = 0;
    EXPECT_FALSE(transitions.GetTransistion(&orbit, &walk, time));
    EXPECT_EQ(time, 1);
    EXPECT_FALSE(transitions.GetTransistion(&walk, &orbit, time));
    EXPECT_EQ(time, -1);

    // With nothing to play, the switch is complete when the call returns, so no frame is needed
    // before the check.
    transitions.DoTransitionTo("Walk");
    EXPECT_THAT(Active(), ElementsAre("Walk"));
    EXPECT_FALSE(transitions.IsTransitioning());
    transitions.DoTransitionToSceneObject(plan);
    EXPECT_THAT(Active(), ElementsAre("Plan"));
}

TEST_F(CameraTransitionTest, ATransitionCutShortEndsOnTheTargetAndLetsTheNextOneThrough) {
    Step();
    transitions.DoTransitionTo("Plan");
    StepSeconds(0.5f);
    EXPECT_THAT(Active(), ElementsAre("Flight", "Veil"));
    // Switching the behaviour off a quarter of the way through finishes the job at once: the
    // target is on, the flight camera and the veil are off.
    transitions.GetObject().SetActive(false);
    EXPECT_THAT(Active(), ElementsAre("Plan"));

    transitions.GetObject().SetActive(true);
    // If the broken-off transition still counted as running, the request below would be dropped
    // like the one during the fade.
    EXPECT_FALSE(transitions.IsTransitioning());
    transitions.DoTransitionTo("Orbit");
    EXPECT_TRUE(transitions.IsTransitioning());
    StepSeconds(2.1f);
    EXPECT_THAT(Active(), ElementsAre("Orbit"));
}

TEST_F(CameraTransitionTest, TheModesNodeCatchesUpWithAModeChangedDuringATransition) {
    auto& follower = Object::Create("Modes").Add<CameraModeTransitions>([&](CameraModeTransitions& added) {
        added.transitions = transitions;
        added.mode = MakeAsset<IntVariable>();
        // The mode is the index into this list: 0 is the orbit, 1 the walk, 2 the plan, and 3 has
        // a place but no node.
        added.modeNodes = {orbit, walk, plan, {}};
    });
    Step();
    follower.mode->Set(1);
    EXPECT_TRUE(transitions.IsTransitioning());
    StepSeconds(0.5f);
    // Dropped by the behaviour, which is still fading to the walk; then a mode without a node and back.
    follower.mode->Set(2);
    StepSeconds(0.3f);
    follower.mode->Set(3);
    follower.mode->Set(2);
    // The fade began at 0 s and ended at 1 s; it is now 1.1 s. The plan was refused at 0.5 s and
    // again at 0.8 s, so a running transition shows that the follower asked once more after the
    // fade. That flight takes 2 s and is over at the next check.
    StepSeconds(0.3f);
    EXPECT_TRUE(transitions.IsTransitioning());
    StepSeconds(2.1f);
    EXPECT_THAT(Active(), ElementsAre("Plan"));
    EXPECT_FALSE(transitions.IsTransitioning());

    // Mode 4 lies beyond the list and is reported, and the view stays as it is. The empty place
    // for mode 3 gave no warning, since this one is the only one expected.
    follower.mode->Set(4);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Modes: no camera node for the mode 4")));
    EXPECT_THAT(Active(), ElementsAre("Plan"));
}

TEST_F(CameraTransitionTest, TheTestToggleGoesThereAndBack) {
    auto& toggle = Object::Create("Toggle").Add<TestTransition>([&](TestTransition& added) {
        added.node1 = walk;
        added.node2 = plan;
        added.transition = ComponentAt<FadeCameraTransitionBehaviour>("/Fade");
        added.transitionTime = 0.2f;
    });
    Step();
    toggle.DoTransition();
    StepSeconds(0.3f);
    // Two calls in the same frame: the fade takes 0.2 s, so 0.3 s is enough for one, and the walk
    // has to be the node left on.
    toggle.DoTransition();
    toggle.DoTransition();
    StepSeconds(0.3f);
    // The orbit is not one of the toggle's nodes, so the list is not compared as a whole.
    EXPECT_THAT(Active(), testing::Contains("Walk"));
    EXPECT_THAT(Active(), testing::Not(testing::Contains("Plan")));
}

} // namespace
