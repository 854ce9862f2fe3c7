#pragma once

#include "engine/animation/TimelineDirector.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"

#include <functional>

namespace Morvana {

/// Ties a row of buttons to the phases of a timeline: a button takes the timeline to its phase's start, and the
/// toggle of the phase under way is on. It also offers the timeline's time and its playing state to wired UI.
///
///     { "type": "TimelineUiPhaseBtnController", "playableDirector": "/Works",
///       "rangePhaseBtns": [{ "uiTarget": "Phases/Foundations", "startTime": 0, "endTime": 10 }],
///       "durationPhaseBtns": [{ "uiTarget": "Phases/Structure", "startTime": 10, "duration": 10 }] }
class TimelineUiPhaseBtnController : public Engine::Component {
public:
    /// A phase: a span of the timeline, and the UI that stands for it.
    class APhaseBtn {
    public:
        /// Holds the button and, if it has one, the toggle: on itself or below.
        Engine::Ref<Engine::Object> uiTarget;
        /// Seconds.
        float startTime = 0;

        virtual ~APhaseBtn() = default;

        /// Finds the button and the toggle, and has a click on the button call `clickAction`.
        void Register(Engine::Component& owner, std::function<void()> clickAction);
        void Unregister(const Engine::Component& owner);
        /// Whether a toggle shows the phase as under way; without a toggle, never.
        bool State() const { return toggle && toggle->IsOn(); }
        void SetState(bool value) const;
        /// Closed at the start, open at the end.
        virtual bool InRange(float frame) const = 0;

        static void Describe(Engine::Type<APhaseBtn>& type);

    private:
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Toggle> toggle;
        std::function<void()> clickAction;
    };

    class RangePhaseBtn : public APhaseBtn {
    public:
        float endTime = 0;

        bool InRange(float t) const override { return startTime <= t && t < endTime; }

        static void Describe(Engine::Type<RangePhaseBtn>& type);
    };

    class DurationPhaseBtn : public APhaseBtn {
    public:
        float duration = 0;

        bool InRange(float t) const override { return startTime <= t && t < startTime + duration; }

        static void Describe(Engine::Type<DurationPhaseBtn>& type);
    };

    Engine::Ref<Engine::TimelineDirector> playableDirector;
    std::vector<RangePhaseBtn> rangePhaseBtns;
    std::vector<DurationPhaseBtn> durationPhaseBtns;

    /// Seconds. Writing a time other than the timeline's moves it there, and shows it at once when it is paused.
    double CurrentTimeD() const { return playableDirector->Time(); }
    void SetCurrentTimeD(double value);
    float CurrentTime() const { return float(CurrentTimeD()); }
    void SetCurrentTime(float value) { SetCurrentTimeD(value); }
    bool Pause() const { return !playableDirector->IsPlaying(); }
    void SetPause(bool value);
    bool Play() const { return playableDirector->IsPlaying(); }
    void SetPlay(bool value) { SetPause(!value); }

    /// Takes the timeline to the phase's start, playing or paused as it was.
    void OnItemClick(const APhaseBtn& phase);

    static void Describe(Engine::Type<TimelineUiPhaseBtnController>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    /// Each phase's toggle follows the timeline, once a frame.
    Engine::Routine Refresh();
    void ShowPhases(float t) const;

    Engine::RoutineHandle currentUiCoroutine;
};

} // namespace Morvana
