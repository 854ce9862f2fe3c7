#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "morvana/glue/Actions.h"
#include "morvana/ui/tween/UiAlphaFade.h"

namespace Morvana {

/// A fade at one edge of a sequence.
struct AnimTransition {
    enum class TransitionMode { None = 0, FadeIn = 1, FadeOut = 2 };

    TransitionMode transition = TransitionMode::None;
    float duration = 0;

    bool isInTransition(float startTime, float currentTime) const;
    /// 1 before the edge, then down to 0 over `duration`, and on below 0; 0 for an edge without a fade.
    float GetTransitionValue(float startTime, float currentTime) const;

    static void Describe(Engine::Type<AnimTransition>& type);
};

/// A stretch of a film's timeline: its objects are active and its actions have run while the film is inside it.
struct AnimSequence {
    std::string name;
    float startTime = 0;
    /// A negative length never matches.
    float duration = -1;
    AnimTransition inTransition;
    AnimTransition outTransition;
    std::vector<Engine::Ref<Engine::Object>> sceneobjectList;
    std::vector<ActionsObject> actionsOnSequenceEnable;
    std::vector<ActionsObject> actionsOnSequenceDisable;

    bool State() const { return state; }
    void SetState(bool value);
    void Process(bool s);
    bool isInSequence(float currentTime) const;
    bool isInTransition(float currentTime) const;
    /// The transition page's alpha at a time of the sequence: opaque at a fading edge, clear between.
    float GetTransitionValue(float currentTime) const;

    static void Describe(Engine::Type<AnimSequence>& type);

private:
    float EndTime() const { return startTime + duration; }

    bool state = false;
};

/// Plays one state of the animator beside it as a film: in sequences that switch objects and run actions, behind a
/// page that fades at their edges, with a sound track that fades in and out. It keeps the screen awake while it
/// plays, and switches itself off at the end of the clip.
class CameraAnimation : public Engine::Component {
public:
    std::string animationName;
    Engine::Ref<Engine::AudioSource> source;
    float volume = 1;
    Engine::Ref<Engine::Object> uiTransitionPage;
    /// In priority order: where two overlap, the earlier wins.
    std::vector<AnimSequence> seq;
    Engine::WiredEvent<> onAnimationStartEvent;
    Engine::WiredEvent<> onAnimationStopEvent;
    std::vector<ActionsObject> onAnimationStart;
    std::vector<ActionsObject> onAnimationStop;

    bool AutoStopAnimation() const { return autoStopAnimation; }
    void SetAutoStopAnimation(bool value) { autoStopAnimation = value; }

    void Init();
    void ProcessTransition(float t);
    /// Makes a sequence of each child, timed by a name such as "Terrace-0100_0250": from frame 100 to frame 250.
    void BuildSequenceFromHierachie(float fpsRate);
    void BuildSequenceFromHierachie() { BuildSequenceFromHierachie(25); }
    void BuildSequenceFromHierachie30() { BuildSequenceFromHierachie(30); }

    /// The sequence that the film is in, if any.
    const AnimSequence* CurrentSequence() const {
        return currentSequence < seq.size() ? &seq[currentSequence] : nullptr;
    }

    static void Describe(Engine::Type<CameraAnimation>& type);

private:
    static constexpr std::size_t kNone = std::size_t(-1);

    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

    Engine::Ref<Engine::Animator> myAnimator;
    Engine::Ref<UiAlphaFade> uiFade;
    bool isInit = false;
    std::size_t currentSequence = kNone;
    bool autoStopAnimation = true;
};

} // namespace Morvana
