/*
 * Ties a toggle, a seek bar and time labels to a film player or a timeline, with traffic in both
 * directions. Once a frame a routine copies the playback's state to the widgets; listeners wired
 * at enabling carry presses and drags back to the playback. isSliderPressed, and isSeeking for
 * films, keep the bar and the toggle out of the first direction while the second is at work. The
 * base class owns the wiring, the press and the texts; its subclasses supply the playback and
 * finish the release, which relies on the state that the press saved.
 */
#include "morvana/media/video/PlayerControls.h"

#include "morvana/toolbox/Helpers.h"

using namespace Engine;

namespace Morvana {

namespace {

/// Frames that the bar and the toggle hold still after a release, for the player to reach the new place.
constexpr int kFramesAfterRelease = 5;

} // namespace

// What the bars share.

TimeSpan PlayerControlBar::CurrentTimeTS() const {
    // The bar's share of the length: at 0.25 over 120 s the label reads 30 s, whatever position
    // the playback still reports.
    if (isSliderPressed && slider)
        return TimeSpanFromSeconds(TotalTimeD() * double(slider->Value()));
    return TimeSpanFromSeconds(CurrentTimeD());
}

void PlayerControlBar::OnEnabled() {
    // The trigger found here is kept in the field, so that OnDisabled takes the listeners off the
    // same object that got them.
    if (!sliderTrigger && slider)
        sliderTrigger = &slider->GetObject().GetOrAdd<PointerTrigger>();
    if (sliderTrigger) {
        sliderTrigger->onDown.Add(this, &PlayerControlBar::OnSliderPointerDown);
        sliderTrigger->onUp.Add(this, &PlayerControlBar::OnSliderPointerUp);
    }
    if (playToggle)
        playToggle->onValueChanged.Add(this, &PlayerControlBar::OnPlayToggleValueChanged);
    // A loop left from before is stopped first, so that enabling again does not leave two of them
    // refreshing the same widgets.
    mRefresh.Stop();
    mRefresh = Start(Refresh());
}

void PlayerControlBar::OnDisabled() {
    if (sliderTrigger) {
        sliderTrigger->onDown.Remove(this, &PlayerControlBar::OnSliderPointerDown);
        sliderTrigger->onUp.Remove(this, &PlayerControlBar::OnSliderPointerUp);
    }
    if (playToggle)
        playToggle->onValueChanged.Remove(this, &PlayerControlBar::OnPlayToggleValueChanged);
    // Without its release, a bar held when it goes would seek on and stay held when it comes back.
    ForgetPress();
    mRefresh.Stop();
    mRefresh = {};
}

// Ends a hold without touching the playback: whether to resume is up to the release that calls
// this.
void PlayerControlBar::ForgetPress() {
    if (slider)
        slider->onValueChanged.RemoveAll(this);
    isSliderPressed = false;
}

void PlayerControlBar::OnSliderPointerDown() {
    // A second finger on the held bar would keep "paused" as the state to go back to.
    if (isSliderPressed)
        return;
    // Read before the pause below, after which Play() would no longer tell what to go back to.
    previousPlayerState = Play();
    SetPause(true);
    isSliderPressed = true;
    // Attached just for the time of the press: what RefreshControls writes into the bar at other
    // times cannot come back as a seek.
    if (slider)
        slider->onValueChanged.Add(this, &PlayerControlBar::SetProgress);
}

// The comparison breaks a circle: FollowToggle sets the toggle to Play(), and a change raised by
// that finds nothing left to do here.
void PlayerControlBar::OnPlayToggleValueChanged(bool playMode) {
    if (playMode != Play())
        SetPlay(playMode);
}

Routine PlayerControlBar::Refresh() {
    while (IsEnabled()) {
        RefreshControls();
        ShowTimes();
        AWAIT(Wait::NextFrame());
    }
}

void PlayerControlBar::FollowToggle() const {
    if (playToggle && playToggle->IsOn() != Play())
        playToggle->SetOn(Play());
}

// Both spans take the same factor, so that they stay in proportion: at a factor of 0.5, 30 s of
// 120 s read 00:15 and 01:00.
std::pair<std::string, std::string> PlayerControlBar::TimeTexts() const {
    const double factor = TimeFactor();
    const TimeSpan current = ScaleTimeSpan(CurrentTimeTS(), factor);
    const TimeSpan total = ScaleTimeSpan(TotalTimeTS(), factor);
    std::optional<std::string> currentText = FormatTimeSpan(current, timeFormat);
    std::optional<std::string> totalText = FormatTimeSpan(total, timeFormat);
    // If either text fails, both are made again, so that the two labels share one format.
    if (!currentText || !totalText) {
        // This runs every frame: the warning comes once for a wrong format, and again only when
        // timeFormat has become a different wrong one.
        if (mWrongFormat != timeFormat) {
            mWrongFormat = timeFormat;
            Log::Warning("{}: \"{}\" is not a format of times; \"{}\" stands in", Address(), timeFormat,
                         kDefaultTimeFormat);
        }
        currentText = FormatTimeSpan(current, kDefaultTimeFormat);
        totalText = FormatTimeSpan(total, kDefaultTimeFormat);
    }
    // Both are dereferenced without a test, so kDefaultTimeFormat must stay a format that
    // FormatTimeSpan accepts.
    return {std::move(*currentText), std::move(*totalText)};
}

void PlayerControlBar::ShowTimes() const {
    const auto [current, total] = TimeTexts();
    if (currentTimeText)
        currentTimeText->SetText(current);
    if (tmCurrentTimeText)
        tmCurrentTimeText->SetText(current);
    if (totalTimeText)
        totalTimeText->SetText(total);
    if (tmTotalTimeText)
        tmTotalTimeText->SetText(total);
}

void PlayerControlBar::Describe(Type<PlayerControlBar>& type) {
    type.Setting("playToggle", &PlayerControlBar::playToggle)
        .Setting("slider", &PlayerControlBar::slider)
        .Setting("currentTimeText", &PlayerControlBar::currentTimeText)
        .Setting("totalTimeText", &PlayerControlBar::totalTimeText)
        .Setting("tmCurrentTimeText", &PlayerControlBar::tmCurrentTimeText)
        .Setting("tmTotalTimeText", &PlayerControlBar::tmTotalTimeText)
        .Setting("timeFormat", &PlayerControlBar::timeFormat)
        .Setting("sliderTrigger", &PlayerControlBar::sliderTrigger)
        .Property("Play", &PlayerControlBar::Play, &PlayerControlBar::SetPlay)
        .Property("Pause", &PlayerControlBar::Pause, &PlayerControlBar::SetPause)
        .Property("CurrentTimeD", &PlayerControlBar::CurrentTimeD, &PlayerControlBar::SetCurrentTimeD)
        .Property("CurrentTime", &PlayerControlBar::CurrentTime, &PlayerControlBar::SetCurrentTime)
        .Property("TotalTimeD", &PlayerControlBar::TotalTimeD)
        .Property("TotalTime", &PlayerControlBar::TotalTime)
        .Property("isSliderPressed", &PlayerControlBar::IsSliderPressed)
        .Operation("OnSliderPointerDown", &PlayerControlBar::OnSliderPointerDown)
        .Operation("OnSliderPointerUp", &PlayerControlBar::OnSliderPointerUp)
        .Operation("OnPlayToggleValueChanged", &PlayerControlBar::OnPlayToggleValueChanged);
}

// Films.

template <class Film>
void FilmControlBar<Film>::Describe(Type<FilmControlBar>& type) {
    // The template keyword is needed because the type of the argument depends on Film. SetProgress
    // is registered through the public SetCurrentProgress, to which the protected override
    // forwards.
    type.template Inherits<PlayerControlBar>()
        .Setting("morvanaVideoPlayer", &FilmControlBar::morvanaVideoPlayer)
        .Setting("player", &FilmControlBar::player)
        .Property("CurrentProgress", &FilmControlBar::CurrentProgress, &FilmControlBar::SetCurrentProgress)
        .Property("isSeeking", &FilmControlBar::IsSeeking)
        .Operation("SetProgress", &FilmControlBar::SetCurrentProgress)
        .Operation("Player_seekCompleted", &FilmControlBar::Player_seekCompleted);
}

template <class Film>
void FilmControlBar<Film>::SetPlay(bool value) {
    if (value)
        player->Play();
    else
        player->Pause();
}

template <class Film>
void FilmControlBar<Film>::SetCurrentTimeD(double value) {
    // A drag step that lands on the present position asks for no seek, and so must not raise
    // isSeeking: no completion would follow to lower it.
    if (value == player->Position())
        return;
    player->Seek(value);
    isSeeking = true;
}

template <class Film>
void FilmControlBar<Film>::OnEnabled() {
    if (player)
        player->seekCompleted.Add(this, &FilmControlBar::Player_seekCompleted);
    // The base call must stay: it wires the trigger and the toggle and starts the refresh loop.
    PlayerControlBar::OnEnabled();
}

template <class Film>
void FilmControlBar<Film>::OnDisabled() {
    if (player)
        player->seekCompleted.Remove(this, &FilmControlBar::Player_seekCompleted);
    PlayerControlBar::OnDisabled();
    // The player will not say that the seek is done: the next film would find the bar and the toggle frozen.
    mSeekHold.Stop();
    isSeeking = false;
}

// One drag can ask for several seeks, and the first completion clears the flag for all of them;
// until the release, isSliderPressed still holds the widgets.
template <class Film>
void FilmControlBar<Film>::Player_seekCompleted() {
    Log::Info("Seek Completed");
    isSeeking = false;
}

template <class Film>
void FilmControlBar<Film>::OnSliderPointerUp() {
    // A release without a press, or after OnDisabled has forgotten it, must not play or pause by
    // an old previousPlayerState.
    if (!isSliderPressed)
        return;
    ForgetPress();
    // Only the exact end closes the film; at 0.99 it goes on as before the press. Nothing resumes
    // playback on this branch.
    if (morvanaVideoPlayer && slider && slider->Value() == 1) {
        // The film closes: nothing will end the seek for the next one.
        isSeeking = false;
        morvanaVideoPlayer->Hide();
    } else {
        SetPlay(previousPlayerState);
        // The countdown of an earlier release would otherwise end this hold too soon.
        mSeekHold.Stop();
        // Lowers the flag even if no completion comes. Whichever of the two is first ends the
        // hold, and the other then changes nothing.
        mSeekHold = Start(Helpers::InvokeWaitEndFrame([this] { isSeeking = false; }, kFramesAfterRelease));
    }
}

template <class Film>
void FilmControlBar<Film>::RefreshControls() {
    if (!isSliderPressed && !isSeeking)
        FollowToggle();
    // The bar moves only during playback, so on a paused film it stays where it was let go. The
    // toggle above follows in both states.
    if (slider && !isSliderPressed && !isSeeking && Play())
        slider->SetValue(CurrentProgress());
}

// The members are defined in this file and not in the header, so a bar for another kind of film
// needs its own line here to link.
template class FilmControlBar<MorvanaVideoPlayer>;
template class FilmControlBar<MorvanaVideoPlayer360>;

void MorvanaVideoPlayerUiController::Describe(Type<MorvanaVideoPlayerUiController>& type) {
    type.Inherits<FilmControlBar<MorvanaVideoPlayer>>();
}

void MorvanaVideoPlayer360UiController::Describe(Type<MorvanaVideoPlayer360UiController>& type) {
    type.Inherits<FilmControlBar<MorvanaVideoPlayer360>>();
}

// Timelines.

void TimelineUiController::SetPlay(bool value) {
    if (value)
        playableDirector->Play();
    else
        playableDirector->Pause();
}

void TimelineUiController::SetCurrentTimeD(double value) {
    TimelineDirector& director = *playableDirector;
    if (value == director.Time())
        return;
    director.SetTime(value);
    // A press pauses the director, so the steps of a drag come through here and the scene follows
    // the finger.
    if (!director.IsPlaying())
        director.Evaluate();
}

float TimelineUiController::CurrentProgress() const {
    const double total = TotalTimeD();
    // 30 s of 120 s give 0.25. Without the test, an empty timeline would divide 0 by 0 and hand
    // the bar a NaN.
    return total > 0 ? float(CurrentTimeD() / total) : 0;
}

double TimelineUiController::SpeedD() const {
    return playableDirector->IsGraphValid() ? playableDirector->RootSpeed() : 1;
}

void TimelineUiController::SetSpeedD(double value) {
    // The speed belongs to the graph and this class keeps no copy of it, so the graph has to exist
    // before the next call.
    if (!playableDirector->IsGraphValid())
        playableDirector->RebuildGraph();
    playableDirector->SetRootSpeed(value);
}

// At 118 s of 120 s a step of 5 stops at 120, and at 3 s a step of -5 stops at 0. The clamp needs
// a duration that is not negative.
void TimelineUiController::StepD(double stepTime) {
    SetCurrentTimeD(std::clamp(CurrentTimeD() + stepTime, 0.0, TotalTimeD()));
}

// Unlike the film bar, this one has no seek flag and no countdown: the bar and the toggle follow
// again from the next refresh.
void TimelineUiController::OnSliderPointerUp() {
    if (!isSliderPressed)
        return;
    ForgetPress();
    SetPlay(previousPlayerState);
}

void TimelineUiController::RefreshControls() {
    if (!isSliderPressed)
        FollowToggle();
    // Play() is not asked here, so a step or a jump on a paused timeline moves the bar as well.
    if (slider && !isSliderPressed)
        slider->SetValue(CurrentProgress());
}

double TimelineUiController::TimeFactor() const {
    if (!scaleWithSpeed)
        return 1;
    const float speed = Speed();
    // At speed 2 the factor is 0.5 and a 120 s timeline is shown as 60 s; at speed 0.5 it is shown
    // as 240 s.
    return speed == 0 ? 1 : 1 / double(speed);
}

void TimelineUiController::Describe(Type<TimelineUiController>& type) {
    type.Inherits<PlayerControlBar>()
        .Setting("playableDirector", &TimelineUiController::playableDirector)
        .Setting("scaleWithSpeed", &TimelineUiController::scaleWithSpeed)
        .Property("CurrentProgress", &TimelineUiController::CurrentProgress, &TimelineUiController::SetCurrentProgress)
        .Property("SpeedD", &TimelineUiController::SpeedD, &TimelineUiController::SetSpeedD)
        .Property("Speed", &TimelineUiController::Speed, &TimelineUiController::SetSpeed)
        .Operation("StepD", &TimelineUiController::StepD)
        .Operation("Step", &TimelineUiController::Step)
        .Operation("SetProgress", &TimelineUiController::SetCurrentProgress);
}

} // namespace Morvana
