/*
 * Pins a sun that turns a light by the time of day, and an analog and a text clock that read the
 * device's time. The controller turns a percent into a date within its day, and that date into the
 * light's rotation and the texts. The sun's fixture leaves it inactive, so a test can still change
 * its fields before the first activation. The clock tests set the device's zone and UTC source
 * first, then load or spawn a clock and step frames to see when it reads the time again.
 */
#include "morvana/motion/SunAndClocks.h"
#include "morvana/toolbox/maths/SunTimeCalculator.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;
using namespace std::chrono;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A sun over Paris with a slider, a label and a shared percent, as a site's scene has it.
class Sun : public Testing::EngineTest {
protected:
    bool Load() {
        LoadObjects(R"([
            {"name": "Light"},
            {"name": "Slider", "components": [{"type": "UiRect"}, {"type": "Slider"}]},
            {"name": "Label", "components": [{"type": "UiRect"}, {"type": "Label"}]},
            {"name": "More", "components": [{"type": "UiRect"}, {"type": "RichLabel"}]},
            {"name": "Sun", "active": false, "components": [{"type": "SunTimeController", "latitude": 48.85,
                "longitude": 2.35, "sunTarget": "/Light", "controlSlider": "/Slider", "displayDateTimeText": "/Label",
                "displayDateTimeLabel": ["/More"]}]}])");
        return true;
    }

    /// The rotation that the Part's formula gives at an instant.
    Quaternion Expected(UtcTime universal, bool northForward = true) const {
        // The controller must use the same latitude and longitude as the scene above, or the two
        // rotations would drift apart.
        const SunTimeCalculator::SunPos sun =
            SunTimeCalculator::CalculateSunPosition(time_point_cast<milliseconds>(universal), 48.85f, 2.35f);
        // Altitude is the pitch and azimuth the yaw. The half turn may pass 360: an azimuth of 185
        // gives 365, the same rotation as 5.
        return Quaternion::Euler(sun.altitude, sun.azimuth + (northForward ? 180 : 0), 0);
    }

    // Must stay ahead of the references below: members are initialised in the order of their
    // declaration, and each lookup needs the scene to be loaded.
    bool loaded = Load();
    Object& light = ObjectAt("/Light");
    Slider& slider = ComponentAt<Slider>("/Slider");
    Label& label = ComponentAt<Label>("/Label");
    RichLabel& more = ComponentAt<RichLabel>("/More");
    SunTimeController& sun = *ObjectAt("/Sun").Get<SunTimeController>();
};

TEST_F(Sun, TheDefaultDayPutsTheMiddleAt14AndTheSunHighInTheSouth) {
    // Differs from the 0.5 expected below, which shows that activation writes the percent into the
    // slider and does not take it from there.
    slider.SetValueSilently(0.1f);
    ObjectAt("/Sun").SetActive(true);
    EXPECT_TRUE(sun.IsInit());
    EXPECT_EQ(sun.Percent(), 0.5f);
    // The day runs from 07:00 to 21:00, so half of its 14 hours, added to the start, gives 14:00.
    EXPECT_EQ(sun.TotalSecondSpan(), 14 * 3600);
    EXPECT_EQ(sun.CurrentDateTime().ToString(), "06/21/2016 14:00:00 +02:00");
    EXPECT_EQ(label.Text(), "14:00");
    EXPECT_EQ(more.Text(), "14:00");
    EXPECT_EQ(slider.Value(), 0.5f);

    // 12:00 UTC on the solstice, some minutes after Paris's solar noon: about 90 − 48.85 + 23.44 degrees high, a
    // little west of south; the light looks from there, turned half round.
    const Vector3 angles = light.LocalEulerAngles();
    EXPECT_NEAR(angles.x, 64.4f, 0.5f);
    EXPECT_NEAR(angles.y, 5, 5);
    // Compares by the angle between the rotations, since different Euler angles can stand for the
    // same one. 14:00 at +02:00 is 12:00 UTC.
    EXPECT_LT(Angle(light.LocalRotation(), Expected(UtcTime(sys_days(2016y / 6 / 21) + 12h))), 0.01f);

    // Three quarters of the day is 17:30, 15:30 UTC; the yaw without the half turn is the azimuth itself.
    sun.useNorthForward = false;
    sun.SetPercent(0.75f);
    EXPECT_EQ(label.Text(), "17:30");
    EXPECT_LT(Angle(light.LocalRotation(), Expected(UtcTime(sys_days(2016y / 6 / 21) + 15h + 30min), false)), 0.01f);
    // SetPercent moves the light and the texts but leaves the slider where activation put it.
    EXPECT_EQ(slider.Value(), 0.5f);

    // The zone offers only whole hours.
    const std::vector<std::string> zones = SunTimeController::TimeZoneValues();
    // From -12 to +12 with both ends is 25 entries, so an offset sits at its hours plus 12: +02:00
    // at index 14.
    ASSERT_EQ(zones.size(), 25u);
    EXPECT_EQ(zones.front(), "-12:00");
    EXPECT_EQ(zones[12], "+00:00");
    EXPECT_EQ(zones[14], "+02:00");
    EXPECT_EQ(zones.back(), "+12:00");
}

TEST_F(Sun, DatesThatDoNotParseAreLoggedAndLeaveTheEmptyDate) {
    // The year comes first here, unlike the month/day/year order in which the dates of this test
    // are written.
    sun.startDateString = "2016-06-21 07:00";
    sun.endDateString = "2016-06-21 07:00";
    ObjectAt("/Sun").SetActive(true);
    // The logged text is the date string with the zone already joined to it. The two messages
    // differ in the space before the arrow, and the match depends on that.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to parse start => 2016-06-21 07:00 +02:00 -> "),
                                          HasSubstr("Failed to parse end => 2016-06-21 07:00 +02:00-> ")));
    EXPECT_EQ(sun.startDateOffset, DateTimeOffset::Empty());
    EXPECT_EQ(sun.TotalSecondSpan(), 0);
    // Both ends are the empty date, so 0.9 of a span of 0 adds nothing and the label shows its
    // midnight.
    sun.SetPercent(0.9f);
    EXPECT_EQ(sun.CurrentDateTime(), DateTimeOffset::Empty());
    EXPECT_EQ(label.Text(), "00:00");
}

TEST_F(Sun, TheSetterIgnoresTheCurrentPercentWhileSetPercentAlwaysRewrites) {
    ObjectAt("/Sun").SetActive(true);
    label.SetText("stale");
    // Activation has already set 0.5, so this call returns without writing and the stale text
    // stays.
    sun.SetPercentIfChanged(0.5f);
    EXPECT_EQ(label.Text(), "stale");
    sun.SetPercent(0.5f);
    EXPECT_EQ(label.Text(), "14:00");

    // Equal start and end: every percent is the start.
    SunTimeController& still =
        Spawn<SunTimeController>([](SunTimeController& still) { still.endDateString = still.startDateString; });
    // This controller has no light, slider or label, so the call also covers a percent set with
    // nothing bound.
    still.SetPercent(0.8f);
    EXPECT_EQ(still.CurrentDateTime().ToString(), "06/21/2016 07:00:00 +02:00");
}

TEST_F(Sun, TheSharedPercentIsSeenOnlyOnceEnabledAndMovesTheSunButNotTheSlider) {
    const Shared<FloatVariable> shared = MakeAsset<FloatVariable>();
    sun.sunVariable = shared;
    shared->Set(0.25f);
    // Until the first activation the percent is -1, which lies outside 0 to 1 and so cannot be
    // taken for a time of day. The variable's change is not heard yet.
    EXPECT_EQ(sun.Percent(), -1);

    ObjectAt("/Sun").SetActive(true);
    // Activation writes its own 0.5 over the 0.25 that the variable held.
    EXPECT_EQ(shared->Value(), 0.5f);
    shared->Set(0.0f);
    EXPECT_EQ(sun.Percent(), 0);
    EXPECT_EQ(label.Text(), "07:00");
    EXPECT_EQ(slider.Value(), 0.5f);

    // A slider bound later drives it too.
    Slider& other = ComponentAt<Slider>("/Slider");
    Label& caption = ComponentAt<Label>("/Label");
    // These are the components that the fixture already holds. The slider still stands at 0.5, so
    // setting it to 1 is a real change.
    sun.SetController(&other, &caption);
    other.SetValue(1);
    EXPECT_EQ(sun.Percent(), 1);
    EXPECT_EQ(caption.Text(), "21:00");

    ObjectAt("/Sun").SetActive(false);
    // Differs from the current 1, so a subscription that outlived the deactivation would show in
    // the percent.
    shared->Set(0.5f);
    EXPECT_EQ(sun.Percent(), 1);
}

/// A clock whose device stands at a fixed UTC time in a zone chosen by the test.
class Clocks : public Testing::EngineTest {
protected:
    void SetTime(hours hour, minutes minute, seconds second, const std::string& zone = "UTC") {
        Device::Current().timeZone = zone;
        // The instant is captured by value because the device calls this long after SetTime has
        // returned.
        Device::Current().utcNow = [at = sys_days(2016y / 6 / 21) + hour + minute + second] {
            return system_clock::time_point(at);
        };
    }
};

TEST_F(Clocks, TheHandsTurnBackwardsByTheTimeOfDayAndFollowEachSecond) {
    // An hour is 30 degrees and a minute 6: 15.5 × 30 = 465 and 30 × 6 = 180. The angles are not
    // wrapped at 360.
    EXPECT_EQ(AnalogClock::HandAngles(15, 30, 0), (Vector3{-465, -180, 0}));
    // The hands creep between their marks: 45 s moves the hour hand by 45 / 3600 × 30 = 0.375
    // degrees, the minute hand by 0.75 × 6 = 4.5 and the second hand by 45 × 6 = 270.
    const Vector3 early = AnalogClock::HandAngles(0, 0, 45);
    EXPECT_FLOAT_EQ(early.x, -0.375f);
    EXPECT_FLOAT_EQ(early.y, -4.5f);
    EXPECT_FLOAT_EQ(early.z, -270);

    // Must come before the scene is loaded, as the hands are checked without a step in between.
    SetTime(13h, 30min, 0s, "Europe/Paris");
    LoadObjects(R"([{"name": "Clock", "components": [{"type": "AnalogClock", "hourHand": "Hour",
        "minuteHand": "Minute", "offset": [0, 0, 0]}], "children": [{"name": "Hour"}, {"name": "Minute"}]}])");
    Object& hour = ObjectAt("/Clock/Hour");
    Object& minute = ObjectAt("/Clock/Minute");
    // 15:30 in Paris in summer.
    EXPECT_LT(Angle(hour.LocalRotation(), Quaternion::AngleAxis(-465, {0, 0, 1})), 0.01f);
    EXPECT_LT(Angle(minute.LocalRotation(), Quaternion::AngleAxis(-180, {0, 0, 1})), 0.01f);

    SetTime(13h, 45min, 0s, "Europe/Paris");
    // Half a second is too short for the next reading, so the hand still shows 30 minutes. The
    // step after it brings the total to 1.05 s, and 45 × 6 = 270.
    StepSeconds(0.5f);
    EXPECT_LT(Angle(minute.LocalRotation(), Quaternion::AngleAxis(-180, {0, 0, 1})), 0.01f);
    StepSeconds(0.55f);
    EXPECT_LT(Angle(minute.LocalRotation(), Quaternion::AngleAxis(-270, {0, 0, 1})), 0.01f);

    ObjectAt("/Clock").Get<AnalogClock>()->SetEnabled(false);
    SetTime(14h, 0min, 0s, "Europe/Paris");
    // Time enough for two more readings, either of which would take the minute hand to 0.
    StepSeconds(2);
    EXPECT_LT(Angle(minute.LocalRotation(), Quaternion::AngleAxis(-270, {0, 0, 1})), 0.01f);
}

TEST_F(Clocks, TextsAreWrittenInTheDevicesLanguageOrInAmericanEnglish) {
    SetTime(13h, 5min, 0s, "Europe/Paris");
    std::vector<std::string> written;
    TextClock* previous = nullptr;
    // Stops the previous clock, which would otherwise go on writing into the same list, then sets
    // the language and empties the list before the new clock writes its first texts.
    const auto clockIn = [&](const std::string& language) {
        if (previous)
            previous->SetEnabled(false);
        Device::Current().language = language;
        written.clear();
        // The listeners are added inside the lambda so that they are there for the clock's first
        // writing.
        TextClock& clock = Spawn<TextClock>([&](TextClock& clock) {
            clock.textClockItems.resize(2);
            clock.textClockItems[0].textFormat = "dddd HH:mm";
            clock.textClockItems[1].textFormat = "MMMM";
            for (TextClock::TextClockItem& item : clock.textClockItems)
                item.onChange.Add(&listener, [&](const std::string& text) { written.push_back(text); });
        });
        return previous = &clock;
    };
    clockIn("fr-FR");
    EXPECT_THAT(written, ElementsAre("mardi 15:05", "juin"));
    // Hebrew gives English just as the unknown "xx" does below.
    clockIn("he-IL");
    EXPECT_THAT(written, ElementsAre("Tuesday 15:05", "June"));
    TextClock* last = clockIn("xx");
    EXPECT_THAT(written, ElementsAre("Tuesday 15:05", "June"));
    SetTime(13h, 6min, 0s, "Europe/Paris");
    StepSeconds(1.05f);
    // June is reported again although it has not changed: onChange tells of a writing, not of a
    // difference.
    EXPECT_THAT(written, ElementsAre("Tuesday 15:05", "June", "Tuesday 15:06", "June"));
    // The listeners refer to the local `written`, so the clock is stopped before that list goes
    // out of scope.
    last->SetEnabled(false);
}

} // namespace
