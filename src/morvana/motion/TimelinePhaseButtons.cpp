/*
 * Keeps phase buttons and a timeline in step in both directions. On enable each phase finds its
 * widgets and gets a click listener, then a routine starts that reads the director's time once a
 * frame and sets the toggles from it. A click only seeks the director; the toggles follow when the
 * routine next reads the time. Disabling removes the listeners and stops the routine.
 */
#include "morvana/motion/TimelinePhaseButtons.h"

#include <limits>

using namespace Engine;

namespace Morvana {

// A phase.

void TimelineUiPhaseBtnController::APhaseBtn::Register(Component& owner, std::function<void()> action) {
    // Looked up at each registration and kept, so `Unregister` works on the same button even if
    // `uiTarget` has been set to another object since.
    button = uiTarget ? uiTarget->GetInChildren<Button>() : nullptr;
    toggle = uiTarget ? uiTarget->GetInChildren<Toggle>() : nullptr;
    clickAction = std::move(action);
    // The listener holds its own copy of the action, so clearing `clickAction` would not
    // disconnect it; removing the owner's listeners does.
    if (button)
        button->onClick.Add(&owner, [action = clickAction] { action(); });
}

void TimelineUiPhaseBtnController::APhaseBtn::Unregister(const Component& owner) {
    if (button)
        button->onClick.RemoveAll(&owner);
    clickAction = nullptr;
}

void TimelineUiPhaseBtnController::APhaseBtn::SetState(bool value) const {
    if (toggle)
        toggle->SetOn(value);
}

// The controller.

void TimelineUiPhaseBtnController::SetCurrentTimeD(double value) {
    TimelineDirector& director = *playableDirector;
    // Written as a negated comparison so that a NaN, which compares false, is dropped here along
    // with the unchanged time.
    if (!(std::abs(value - director.Time()) > std::numeric_limits<double>::denorm_min()))
        return;
    director.SetTime(value);
    if (!director.IsPlaying())
        director.Evaluate();
}

void TimelineUiPhaseBtnController::SetPause(bool value) {
    if (value)
        playableDirector->Pause();
    else
        playableDirector->Play();
}

void TimelineUiPhaseBtnController::OnItemClick(const APhaseBtn& phase) {
    SetCurrentTimeD(phase.startTime);
}

void TimelineUiPhaseBtnController::OnEnabled() {
    // Each click finds its phase again by its place, as the lists may move in memory.
    for (std::size_t index = 0; index < rangePhaseBtns.size(); ++index)
        rangePhaseBtns[index].Register(*this, [this, index] {
            // The list may have shrunk since the click was registered; a place past its end is
            // then ignored.
            if (index < rangePhaseBtns.size())
                OnItemClick(rangePhaseBtns[index]);
        });
    for (std::size_t index = 0; index < durationPhaseBtns.size(); ++index)
        durationPhaseBtns[index].Register(*this, [this, index] {
            if (index < durationPhaseBtns.size())
                OnItemClick(durationPhaseBtns[index]);
        });
    // Stopped before a new one starts, so that two refreshes never run side by side.
    currentUiCoroutine.Stop();
    if (!playableDirector) {
        Log::Warning("{} has no timeline director: its phases follow nothing", Address());
        return;
    }
    currentUiCoroutine = Start(Refresh());
}

void TimelineUiPhaseBtnController::OnDisabled() {
    for (RangePhaseBtn& phase : rangePhaseBtns)
        phase.Unregister(*this);
    for (DurationPhaseBtn& phase : durationPhaseBtns)
        phase.Unregister(*this);
    currentUiCoroutine.Stop();
    currentUiCoroutine = {};
}

Routine TimelineUiPhaseBtnController::Refresh() {
    // Once this ends, for instance because the director is gone, only the next `OnEnabled` starts
    // it again.
    while (IsEnabled() && playableDirector) {
        // The time is narrowed to float here: 9.9999999 becomes 10, so a phase that starts at 10
        // may light up a hair early.
        ShowPhases(CurrentTime());
        AWAIT(Wait::NextFrame());
    }
}

void TimelineUiPhaseBtnController::ShowPhases(float t) const {
    // Each phase is judged alone: overlapping phases are on together, and in a gap between phases
    // none is. At 10, a range of 0 to 10 is off and a duration of 10 from 10 is on.
    for (const RangePhaseBtn& phase : rangePhaseBtns)
        phase.SetState(phase.InRange(t));
    for (const DurationPhaseBtn& phase : durationPhaseBtns)
        phase.SetState(phase.InRange(t));
}

void TimelineUiPhaseBtnController::APhaseBtn::Describe(Type<APhaseBtn>& type) {
    type.Setting("uiTarget", &APhaseBtn::uiTarget).Setting("startTime", &APhaseBtn::startTime);
}

void TimelineUiPhaseBtnController::RangePhaseBtn::Describe(Type<RangePhaseBtn>& type) {
    type.Inherits<APhaseBtn>().Setting("endTime", &RangePhaseBtn::endTime);
}

void TimelineUiPhaseBtnController::DurationPhaseBtn::Describe(Type<DurationPhaseBtn>& type) {
    type.Inherits<APhaseBtn>().Setting("duration", &DurationPhaseBtn::duration);
}

void TimelineUiPhaseBtnController::Describe(Type<TimelineUiPhaseBtnController>& type) {
    // `CurrentTimeD` and `CurrentTime` are two precisions of one clock, and `Pause` and `Play` two
    // opposite views of one state, so writing one of a pair changes what the other reads.
    type.Setting("playableDirector", &TimelineUiPhaseBtnController::playableDirector)
        .Setting("rangePhaseBtns", &TimelineUiPhaseBtnController::rangePhaseBtns)
        .Setting("durationPhaseBtns", &TimelineUiPhaseBtnController::durationPhaseBtns)
        .Property("CurrentTimeD", &TimelineUiPhaseBtnController::CurrentTimeD,
                  &TimelineUiPhaseBtnController::SetCurrentTimeD)
        .Property("CurrentTime", &TimelineUiPhaseBtnController::CurrentTime,
                  &TimelineUiPhaseBtnController::SetCurrentTime)
        .Property("Pause", &TimelineUiPhaseBtnController::Pause, &TimelineUiPhaseBtnController::SetPause)
        .Property("Play", &TimelineUiPhaseBtnController::Play, &TimelineUiPhaseBtnController::SetPlay);
}

} // namespace Morvana
