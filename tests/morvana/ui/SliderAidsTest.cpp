/*
 * Covers three helpers around sliders and buttons: a group that keeps its sliders at a sum of 1,
 * an object posed by a slider's value, and a button that repeats while held. The arithmetic is
 * checked first through static or free functions, then the same behaviour in a loaded scene. The
 * repeat tests log press, repetition times and release in one list, so order and timing are
 * compared together.
 */
#include "morvana/ui/sliders/SliderAids.h"
#include "engine/ui/widgets/Button.h"
#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;
using testing::Pointwise;

namespace {

class SliderAidsTest : public Testing::WidgetTest {};

TEST_F(SliderAidsTest, AGroupSharesTheRestInProportionOrEvenly) {
    // The rest is 1 - 0.6 = 0.4 and the others add up to 0.8, so each is halved: 0.3 to 0.15 and
    // 0.5 to 0.25.
    EXPECT_THAT(SharedRest(0.6f, {0.3f, 0.5f}), Pointwise(testing::FloatNear(1e-6), {0.15f, 0.25f}));
    // Zeros give no proportion to divide by, so the rest of 0.6 is split evenly.
    EXPECT_THAT(SharedRest(0.4f, {0, 0}), Pointwise(testing::FloatNear(1e-6), {0.3f, 0.3f}));

    LoadUi(R"([{"name": "A", "components": [{"type": "UiRect"}, {"type": "Slider", "value": 0.2}]},
               {"name": "B", "components": [{"type": "UiRect"}, {"type": "Slider", "value": 0.3}]},
               {"name": "C", "components": [{"type": "UiRect"}, {"type": "Slider", "value": 0.5}]},
               {"name": "Group", "components": [{"type": "SliderGroup", "sliders": ["../A", "../B", "../C"]}]}])");
    int changes = 0;
    ComponentAt<SliderGroup>("/UI/Group").onChanged.Add(&listener, [&] { ++changes; });
    // The same numbers as above, now through the components: B and C start at 0.3 and 0.5.
    ComponentAt<Slider>("/UI/A").SetValue(0.6f);
    EXPECT_NEAR(ComponentAt<Slider>("/UI/B").Value(), 0.15f, 1e-6);
    EXPECT_NEAR(ComponentAt<Slider>("/UI/C").Value(), 0.25f, 1e-6);
    EXPECT_EQ(changes, 1) << "the writes to the others share nothing again";

    // A disabled group no longer reacts, so B keeps 0.15 although A drops to 0.
    ComponentAt<SliderGroup>("/UI/Group").SetEnabled(false);
    ComponentAt<Slider>("/UI/A").SetValue(0);
    EXPECT_NEAR(ComponentAt<Slider>("/UI/B").Value(), 0.15f, 1e-6);
}

TEST_F(SliderAidsTest, AnObjectFollowsItsSliderBetweenTwoPoses) {
    LoadUi(R"([{"name": "S", "components": [{"type": "UiRect"}, {"type": "Slider", "value": 0.5},
                  {"type": "SliderMoveObject", "target": "../T", "toRotation": [0, 90, 0], "toPosition": [2, 0, 4]}]},
               {"name": "T"}])");
    // The pose is applied during a step. At 0.5 the target is halfway from its starting pose to
    // the given one.
    Step();
    Object& target = ObjectAt("/UI/T");
    EXPECT_NEAR(Distance(target.LocalPosition(), Vector3(1, 0, 2)), 0, 1e-5);
    EXPECT_NEAR(target.LocalRotation().EulerAngles().y, 45, 0.01f);
    ComponentAt<Slider>("/UI/S").SetValue(1);
    Step();
    EXPECT_NEAR(Distance(target.LocalPosition(), Vector3(2, 0, 4)), 0, 1e-5);
}

TEST_F(SliderAidsTest, ARepeatIntervalRampsUpAndNeverDividesByZero) {
    // The frequency climbs from 2 to 10 per second over the ramp. At 2.5 s of 5 it is 2 + 8 × 0.5
    // = 6, hence 1/6 s; past the ramp it stays at 10. A ramp of zero or less gives the end
    // frequency at once instead of a division.
    for (const auto& [repeating, ramp, interval] : {std::tuple(0.f, 5.f, 0.5f),
                                                    {2.5f, 5.f, 1 / 6.f},
                                                    {5.f, 5.f, 0.1f},
                                                    {9.f, 5.f, 0.1f},
                                                    {0.f, 0.f, 0.1f},
                                                    {1.f, -1.f, 0.1f}})
        EXPECT_NEAR(PushButtonRepeat::RepeatInterval(repeating, 2, 10, ramp), interval, 1e-6)
            << repeating << " " << ramp;
}

class PushButtonRepeatTest : public Testing::WidgetTest {
protected:
    PushButtonRepeatTest() {
        LoadUi(
            R"([{"name": "B", "components": [{"type": "UiRect", "size": [80, 80]}, {"type": "Panel"}, {"type": "Button"},
                                                 {"type": "PushButtonRepeat"}]}])");
        repeat = ComponentAt<PushButtonRepeat>("/UI/B");
        repeat->onPressEvent.Add(&listener, [&] { events.push_back(std::string("press")); });
        // Repetitions are logged as seconds since the press, to two decimals.
        repeat->onRepeatEvent.Add(&listener, [&] { events.push_back(fmt::format("{:.2f}", Time::Now() - pressed)); });
        repeat->onReleaseEvent.Add(&listener, [&] { events.push_back(std::string("release")); });
    }

    void Hold() {
        Input::Get().PressFinger(0, PointOn("/UI/B"));
        Step();
        // Taken after the step, because that is the frame in which the button notices the finger;
        // the logged times count from there.
        pressed = Time::Now();
    }

    Ref<PushButtonRepeat> repeat;
    std::vector<std::string> events;
    double pressed = 0;
};

TEST_F(PushButtonRepeatTest, RepeatsFasterAndFasterWhileHeld) {
    Hold();
    // Ends before a fifth repetition: the next interval is 1 / (2 + 8 × 1.17 / 5), about 0.26 s,
    // which puts it near 2.43 s.
    StepSeconds(2.3f);
    Lift();
    // 0.5 s after the first, then 1 / (2 + 8 × 0.5 / 5) = 0.36 s, then 0.3 s, each ending on a whole frame.
    EXPECT_THAT(events, ElementsAre("press", "1.00", "1.50", "1.87", "2.17", "release"));

    events.clear();
    // The first delay of one second remains; after it the interval is 0.1 s, so 1.25 s leaves room
    // for three repetitions.
    repeat->m_FrequencyRamp = 0;
    Hold();
    StepSeconds(1.25f);
    Lift();
    EXPECT_THAT(events, ElementsAre("press", "1.00", "1.10", "1.20", "release")) << "at the end frequency at once";
}

TEST_F(PushButtonRepeatTest, StopsWhenItCannotBeUsedOrIsLetGoEarly) {
    Hold();
    // Let go before the first delay of one second is over, so nothing repeats.
    StepSeconds(0.5f);
    Lift();
    EXPECT_THAT(events, ElementsAre("press", "release"));

    events.clear();
    Hold();
    StepSeconds(1.2f);
    // Happens at 1.2 s, between repetitions. At 1.5 s, when the next one is due, the button
    // releases instead of repeating.
    ComponentAt<Button>("/UI/B").SetInteractable(false);
    StepSeconds(0.5f);
    EXPECT_THAT(events, ElementsAre("press", "1.00", "release")) << "at the next repetition";
    EXPECT_FALSE(repeat->State());
    // The release was already sent, so lifting the finger must not add a second one.
    Lift();
    EXPECT_EQ(events.size(), 3u);
}

} // namespace
