#include "engine/animation/TimelineDirector.h"

#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// Counts the times that its state is entered.
class EnterCounter : public StateBehaviour {
public:
    int entered = 0;

    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { ++entered; }

    static void Describe(Type<EnterCounter>& type) { type.Inherits<StateBehaviour>(); }
};

/// A 10 s sequence: a crane stands from 0 to 4 s, a slab rises from 2 to 6 s, a door opens from 6 to 8 s, and a
/// sign stands from 8 s to the end.
class Sequence : public Testing::EngineTest {
protected:
    bool Load() {
        RegisterTypes<EnterCounter>();
        LoadObjects(R"([
            {"name": "Site", "components": [{"type": "TimelineDirector", "duration": 10,
              "activationTracks": [
                {"target": "/Crane", "spans": [{"start": 0, "end": 4}]},
                {"target": "/Sign", "spans": [{"start": 8, "end": 10}]}],
              "transformTracks": [{"target": "/Slab", "start": 2, "clip": {"curves": [
                {"path": "", "property": "localPosition.y", "curve": [[0, 0, 1, 1], [4, 4, 1, 1]]}]}}],
              "animatorTracks": [{"animator": "/Door", "state": "Opening", "start": 6, "end": 8}]}]},
            {"name": "Crane", "active": false},
            {"name": "Sign"},
            {"name": "Slab", "position": [0, -3, 0]},
            {"name": "Door", "components": [{"type": "Animator", "speed": 0.5, "states": [
                {"name": "Closed"},
                {"name": "Opening", "clip": {"curves": [
                  {"path": "", "property": "localPosition.x", "curve": [[0, 0, 1, 1], [1, 1, 1, 1]]}]}}]},
              {"type": "EnterCounter", "state": "Opening"}]}])");
        return true;
    }

    bool loaded = Load();
    TimelineDirector& director = ComponentAt<TimelineDirector>("/Site");
    Object& crane = ObjectAt("/Crane");
    Object& sign = ObjectAt("/Sign");
    Object& slab = ObjectAt("/Slab");
    Animator& door = ComponentAt<Animator>("/Door");
};

TEST_F(Sequence, PlayingMovesTheTracksAndTheEndHoldsItsLastPicture) {
    EXPECT_FALSE(director.IsGraphValid());
    EXPECT_EQ(director.Duration(), 10);
    director.Play();
    EXPECT_TRUE(director.IsGraphValid());
    EXPECT_EQ(door.speed, 0);
    StepSeconds(1);
    EXPECT_NEAR(director.Time(), 1, 1e-6);
    EXPECT_TRUE(crane.IsActive());
    EXPECT_FALSE(sign.IsActive());
    EXPECT_EQ(slab.LocalPosition().y, 0);

    StepSeconds(3.5f);
    EXPECT_FALSE(crane.IsActive());
    EXPECT_NEAR(slab.LocalPosition().y, 2.5f, 1e-3);
    StepSeconds(2.5f);
    EXPECT_EQ(door.CurrentState(), "Opening");
    EXPECT_NEAR(door.GetObject().LocalPosition().x, 0.5f, 0.02f);

    StepSeconds(4);
    EXPECT_EQ(director.Time(), 10);
    EXPECT_EQ(director.State(), TimelineDirector::PlayState::Paused);
    EXPECT_TRUE(sign.IsActive());
    EXPECT_EQ(slab.LocalPosition().y, 4);
    EXPECT_EQ(door.GetObject().LocalPosition().x, 1);

    // Played again, it starts over.
    director.Play();
    Step();
    EXPECT_LT(director.Time(), 0.1);
    EXPECT_TRUE(crane.IsActive());
}

TEST_F(Sequence, AHeldAnimatorIsEnteredOnceAndATrackOfAnUnknownStateIsLeftOut) {
    const EnterCounter& counter = ComponentAt<EnterCounter>("/Door");
    director.SetTime(5.5);
    director.Play();
    StepSeconds(3);
    EXPECT_EQ(counter.entered, 1);
    EXPECT_EQ(door.GetObject().LocalPosition().x, 1);

    director.animatorTracks[0].state = "Ajar";
    director.RebuildGraph();
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("has no state \"Ajar\"")));
    EXPECT_EQ(door.speed, 0.5f);
    director.SetTime(7);
    director.Evaluate();
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(Sequence, ASeekWhilePausedShowsOnlyWhenEvaluated) {
    director.Evaluate();
    EXPECT_TRUE(crane.IsActive());
    director.SetTime(5);
    StepSeconds(0.5f);
    EXPECT_EQ(director.Time(), 5);
    EXPECT_TRUE(crane.IsActive());
    EXPECT_EQ(slab.LocalPosition().y, 0);

    director.Evaluate();
    EXPECT_FALSE(crane.IsActive());
    EXPECT_EQ(slab.LocalPosition().y, 3);

    // Outside its range, and not a number, the time stays within it.
    director.SetTime(12);
    EXPECT_EQ(director.Time(), 10);
    director.SetTime(std::nan(""));
    EXPECT_EQ(director.Time(), 10);
    director.SetTime(-1);
    EXPECT_EQ(director.Time(), 0);
}

TEST_F(Sequence, TheSpeedBelongsToTheGraphWhichARebuildOrADisableStartsAfresh) {
    EXPECT_THROW(director.RootSpeed(), std::logic_error);
    director.RebuildGraph();
    director.SetRootSpeed(2);
    director.Play();
    StepSeconds(1);
    EXPECT_NEAR(director.Time(), 2, 1e-5);
    director.SetRootSpeed(-1);
    StepSeconds(3);
    EXPECT_EQ(director.Time(), 0);
    EXPECT_FALSE(director.IsPlaying());

    director.RebuildGraph();
    EXPECT_EQ(director.RootSpeed(), 1);

    // Let go, the objects get back what they had when the graph was built.
    director.SetTime(7);
    director.Evaluate();
    EXPECT_FALSE(crane.IsActive());
    EXPECT_FALSE(sign.IsActive());
    director.SetEnabled(false);
    EXPECT_FALSE(director.IsGraphValid());
    EXPECT_FALSE(crane.IsActive());
    EXPECT_TRUE(sign.IsActive());
    EXPECT_EQ(slab.LocalPosition().y, -3);
    EXPECT_EQ(door.speed, 0.5f);
    EXPECT_EQ(director.Time(), 0);
}

TEST_F(Sequence, ARebuiltGraphTakesTheTracksAsTheyNowStandAndALoopWraps) {
    director.Evaluate();
    director.activationTracks[0].spans = {{5, 10}};
    director.Evaluate();
    EXPECT_TRUE(crane.IsActive());
    director.RebuildGraph();
    director.Evaluate();
    EXPECT_FALSE(crane.IsActive());

    director.loop = true;
    director.SetTime(9.5);
    director.Play();
    StepSeconds(1);
    EXPECT_TRUE(director.IsPlaying());
    EXPECT_NEAR(director.Time(), 0.5, 1e-5);
}

} // namespace
