#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/events/PointerTrigger.h"
#include "engine/ui/widgets/Slider.h"
#include "morvana/data/References.h"

namespace Morvana {

/// Ties a slider to the progress of its animator's current state on the base layer, the sound track kept in step:
/// the slider follows the animation, and while it is held, moving it scrubs the animation, paused and muted.
class ControlAnimation : public Engine::Component {
public:
    enum class EnabledAction { Nothing = 0, SetAnimeToSliderValue = 1, SetSliderToAnimeValue = 2 };

    /// What the slider's pointer trigger calls, by the kinds of pointer event: down 2, up 3.
    struct TriggerEntry {
        int eventID = 0;
    };

    Engine::Ref<Engine::Animator> myAnimator;
    Engine::Ref<Engine::AudioSource> source;
    Engine::Ref<Engine::Slider> slider;
    TriggerEntry triggerEntryOnPointerDown{2};
    TriggerEntry triggerEntryOnPointerUp{3};
    EnabledAction doOnEnable = EnabledAction::Nothing;
    Engine::WiredEvent<> onControllerActive;
    Engine::WiredEvent<> onControllerInactive;

    float Progress() const { return _progress; }
    float GetProgress() const { return _progress; }
    /// Does nothing for a value that is about the present one.
    void SetProgress(float p);
    /// Writes both the animation and the slider, whatever the value.
    void ForceProgress(float p);

    bool Pause() const { return _pause; }
    void SetPause(bool value);
    bool IsPressed() const { return isPressed; }
    void SetIsPressed(bool value) { isPressed = value; }

    float GetAnimatorProgress() const;
    void SetAnimatorProgress(float p);
    float GetSliderProgress() const;
    void SetSliderProgress(float p);

    void OnPointerDown();
    void OnPointerUp();

    static void Describe(Engine::Type<ControlAnimation>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    Engine::Ref<Engine::PointerTrigger> mTrigger;
    bool isPressed = false;
    float _progress = 0;
    float _currentSpeed = 0;
    bool pointerDownPauseStatus = false;
    bool _pause = false;
};

/// Keeps boolean parameters of the animator beside it equal to boolean references, and sets or toggles them for wired
/// calls.
class AnimatorBooleanHelper : public Engine::Component {
public:
    struct AnimatorBooleanHelperItem {
        std::string parameterName;
        /// The parameter gets the opposite of the state.
        bool invert = false;
        BooleanReference state;

        void Init(Engine::Animator& animator);
        void Register(AnimatorBooleanHelper& owner, std::size_t index);
        void Unregister(const AnimatorBooleanHelper& owner);
        void RefreshVariable();
        void Apply(bool b);
        void Toggle();

        static void Describe(Engine::Type<AnimatorBooleanHelperItem>& type);

    private:
        /// Whether the state is held by the reference's constant, and so pushes itself into the animator.
        bool KeepsConstant() const { return !state.HasValidVariable(); }

        Engine::Ref<Engine::Animator> mAnimator;
    };

    std::vector<AnimatorBooleanHelperItem> parameterList;
    bool restoreAnimeStateOnEnable = true;

    void Init();
    void RestoreAnimationsState();
    void SetAnimatorParameters(bool v);
    void ToggleAnimatorParameters();
    // These act on the animator alone, and leave the items' states as they are.
    void ToggleAnimeParam(const std::string& paramName);
    void SetAnimeParam(const std::string& paramName, bool s);
    void SetAnimeParamOn(const std::string& paramName) { SetAnimeParam(paramName, true); }
    void SetAnimeParamOff(const std::string& paramName) { SetAnimeParam(paramName, false); }
    bool GetAnimeParam(const std::string& paramName);

    static void Describe(Engine::Type<AnimatorBooleanHelper>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Ref<Engine::Animator> myAnimator;
    bool isInit = false;
};

/// Reports each change of whether a named state of its animator is playing.
class CheckAnimationState : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> myAnimator;
    std::string stateName;
    Engine::WiredEvent<bool> onAnimationStateChange;

    bool State() const { return _state; }
    void SetState(bool value);
    void Init();
    /// Current on the base layer, and either looping or moving and not yet at its end.
    bool IsStatePlaying() const;
    bool IsStateActive() const;

    static void Describe(Engine::Type<CheckAnimationState>& type);

private:
    void OnEnabled() override { Init(); }
    void OnFrame() override { SetState(IsStatePlaying()); }

    bool _state = false;
    bool isInit = false;
};

/// Plays a closing state, then switches an object off once that state has had time to play.
class DisableWithAnimation : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Object> objectToDisable;
    std::string animState;

    void RunDisableWithAnimation();
    /// Through the object's `DisableWithAnimation`, or at once when it has none.
    static void TryRun(Engine::Object& sceneObject);

    static void Describe(Engine::Type<DisableWithAnimation>& type);

private:
    Engine::Routine CloseThenDisable();
};

} // namespace Morvana
