/*
 * Drives a sun and two kinds of clock from dates. The sun controller parses a start and an end
 * date once, then turns a fraction between them into a moment, from which it sets the sun's angles
 * and the date labels; the fraction can come from a setting, a slider or a shared variable. The
 * clocks read the device's local time when enabled and every second after that, and show it by
 * turning hands or by raising formatted text.
 */
#include "morvana/motion/SunAndClocks.h"

#include "engine/device/Device.h"
#include "morvana/toolbox/maths/SunTimeCalculator.h"
#include "morvana/toolbox/text/Languages.h"

using namespace Engine;
using namespace std::chrono;

namespace Morvana {

// The sun.

std::vector<std::string> SunTimeController::TimeZoneValues() {
    std::vector<std::string> values;
    // The sign is written apart from the padded number, so −5 gives "-05:00" and 0 gives "+00:00";
    // the list has 25 entries.
    for (int hours = -12; hours <= 12; ++hours)
        values.push_back(fmt::format("{}{:02}:00", hours < 0 ? '-' : '+', std::abs(hours)));
    return values;
}

DateTimeOffset SunTimeController::Parse(const std::string& date, const std::string& failure,
                                        const std::string& separator) const {
    // The same zone is added to both dates, so start and end are always read in one zone.
    const std::string text = date + " " + timeZoneString;
    if (const std::optional<DateTimeOffset> parsed = ParseExactDateTime(text, dateTimeOffsetProvider))
        return *parsed;
    Log::Error("{}{}", failure + text + separator, Device::Current().LocalNow().ToString());
    return DateTimeOffset::Empty();
}

void SunTimeController::Init() {
    // OnEnabled comes here each time, but only the first pass may apply startPercent; a later one
    // would throw away the current fraction.
    if (isInit)
        return;
    // The two messages differ by a blank, as they always have.
    startDateOffset = Parse(startDateString, "Failed to parse start => ", " -> ");
    endDateOffset = Parse(endDateString, "Failed to parse end => ", "-> ");
    // Both dates have to be parsed by now, since SetPercent places the sun between them. When the
    // fraction already equals startPercent nothing is recalculated here; forceUpdateSunAfterInit
    // is there for that case.
    if (mPercent != startPercent)
        SetPercent(startPercent);
    // OnEnabled subscribes to the variable only after Init, so this write does not come back as a
    // change.
    if (sunVariable)
        sunVariable->Set(mPercent);
    if (controlSlider)
        controlSlider->SetValue(mPercent);
    isInit = true;
    if (forceUpdateSunAfterInit)
        SetPercent(startPercent);
}

void SunTimeController::OnEnabled() {
    Init();
    if (sunVariable)
        sunVariable->onChanged.Add(this, &SunTimeController::SunVariable_onChanged);
}

void SunTimeController::OnDisabled() {
    if (sunVariable)
        sunVariable->onChanged.Remove(this, &SunTimeController::SunVariable_onChanged);
}

void SunTimeController::SunVariable_onChanged(AMorvanaData& sender) {
    // The event hands over the general data type, so a sender that is not a float variable is
    // ignored.
    if (auto* variable = dynamic_cast<FloatVariable*>(&sender))
        SetPercentIfChanged(variable->Value());
}

void SunTimeController::SetPercentIfChanged(float value) {
    if (value == mPercent)
        return;
    // Before Init the value also becomes the start, or Init would put the old startPercent back
    // over it.
    if (!isInit)
        startPercent = value;
    SetPercent(value);
}

DateTimeOffset SunTimeController::CurrentDateTime() const {
    // The fraction runs from 0 at the start to 1 at the end: over a span of 86400 seconds, 0.25 is
    // 21600 seconds, six hours after the start. It is not clamped, so a value above 1 goes past
    // the end date.
    return startDateOffset.AddSeconds(TotalSecondSpan() * mPercent);
}

// Recalculates even for an unchanged value, and writes to neither the slider nor the variable, so
// a change that came from one of them is not echoed back.
void SunTimeController::SetPercent(float p) {
    mPercent = p;
    const DateTimeOffset now = CurrentDateTime();
    // The sun needs the moment in universal time, while the labels below show the same moment in
    // the zone of the dates.
    const SunTimeCalculator::SunPos sun = SunTimeCalculator::CalculateSunPosition(
        time_point_cast<milliseconds>(now.UniversalTime()), latitude, longitude);
    // Altitude tilts about x and azimuth turns about y. With useNorthForward an azimuth of 90
    // becomes 270.
    if (sunTarget)
        sunTarget->SetLocalEulerAngles({sun.altitude, useNorthForward ? sun.azimuth + 180 : sun.azimuth, 0});
    // Formatting is skipped when there is nothing to show it on, as this can run on every movement
    // of a slider.
    const bool anyLabel = !displayDateTimeLabel.empty() || displayDateTimeText;
    if (!anyLabel)
        return;
    const std::string text = FormatDateTime(now, displayDateTimeFormat, Culture::Current());
    for (const Ref<RichLabel>& label : displayDateTimeLabel) {
        if (label)
            label->SetText(text);
    }
    if (displayDateTimeText)
        displayDateTimeText->SetText(text);
}

void SunTimeController::SetController(Slider* _slider, Label* _label) {
    displayDateTimeText = _label;
    controlSlider = _slider;
    if (_slider)
        _slider->onValueChanged.Add(this, &SunTimeController::SetPercent);
}

// Setting the Percent property goes through SetPercentIfChanged, so repeating a value costs
// nothing and an early one becomes the start. The SetPercent operation always recalculates.
void SunTimeController::Describe(Type<SunTimeController>& type) {
    type.Setting("timeZoneString", &SunTimeController::timeZoneString)
        .Setting("startDateString", &SunTimeController::startDateString)
        .Setting("endDateString", &SunTimeController::endDateString)
        .Setting("latitude", &SunTimeController::latitude)
        .Setting("longitude", &SunTimeController::longitude)
        .Setting("startPercent", &SunTimeController::startPercent)
        .Setting("sunTarget", &SunTimeController::sunTarget)
        .Setting("displayDateTimeText", &SunTimeController::displayDateTimeText)
        .Setting("displayDateTimeLabel", &SunTimeController::displayDateTimeLabel)
        .Setting("displayDateTimeFormat", &SunTimeController::displayDateTimeFormat)
        .Setting("controlSlider", &SunTimeController::controlSlider)
        .Setting("useNorthForward", &SunTimeController::useNorthForward)
        .Setting("sunVariable", &SunTimeController::sunVariable)
        .Setting("forceUpdateSunAfterInit", &SunTimeController::forceUpdateSunAfterInit)
        .Property("Percent", &SunTimeController::Percent, &SunTimeController::SetPercentIfChanged)
        .Property("TotalSecondSpan", &SunTimeController::TotalSecondSpan)
        .Property("TimeZoneValues", [](const SunTimeController&) { return TimeZoneValues(); })
        .Operation("SetPercent", &SunTimeController::SetPercent)
        .Operation("SetController", &SunTimeController::SetController)
        .Operation("Init", &SunTimeController::Init);
}

// The clocks.

namespace {

/// The audio source beside the component when none is set.
Ref<AudioSource> FindSource(const Component& clock, const Ref<AudioSource>& source) {
    return source ? source : Ref<AudioSource>(clock.Get<AudioSource>());
}

void PlayTick(const Ref<AudioSource>& source, const Shared<AudioClip>& sound) {
    if (source && sound)
        source->PlayOneShot(sound);
}

} // namespace

// Falls back from the given code to US English and then to the invariant culture, so the caller
// always has one to format with.
Culture ClockCulture(std::string_view code) {
    if (std::optional<Culture> culture = StandardCulture(code))
        return *std::move(culture);
    return StandardCulture("EN-US").value_or(Culture::Invariant());
}

void AnalogClock::OnEnabled() {
    source = FindSource(*this, source);
    // Shows the right time at once instead of after the first repeat. The source has to be found
    // before this, as the update also plays the tick.
    UpdateClock();
    mRepeat = CallEvery(1, 1, [this] { UpdateClock(); });
}

void AnalogClock::OnDisabled() {
    // The repeated call holds a bare pointer to this component, so it must not go on after
    // disabling.
    mRepeat.Stop();
}

// At 3:30:00 the hour hand is at −105 degrees, the minute hand at −180 and the second hand at 0.
// Hours need no reduction to twelve: 15:30 gives −465, one full turn more and the same position.
Vector3 AnalogClock::HandAngles(int hours, int minutes, int seconds) {
    const float withinHour = minutes / 60.f + seconds / 3600.f;
    return {-360 * (hours / 12.f + withinHour / 12), -360 * withinHour, -360 * seconds / 60.f};
}

void AnalogClock::UpdateClock() {
    const UtcTime clock = Device::Current().LocalNow().clock;
    // Taking away the start of the day leaves the time since midnight, and rounding down drops the
    // fraction, so 15:30:12.7 gives 15, 30 and 12.
    const hh_mm_ss time(floor<seconds>(clock - floor<days>(clock)));
    const Vector3 angles =
        HandAngles(int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count()));
    const Quaternion tilt = Quaternion::Euler(offset);
    const std::pair<const Ref<Object>*, float> hands[] = {
        {&hourHand, angles.x}, {&minuteHand, angles.y}, {&secondHand, angles.z}};
    for (const auto& [hand, angle] : hands) {
        // Each hand is optional, so a clock may do without a second hand.
        if (!*hand)
            continue;
        // The offset is applied first and the turn after it, so the offset corrects how the hand's
        // model lies without tilting the axis it turns about.
        const Quaternion rotation = Quaternion::AngleAxis(angle, axis) * tilt;
        if (useLocalRotation)
            (*hand)->SetLocalRotation(rotation);
        else
            (*hand)->SetRotation(rotation);
    }
    PlayTick(source, tickSound);
}

void AnalogClock::Describe(Type<AnalogClock>& type) {
    type.Setting("hourHand", &AnalogClock::hourHand)
        .Setting("minuteHand", &AnalogClock::minuteHand)
        .Setting("secondHand", &AnalogClock::secondHand)
        .Setting("useLocalRotation", &AnalogClock::useLocalRotation)
        .Setting("axis", &AnalogClock::axis)
        .Setting("offset", &AnalogClock::offset)
        .Setting("tickSound", &AnalogClock::tickSound)
        .Operation("UpdateClock", &AnalogClock::UpdateClock);
}

void TextClock::TextClockItem::SetChangeDate(const DateTimeOffset& date) const {
    // Looked up at each update, so a change of language shows at the next one.
    const Culture culture = ClockCulture(LanguageHelper::GetNLS_ISOCodeFromSystemLanguage());
    onChange.Raise(FormatDateTime(date, textFormat, culture));
}

void TextClock::OnEnabled() {
    source = FindSource(*this, source);
    UpdateClock();
    mRepeat = CallEvery(1, 1, [this] { UpdateClock(); });
}

void TextClock::OnDisabled() {
    mRepeat.Stop();
}

void TextClock::UpdateClock() {
    // Read once for all items, so that two texts cannot fall on different sides of a second.
    const DateTimeOffset now = Device::Current().LocalNow();
    for (const TextClockItem& item : textClockItems)
        item.SetChangeDate(now);
    PlayTick(source, tickSound);
}

void TextClock::TextClockItem::Describe(Type<TextClockItem>& type) {
    type.Setting("textFormat", &TextClockItem::textFormat).Setting("onChange", &TextClockItem::onChange);
}

void TextClock::Describe(Type<TextClock>& type) {
    type.Setting("textClockItems", &TextClock::textClockItems)
        .Setting("tickSound", &TextClock::tickSound)
        .Operation("UpdateClock", &TextClock::UpdateClock);
}

} // namespace Morvana
