/*
 * Checks three motion components against small scenes loaded from JSON: a pose turned into a clip
 * of constant curves, animators whose state outlives being switched off and on, and a panel that
 * unfolds and folds over several frames. Each fixture loads its scene in a member initializer, and
 * the references declared after it look objects up in that scene, so the loading member has to
 * stay first. TakeInfos() returns the log and empties it, so a check sees just what was logged
 * since the previous call. A frame lasts 1/60 s.
 */
#include "engine/animation/ClipPlayer.h"
#include "morvana/motion/AnimationPanel.h"
#include "morvana/motion/CaptureTransformAnimationClip.h"
#include "morvana/motion/SaveAnimatorsState.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

// Arm and Lamp hang below Rig, the inactive Hand hangs below Arm, and Elsewhere lies outside,
// which lets the tests tell a descendant from a stranger and show that inactive objects count.
class PoseCapture : public Testing::EngineTest {
protected:
    bool Load() {
        LoadObjects(R"([
            {"name": "Rig", "position": [1, 2, 3], "children": [
                {"name": "Arm", "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2], "children": [
                    {"name": "Hand", "active": false, "position": [0, 0, 0.5]}]},
                {"name": "Lamp", "position": [4, 0, 0]}]},
            {"name": "Elsewhere"}])");
        return true;
    }

    bool loaded = Load();
    Object& rig = ObjectAt("/Rig");
};

TEST_F(PoseCapture, EveryTransformBelowTheRootGetsTenConstantCurvesAtItsPath) {
    // A target brings its descendants along, and Elsewhere is left out because it is not below the
    // root. Hand is both listed and reached through Arm, yet it is captured once: 2 transforms ×
    // 10 curves = 20.
    const AnimationClip clip = CaptureTransformAnimationClip::CreateClip(
        rig, {&ObjectAt("/Rig/Arm"), &ObjectAt("/Elsewhere"), &ObjectAt("/Rig/Arm/Hand")}, true);
    EXPECT_THAT(TakeInfos(), ElementsAre("Arm", "Arm/Hand"));
    ASSERT_EQ(clip.curves.size(), 20u);
    // The order within a transform is fixed: position at 0 to 2, rotation at 3 to 6 with w last,
    // scale at 7 to 9.
    EXPECT_EQ(clip.curves[0].property, "localPosition.x");
    EXPECT_EQ(clip.curves[9].property, "localScale.z");
    EXPECT_EQ(clip.curves[6].property, "localRotation.w");
    EXPECT_EQ(clip.FindCurve("Arm", "localPosition.y")->Evaluate(0), 1);
    // A turn of 90° about y is a quaternion with y = sin(45°) = √0.5.
    EXPECT_NEAR(clip.FindCurve("Arm", "localRotation.y")->Evaluate(0), std::sqrt(0.5f), 1e-6);
    // A constant needs a single key, at time 0. The 0.5 is Hand's local z, untouched by Arm's
    // scale of 2.
    const std::vector<Curve::Key> constant{{0, 0.5f}};
    EXPECT_EQ(clip.FindCurve("Arm/Hand", "localPosition.z")->Keys(), constant);

    // Without ignoring the root, its curves are bound to the object that plays the clip.
    const AnimationClip whole = CaptureTransformAnimationClip::CreateClip(rig, {&rig}, false);
    TakeInfos();
    // Rig, Arm, Hand and Lamp: 4 × 10 curves.
    EXPECT_EQ(whole.curves.size(), 40u);
    EXPECT_EQ(whole.FindCurve("", "localPosition.z")->Evaluate(0), 3);
}

TEST_F(PoseCapture, PathsAreRelativeToTheRoot) {
    const auto path = [&](std::string_view target, std::string delimiter, std::string prefix) {
        return CaptureTransformAnimationClip::GetTransformRelativePath(ObjectAt(target), rig, delimiter, prefix);
    };
    // The root's own path is empty but valid, while an object outside the root has no path at all,
    // so callers have to tell "" from nullopt.
    EXPECT_EQ(path("/Rig", "/", ""), "");
    EXPECT_EQ(path("/Rig/Arm", "/", ""), "Arm");
    EXPECT_EQ(path("/Rig/Arm/Hand", "/", ""), "Arm/Hand");
    // The prefix goes in front of the whole path once and gets no delimiter after it, so it has to
    // bring its own dot.
    EXPECT_EQ(path("/Rig/Arm/Hand", ".", "root."), "root.Arm.Hand");
    EXPECT_EQ(path("/Elsewhere", "/", ""), std::nullopt);
}

TEST_F(PoseCapture, TheCapturedClipPlaysThePoseBackAfterAMove) {
    CaptureTransformAnimationClip& capture =
        rig.Add<CaptureTransformAnimationClip>([&](CaptureTransformAnimationClip& capture) {
            capture.root = &rig;
            capture.mTargets = {&rig};
        });
    // The clip has to be made before the moves below, since its curves hold the values found at
    // this moment.
    AnimationClip pose = capture.CreateClip();
    capture.SaveClip();
    TakeInfos();
    Object& arm = ObjectAt("/Rig/Arm");
    arm.SetLocalPosition({5, 5, 5});
    arm.SetLocalScale({1, 1, 1});
    rig.SetLocalPosition({9, 9, 9});

    // The clip's paths start below Rig, so the player has to sit on Rig to resolve them.
    ClipPlayer& player = rig.Add<ClipPlayer>([](ClipPlayer& player) { player.playAutomatically = false; });
    player.AddClip(std::move(pose), "Pose");
    ASSERT_TRUE(player.Play("Pose"));
    // Play() applies the pose at once, without a step.
    EXPECT_EQ(arm.LocalPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(arm.LocalScale(), Vector3(2, 2, 2));
    // The capture leaves its root out unless told otherwise, so no curve moves Rig back.
    EXPECT_EQ(rig.LocalPosition(), Vector3(9, 9, 9));
}

// Door lies below Flat, so switching Flat off takes the animator down together with the component
// that saves it. The empty second entry of the list has no animator and is passed over: the log
// names Door alone.
class SavedAnimators : public Testing::EngineTest {
protected:
    bool Load() {
        LoadObjects(R"([{"name": "Flat", "components": [
            {"type": "SaveAnimatorsState", "mTargetAnimatorList": [{"anim": "Door"}, {}]}], "children": [
            {"name": "Door", "components": [
                {"type": "Animator",
                 "parameters": [{"name": "Open", "type": "Bool"}, {"name": "Knock", "type": "Trigger"},
                                {"name": "Swing", "type": "Float", "value": 1}, {"name": "Turns", "type": "Int"}],
                 "states": [{"name": "Closed"},
                            {"name": "Opening", "parameter": "Open", "clip": {"curves": [
                                {"path": "Leaf", "property": "localPosition.x", "curve": [[0, 0, 1, 1], [2, 2, 1, 1]]}]}}],
                 "layers": [{"name": "Glow", "weight": 0.3, "states": [{"name": "Dim"}, {"name": "Bright"}]}]}],
             "children": [{"name": "Leaf"}, {"name": "Spare", "active": false}]}]}])");
        return true;
    }

    bool loaded = Load();
    Object& flat = ObjectAt("/Flat");
    Object& leaf = ObjectAt("/Flat/Door/Leaf");
    Animator& animator = ComponentAt<Animator>("/Flat/Door");
};

TEST_F(SavedAnimators, SwitchedOffAndOnTheAnimatorsGoOnWhereTheyWere) {
    // The values differ from those in the scene, such as Swing going from 1 to 0.5 and the layer's
    // weight from 0.3 to 0.6, so an animator that merely started afresh would fail the checks.
    animator.SetBool("Open", true);
    animator.SetFloat("Swing", 0.5f);
    animator.SetInt("Turns", 3);
    animator.SetTrigger("Knock");
    animator.SetLayerWeight(1, 0.6f);
    animator.Play("Bright", 1);
    // Two thirds of the swing at half speed: 0.8 s into the 2 s clip, 0.4 of it.
    animator.Play("Opening", 0, 0.4f);
    // With speed 0 the time stands still at 0.4, and the zero has to be restored too, or the 30
    // frames at the end would move it on.
    animator.speed = 0;
    leaf.SetPosition({7, 7, 7});
    ObjectAt("/Flat/Door/Spare").SetActive(true);

    flat.SetActive(false);
    // The 4 parameters include the trigger, and the 2 layers are the base one and Glow.
    EXPECT_THAT(TakeInfos(), ElementsAre("Saving Animator parameters: Door - 4", "Saving Animator Layers: Door - 2"));
    flat.SetActive(true);
    EXPECT_THAT(TakeInfos(), ElementsAre("Restoring Animator parameters : Door", "Restoring Animator Layers : Door"));

    EXPECT_TRUE(animator.GetBool("Open"));
    EXPECT_EQ(animator.GetFloat("Swing"), 0.5f);
    EXPECT_EQ(animator.GetInt("Turns"), 3);
    EXPECT_EQ(animator.CurrentState(), "Opening");
    EXPECT_NEAR(animator.NormalizedTime(), 0.4f, 1e-6);
    EXPECT_EQ(animator.speed, 0);
    EXPECT_NEAR(animator.GetLayerWeight(1), 0.6f, 1e-6);
    EXPECT_TRUE(animator.GetCurrentStateInfo(1).IsName("Bright"));
    // The first pose came back before the animator took over again.
    EXPECT_NEAR(leaf.LocalPosition().x, 0.8f, 1e-5);
    // The clip has no curve for y, so this 0 comes from the restored pose and not from the
    // animator.
    EXPECT_EQ(leaf.Position().y, 0);
    // Inactive at the first enable, the spare is no part of the snapshot.
    EXPECT_TRUE(ObjectAt("/Flat/Door/Spare").IsActive());
    Step(30);
    EXPECT_NEAR(animator.NormalizedTime(), 0.4f, 1e-6);
}

TEST_F(SavedAnimators, TheFirstEnableRestoresNothingAndATriggerIsNeverKept) {
    // A reference into the component's own list, so the checks below follow the entry as it is
    // filled and emptied.
    const auto& item = flat.Get<SaveAnimatorsState>()->mTargetAnimatorList[0];
    EXPECT_FALSE(item.canRestore);
    animator.SetTrigger("Knock");
    flat.SetActive(false);
    ASSERT_EQ(item.parms.size(), 4u);
    // The trigger keeps its place but holds no value. Were it dropped, Swing would no longer be at
    // index 2.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(item.parms[1].getData()));
    EXPECT_EQ(int(item.parms[1].type), 9);
    EXPECT_EQ(std::get<float>(item.parms[2].getData()), 1);
    flat.SetActive(true);
    // Restoring uses the snapshot up.
    EXPECT_TRUE(item.parms.empty());
    TakeInfos();
}

class Panel : public Testing::EngineTest {
protected:
    bool Load() {
        LoadObjects(R"([{"name": "Chapters", "components": [{"type": "AnimationPanel", "target": "List",
            "canvasGroup": "List", "minHeight": 200}], "children": [
            {"name": "List", "active": false, "components": [{"type": "UiRect"}, {"type": "LayoutElement"},
                                                            {"type": "CanvasGroup"}]}]}])");
        return true;
    }

    float Height() const { return list.Get<LayoutElement>()->MinHeight(); }
    float Alpha() const { return list.Get<CanvasGroup>()->alpha; }

    bool loaded = Load();
    AnimationPanel& panel = ComponentAt<AnimationPanel>("/Chapters");
    Object& list = ObjectAt("/Chapters/List");
};

TEST_F(Panel, OpeningWaitsThenGrowsAlongTheCurveAndSettles) {
    EXPECT_EQ(AnimationPanel::BezierBlend(0), 0);
    EXPECT_EQ(AnimationPanel::BezierBlend(0.5f), 0.5f);
    EXPECT_EQ(AnimationPanel::BezierBlend(1), 1);

    panel.Open();
    EXPECT_THAT(TakeInfos(), ElementsAre("+++ [Open] Chapters"));
    // List is active from the call on, but stays transparent during the wait.
    EXPECT_TRUE(list.IsActive());
    EXPECT_EQ(Alpha(), 0);
    // The wait ends in the 18th frame, which is also the first of the growth: t = 5 / 60 at each frame.
    StepSeconds(0.3f);
    EXPECT_NEAR(Height(), 200 * AnimationPanel::BezierBlend(1.0f / 12), 1e-3);
    // Each frame adds 1/12 to t: five more give 6/12, where the curve is at half of 200, and the
    // six after them give 1.
    Step(5);
    EXPECT_NEAR(Height(), 100, 1e-3);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-5);
    Step(6);
    EXPECT_NEAR(Height(), 200, 1e-3);
    // Past 1 the curve falls back before the clamp: one frame a little short, then the settle.
    Step(1);
    EXPECT_NEAR(Height(), 200 * AnimationPanel::BezierBlend(13.0f / 12), 1e-3);
    // The next frame ends the loop, and one more passes before the settle.
    Step(1);
    EXPECT_LT(Height(), 200);
    Step(1);
    EXPECT_EQ(Height(), 200);
    EXPECT_EQ(Alpha(), 1);
}

TEST_F(Panel, ClosingFoldsAtOnceAndAnOpenSoonAfterIsTheLastWord) {
    panel.Close();
    TakeInfos();
    // Closing has no wait: Close() itself does the first frame of the fold, t = 5 / 60, before any
    // step.
    EXPECT_EQ(Height(), 200 - 200 * AnimationPanel::BezierBlend(5.0f / 60));
    Step(13);
    EXPECT_FALSE(list.IsActive());

    panel.Open();
    // 48 frames are enough to open fully, as the panel settles in the 32nd.
    StepSeconds(0.8f);
    panel.Close();
    Step(3);
    // The fold is only 3 frames old here. It must not run on beside the opening and deactivate
    // List at its end.
    panel.Open();
    StepSeconds(1);
    EXPECT_TRUE(list.IsActive());
    EXPECT_EQ(Height(), 200);

    // Disabling hides the list at once, with no frames of folding.
    panel.SetEnabled(false);
    EXPECT_FALSE(list.IsActive());
    EXPECT_EQ(Alpha(), 0);
    TakeInfos();
}

} // namespace
