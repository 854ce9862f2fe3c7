#include "engine/animation/Animator.h"

#include "engine/animation/SplineContainer.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using AnimationTest = Testing::EngineTest;

TEST_F(AnimationTest, StatesDriveSettingsAndCountPastTheirEnd) {
    LoadObjects(R"([{"name": "Logo", "components": [{"type": "Animator", "states": [
        {"name": "Rise", "tracks": [{"curve": "linear", "to": [0, 10, 0], "vector": [{"call": "Object.position"}]}]},
        {"name": "Aside", "parameter": "State", "loop": true,
         "tracks": [{"curve": "linear", "to": [4, 0, 0], "vector": [{"call": "Object.position"}]}]}]}]}])");
    Animator& animator = ComponentAt<Animator>("/Logo");
    const Object& logo = animator.GetObject();

    Step(30);
    EXPECT_NEAR(logo.Position().y, 5, 1e-3);
    Step(60);
    EXPECT_NEAR(animator.NormalizedTime(), 1.5, 1e-3);
    EXPECT_EQ(logo.Position().y, 10);

    animator.Restart();
    EXPECT_EQ(logo.Position().y, 0);
    animator.SetBool("State", true);
    Step(75);
    EXPECT_NEAR(logo.Position().x, 1, 1e-3);
}

TEST_F(AnimationTest, ATrackLiesInTheWorld) {
    LoadObjects(R"([{"name": "Path", "position": [0, 5, 0], "rotation": [0, 90, 0], "components": [
        {"type": "SplineContainer", "splines": [{"knots": [{"position": [0, 0, 0]}, {"position": [0, 0, 8]}]}]}]}])");
    const Spline::Pose pose = ComponentAt<SplineContainer>("/Path").WorldTrack().PoseAt(0.25);
    EXPECT_LT(Distance(pose.position, {2, 5, 0}), 0.01);
    EXPECT_LT(Distance(pose.tangent, kRight), 1e-4);
}

} // namespace
