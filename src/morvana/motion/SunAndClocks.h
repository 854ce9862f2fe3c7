#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/base/text/DateTime.h"
#include "engine/scene/WiredEvent.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "morvana/data/Variables.h"

namespace Morvana {

/// Moves the sun through a day of the site: a percent between a start and an end date-time becomes the sun's altitude
/// and azimuth for the site's latitude and longitude, which orient the sun's transform, and the date-time is shown.
class SunTimeController : public Engine::Component {
public:
    /// The exact format of the date texts, followed by the zone.
    static inline std::string dateTimeOffsetProvider = "yyyy/MM/dd HH:mm:ss zzz";

    /// One of `TimeZoneValues`.
    std::string timeZoneString = "+02:00";
    std::string startDateString = "2016/06/21 07:00:00";
    std::string endDateString = "2016/06/21 21:00:00";
    Engine::DateTimeOffset startDateOffset;
    Engine::DateTimeOffset endDateOffset;
    /// Degrees, north and east positive.
    float latitude = 0;
    float longitude = 0;
    /// Applied by `Init`, 0 to 1.
    float startPercent = 0.5f;
    /// Its local rotation is set.
    Engine::Ref<Engine::Object> sunTarget;
    Engine::Ref<Engine::Label> displayDateTimeText;
    std::vector<Engine::Ref<Engine::RichLabel>> displayDateTimeLabel;
    std::string displayDateTimeFormat = "HH:mm";
    Engine::Ref<Engine::Slider> controlSlider;
    /// Adds 180 degrees to the azimuth.
    bool useNorthForward = true;
    /// A shared percent whose changes move the sun.
    Engine::Shared<FloatVariable> sunVariable;
    bool forceUpdateSunAfterInit = false;

    float Percent() const { return mPercent; }
    void SetPercentIfChanged(float value);
    /// Applies a percent even when it is the current one; what sliders call.
    void SetPercent(float p);
    /// Shows the date-time in `_label`, and lets `_slider` move the sun.
    void SetController(Engine::Slider* _slider, Engine::Label* _label);
    Engine::DateTimeOffset CurrentDateTime() const;
    double TotalSecondSpan() const { return endDateOffset.SecondsSince(startDateOffset); }
    /// The whole-hour offsets from "-12:00" to "+12:00".
    static std::vector<std::string> TimeZoneValues();

    void Init();
    void SunVariable_onChanged(AMorvanaData& sender);
    bool IsInit() const { return isInit; }

    static void Describe(Engine::Type<SunTimeController>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    /// The text parsed, or the empty date after logging `failure`, the text, `separator` and the time.
    Engine::DateTimeOffset Parse(const std::string& date, const std::string& failure,
                                 const std::string& separator) const;

    float mPercent = -1;
    bool isInit = false;
};

/// Turns the hands of a clock to the device's local time once a second, with a tick.
class AnalogClock : public Engine::Component {
public:
    Engine::Ref<Engine::Object> hourHand;
    Engine::Ref<Engine::Object> minuteHand;
    Engine::Ref<Engine::Object> secondHand;
    bool useLocalRotation = true;
    Engine::Vector3 axis{0, 0, 1};
    /// Euler angles in degrees, applied after the hand's turn.
    Engine::Vector3 offset{0, 0, 1};
    Engine::Shared<Engine::AudioClip> tickSound;

    void UpdateClock();

    /// The hands' angles in degrees at a time of day.
    static Engine::Vector3 HandAngles(int hours, int minutes, int seconds);

    static void Describe(Engine::Type<AnalogClock>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Ref<Engine::AudioSource> source;
    Engine::RoutineHandle mRepeat;
};

/// Publishes the device's local time once a second as texts in the formats asked for.
class TextClock : public Engine::Component {
public:
    using ClockChangeEvent = Engine::WiredEvent<const std::string&>;

    struct TextClockItem {
        /// A date-time format.
        std::string textFormat;
        ClockChangeEvent onChange;

        /// Raises the date written in the format and the culture of the device's language.
        void SetChangeDate(const Engine::DateTimeOffset& date) const;

        static void Describe(Engine::Type<TextClockItem>& type);
    };

    std::vector<TextClockItem> textClockItems;
    Engine::Shared<Engine::AudioClip> tickSound;

    void UpdateClock();

    static void Describe(Engine::Type<TextClock>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Ref<Engine::AudioSource> source;
    Engine::RoutineHandle mRepeat;
};

/// The culture of a language-region code such as "FR-FR", else that of "EN-US".
Engine::Culture ClockCulture(std::string_view code);

} // namespace Morvana
