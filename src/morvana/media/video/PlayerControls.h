#pragma once

#include "engine/animation/TimelineDirector.h"
#include "engine/base/text/DateTime.h"
#include "engine/ui/events/PointerTrigger.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/video/VideoPlayer.h"
#include "morvana/media/video/MorvanaVideoPlayer.h"
#include "morvana/media/video/MorvanaVideoPlayer360.h"

namespace Morvana {

/// What the control bars under a film or a sequence share: a play/pause toggle (on while playing), a seek bar from 0
/// to 1, and labels of the position and the length. Every part is optional.
///
/// Held, the seek bar pauses and takes the position along; released, playback goes on as it was before. The bar and
/// the labels follow the position once a frame.
class PlayerControlBar : public Engine::Component {
public:
    static constexpr std::string_view kDefaultTimeFormat = "mm\\:ss";

    Engine::Ref<Engine::Toggle> playToggle;
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Label> currentTimeText;
    Engine::Ref<Engine::Label> totalTimeText;
    Engine::Ref<Engine::RichLabel> tmCurrentTimeText;
    Engine::Ref<Engine::RichLabel> tmTotalTimeText;
    /// Minutes and seconds by default; see `Engine::FormatTimeSpan`.
    std::string timeFormat{kDefaultTimeFormat};
    /// On the seek bar: found, or added, when the bar is enabled without one.
    Engine::Ref<Engine::PointerTrigger> sliderTrigger;

    virtual bool Play() const = 0;
    virtual void SetPlay(bool value) = 0;
    bool Pause() const { return !Play(); }
    void SetPause(bool value) { SetPlay(!value); }

    /// Seconds.
    virtual double CurrentTimeD() const = 0;
    virtual void SetCurrentTimeD(double value) = 0;
    virtual double TotalTimeD() const = 0;
    float CurrentTime() const { return float(CurrentTimeD()); }
    void SetCurrentTime(float value) { SetCurrentTimeD(value); }
    float TotalTime() const { return float(TotalTimeD()); }

    /// While the bar is held, where it points, so that the label follows the finger.
    Engine::TimeSpan CurrentTimeTS() const;
    Engine::TimeSpan TotalTimeTS() const { return Engine::TimeSpanFromSeconds(TotalTimeD()); }

    bool IsSliderPressed() const { return isSliderPressed; }

    void OnSliderPointerDown();
    virtual void OnSliderPointerUp() = 0;
    void OnPlayToggleValueChanged(bool playMode);

    static void Describe(Engine::Type<PlayerControlBar>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    /// The bar and the toggle follow the playback, unless they are held.
    virtual void RefreshControls() = 0;
    /// By how much the labels' spans are multiplied.
    virtual double TimeFactor() const { return 1; }
    virtual void SetProgress(float p) = 0;
    /// The labels' text now: the position's, then the length's.
    std::pair<std::string, std::string> TimeTexts() const;
    void ShowTimes() const;
    void FollowToggle() const;
    /// Lets go of the bar: moving it seeks no more.
    void ForgetPress();

    bool previousPlayerState = false;
    bool isSliderPressed = false;

private:
    Engine::Routine Refresh();

    Engine::RoutineHandle mRefresh;
    /// The format that was last found wrong, so that it is reported once.
    mutable std::string mWrongFormat;
};

/// The control bar of a film player. While a seek is under way the bar and the toggle hold still, until the player
/// says that it has done, or five frames after the bar is released.
template <class Film>
class FilmControlBar : public PlayerControlBar {
public:
    /// Closed when the bar is released at its very end.
    Engine::Ref<Film> morvanaVideoPlayer;
    Engine::Ref<Engine::VideoPlayer> player;

    bool Play() const override { return player->IsPlaying(); }
    void SetPlay(bool value) override;
    /// 0 until the film is prepared.
    double CurrentTimeD() const override { return player->IsPrepared() ? player->Position() : 0; }
    /// Seeks there, unless the player is there already.
    void SetCurrentTimeD(double value) override;
    /// 1 until the film is prepared.
    double TotalTimeD() const override { return player->IsPrepared() ? player->Length() : 1; }
    float CurrentProgress() const { return float(CurrentTimeD() / TotalTimeD()); }
    void SetCurrentProgress(float p) { SetCurrentTimeD(TotalTimeD() * p); }
    bool IsSeeking() const { return isSeeking; }

    void OnSliderPointerUp() override;
    void Player_seekCompleted();

    static void Describe(Engine::Type<FilmControlBar>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void RefreshControls() override;
    void SetProgress(float p) override { SetCurrentProgress(p); }

private:
    bool isSeeking = false;
    Engine::RoutineHandle mSeekHold;
};

class MorvanaVideoPlayerUiController : public FilmControlBar<MorvanaVideoPlayer> {
public:
    static void Describe(Engine::Type<MorvanaVideoPlayerUiController>& type);
};

class MorvanaVideoPlayer360UiController : public FilmControlBar<MorvanaVideoPlayer360> {
public:
    static void Describe(Engine::Type<MorvanaVideoPlayer360UiController>& type);
};

/// The control bar of a timeline, with its playback speed, steps of time, and shown times that can follow the speed.
class TimelineUiController : public PlayerControlBar {
public:
    Engine::Ref<Engine::TimelineDirector> playableDirector;
    /// The labels show times divided by the speed: the seconds that they will really last.
    bool scaleWithSpeed = false;

    bool Play() const override { return playableDirector->IsPlaying(); }
    void SetPlay(bool value) override;
    double CurrentTimeD() const override { return playableDirector->Time(); }
    /// Moves the timeline, and shows it at once when it is paused.
    void SetCurrentTimeD(double value) override;
    double TotalTimeD() const override { return playableDirector->Duration(); }
    /// 0 for a timeline without length.
    float CurrentProgress() const;
    void SetCurrentProgress(float p) { SetCurrentTimeD(TotalTimeD() * p); }

    /// 1 while the timeline has no graph; setting it builds one first.
    double SpeedD() const;
    void SetSpeedD(double value);
    float Speed() const { return float(SpeedD()); }
    void SetSpeed(float value) { SetSpeedD(value); }

    /// Moves the time by a step, within [0, duration].
    void StepD(double stepTime);
    void Step(float stepTime) { StepD(stepTime); }

    static Engine::TimeSpan ScaleTime(Engine::TimeSpan t, double s) { return Engine::ScaleTimeSpan(t, s); }

    void OnSliderPointerUp() override;

    static void Describe(Engine::Type<TimelineUiController>& type);

protected:
    void RefreshControls() override;
    /// A speed of 0 would make the times endless: they are then shown as they are.
    double TimeFactor() const override;
    void SetProgress(float p) override { SetCurrentProgress(p); }
};

} // namespace Morvana
