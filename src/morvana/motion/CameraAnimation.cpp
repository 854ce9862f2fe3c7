/*
 * Runs an animator state as a timeline of sequences. Enabling starts the animation and the sound
 * and switches the sequences off; each frame then turns the animator's normalized time into
 * seconds, finds the first sequence holding that time, switches over if it is a new one, and sets
 * the page's alpha from its fades. Disabling undoes this. Sequences are entered by hand or built
 * from the names of child objects, and their times are in seconds of the clip.
 */
#include "morvana/motion/CameraAnimation.h"

#include "engine/device/Device.h"
#include "morvana/motion/Tweens.h"

#include <charconv>

using namespace Engine;

namespace Morvana {

namespace {

using Mode = AnimTransition::TransitionMode;

/// How far past an edge a time lies, in the direction of the fade.
float PastEdge(Mode mode, float edge, float t) {
    // Counts into the sequence from either end: a fade-in at 10 gives 0.4 at time 10.4, and a
    // fade-out at 20 gives 0.3 at 19.7. `None` would be taken for a fade-out, so callers rule it
    // out first.
    return mode == Mode::FadeIn ? t - edge : edge - t;
}

/// 1 at the edge down to 0 after `duration`; an edge without length has no fade to show, and gives 0 rather than
/// 0 / 0.
float Fading(float d, float duration) {
    // 0.25 s into a fade of 1 s gives 0.75. Nothing is clamped here: past `duration` the result is
    // negative.
    return duration > 0 ? 1 - d / duration : 0;
}

std::optional<int> ParseWhole(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits, with at most a minus before them: "0100" gives 100, while
    // "12a" stops early and is refused, as is an empty text.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

void RunActions(const std::vector<ActionsObject>& actions) {
    for (const ActionsObject& action : actions)
        action.Process();
}

} // namespace

// AnimTransition.

bool AnimTransition::isInTransition(float startTime, float currentTime) const {
    if (transition == Mode::None)
        return false;
    const float d = PastEdge(transition, startTime, currentTime);
    // Both ends count, so a fade of length 0 is under way only exactly at its edge.
    return d >= 0 && d <= duration;
}

float AnimTransition::GetTransitionValue(float startTime, float currentTime) const {
    if (transition == Mode::None)
        return 0;
    const float d = PastEdge(transition, startTime, currentTime);
    return d < 0 ? 1 : Fading(d, duration);
}

void AnimTransition::Describe(Type<AnimTransition>& type) {
    type.Setting("transition", &AnimTransition::transition).Setting("duration", &AnimTransition::duration);
}

// AnimSequence.

void AnimSequence::SetState(bool value) {
    // Spares the objects and actions a repeat; `Process` itself acts on every call, whatever the
    // state was.
    if (value != state)
        Process(value);
}

void AnimSequence::Process(bool s) {
    for (const Ref<Object>& object : sceneobjectList)
        if (object)
            object->SetActive(s);
    // Set before the actions run, so that one of them asking `State()` sees the new value.
    state = s;
    RunActions(s ? actionsOnSequenceEnable : actionsOnSequenceDisable);
}

bool AnimSequence::isInSequence(float currentTime) const {
    const float into = currentTime - startTime;
    // Both ends belong to the sequence. One from 4 lasting 6 s and the next from 10 both hold the
    // time 10, and the order of the list decides.
    return into >= 0 && into <= duration;
}

bool AnimSequence::isInTransition(float currentTime) const {
    const auto within = [&](const AnimTransition& edge, float at) {
        if (edge.transition == Mode::None)
            return false;
        const float d = PastEdge(edge.transition, at, currentTime);
        return d >= 0 && d <= edge.duration;
    };
    return within(inTransition, startTime) || within(outTransition, EndTime());
}

// Outside its fades the page is clear, unlike in `AnimTransition::GetTransitionValue`, which gives
// 1 before the edge. From 4 to 10 with fades of 1 s, the alpha is 0.75 at 4.25, 0 at 7 and 0.8 at
// 9.8. Where the fades of a short sequence overlap, the first one wins.
float AnimSequence::GetTransitionValue(float currentTime) const {
    if (inTransition.transition != Mode::None) {
        const float d = PastEdge(inTransition.transition, startTime, currentTime);
        if (d >= 0 && d <= inTransition.duration)
            return Fading(d, inTransition.duration);
    }
    if (outTransition.transition == Mode::None)
        return 0;
    const float d = PastEdge(outTransition.transition, EndTime(), currentTime);
    if (d < 0)
        return 0;
    return d <= outTransition.duration ? Fading(d, outTransition.duration) : 0;
}

void AnimSequence::Describe(Type<AnimSequence>& type) {
    type.Setting("name", &AnimSequence::name)
        .Setting("startTime", &AnimSequence::startTime)
        .Setting("duration", &AnimSequence::duration)
        .Setting("inTransition", &AnimSequence::inTransition)
        .Setting("outTransition", &AnimSequence::outTransition)
        .Setting("sceneobjectList", &AnimSequence::sceneobjectList)
        .Setting("actionsOnSequenceEnable", &AnimSequence::actionsOnSequenceEnable)
        .Setting("actionsOnSequenceDisable", &AnimSequence::actionsOnSequenceDisable);
}

// CameraAnimation.

void CameraAnimation::Init() {
    if (std::exchange(isInit, true))
        return;
    myAnimator = Get<Animator>();
    if (!uiTransitionPage)
        return;
    uiFade = &uiTransitionPage->GetOrAdd<UiAlphaFade>();
    uiFade->Init();
    // Never run as a tween: only its raw alpha is set, from here.
    uiFade->SetEnabled(false);
}

void CameraAnimation::OnEnabled() {
    Init();
    if (myAnimator) {
        // `OnDisabled` leaves the animator off, so each new run has to switch it on.
        myAnimator->SetEnabled(true);
        myAnimator->Play(animationName, 0, 0);
    }
    if (source) {
        // Silent before it plays, so that the fade starts from nothing.
        source->SetVolume(0);
        source->SetTime(0);
        TweenAudioSource::TweewAudio(source->GetObject(), 0, volume, 0.5f);
        source->Play();
    }
    currentSequence = kNone;
    // `Process` rather than `SetState`: objects left active in the scene must go off although
    // `state` is already false. The disabling actions of every sequence therefore run at each
    // start.
    for (AnimSequence& sequence : seq)
        sequence.Process(false);
    if (uiTransitionPage)
        uiTransitionPage->SetActive(true);
    onAnimationStartEvent.Raise();
    RunActions(onAnimationStart);
    Device::Current().sleepTimeout = kSleepNever;
}

void CameraAnimation::OnFrame() {
    if (!myAnimator)
        return;
    const AnimatorStateInfo info = myAnimator->GetCurrentStateInfo(0);
    const float p = info.normalizedTime;
    std::size_t found = kNone;
    if (p < 1) {
        // A state without motion has no timeline to place the sequences on: the frame changes nothing.
        if (!info.hasClip || !(info.clipLength > 0))
            return;
        // A quarter of the way through a clip of 40 s is the time 10.
        const float t = p * info.clipLength;
        for (std::size_t index = 0; index < seq.size() && found == kNone; ++index)
            if (seq[index].isInSequence(t))
                found = index;
        if (found != kNone) {
            if (found != currentSequence) {
                // The old sequence goes off before the new one comes on, so that an object listed
                // in both ends up active.
                if (currentSequence < seq.size() && seq[currentSequence].State())
                    seq[currentSequence].Process(false);
                currentSequence = found;
                if (!seq[found].State())
                    seq[found].Process(true);
            }
            ProcessTransition(t);
            return;
        }
    }
    if (autoStopAnimation)
        SetEnabled(false);
}

void CameraAnimation::ProcessTransition(float t) {
    // There is no `uiFade` without a transition page, and then the sequences change without a
    // fade.
    if (const AnimSequence* current = CurrentSequence(); current && uiFade)
        uiFade->SetValueAlpha(current->GetTransitionValue(t));
}

void CameraAnimation::OnDisabled() {
    Device::Current().sleepTimeout = kSleepSystem;
    if (myAnimator)
        myAnimator->SetEnabled(false);
    // Fades from the present volume, so that stopping during the fade-in makes no jump.
    if (source)
        TweenAudioSource::TweewAudio(source->GetObject(), source->volume, 0, 2);
    for (AnimSequence& sequence : seq)
        sequence.Process(false);
    RunActions(onAnimationStop);
    onAnimationStopEvent.Raise();
    if (uiTransitionPage)
        uiTransitionPage->SetActive(false);
}

void CameraAnimation::BuildSequenceFromHierachie(float fpsRate) {
    seq.clear();
    for (Object* child : GetObject().Children()) {
        AnimSequence sequence;
        sequence.name = child->Name();
        sequence.sceneobjectList = {Ref<Object>(child)};
        std::vector<std::string_view> parts;
        // The parts are views into `sequence.name`, so the sequence may be moved into `seq` only
        // after they have been read.
        std::string_view rest = sequence.name;
        for (std::size_t cut; (cut = rest.find_first_of("-_")) != std::string_view::npos; rest.remove_prefix(cut + 1))
            parts.push_back(rest.substr(0, cut));
        parts.push_back(rest);
        // A name with any other number of parts keeps the duration -1, so its sequence is listed
        // but never entered.
        if (parts.size() == 3) {
            if (const auto start = ParseWhole(parts[1]))
                sequence.startTime = float(*start) / fpsRate;
            // Needs `startTime` from the step above: at 25 frames per second, "Terrace-0100_0250"
            // starts at 4 and lasts 10 - 4 = 6 s.
            if (const auto end = ParseWhole(parts[2]))
                sequence.duration = float(*end) / fpsRate - sequence.startTime;
            sequence.inTransition = {Mode::FadeIn, 1};
            sequence.outTransition = {Mode::FadeOut, 1};
        }
        seq.push_back(std::move(sequence));
    }
}

void CameraAnimation::Describe(Type<CameraAnimation>& type) {
    // `BuildSequenceFromHierachie` is overloaded, so a lambda picks the form without a frame rate,
    // which uses 25.
    type.Requires<Animator>()
        .Setting("animationName", &CameraAnimation::animationName)
        .Setting("source", &CameraAnimation::source)
        .Setting("volume", &CameraAnimation::volume)
        .Setting("uiTransitionPage", &CameraAnimation::uiTransitionPage)
        .Setting("seq", &CameraAnimation::seq)
        .Setting("autoStopAnimation", &CameraAnimation::autoStopAnimation)
        .Setting("onAnimationStartEvent", &CameraAnimation::onAnimationStartEvent)
        .Setting("onAnimationStopEvent", &CameraAnimation::onAnimationStopEvent)
        .Setting("onAnimationStart", &CameraAnimation::onAnimationStart)
        .Setting("onAnimationStop", &CameraAnimation::onAnimationStop)
        .Property("AutoStopAnimation", &CameraAnimation::AutoStopAnimation, &CameraAnimation::SetAutoStopAnimation)
        .Operation("BuildSequenceFromHierachie", [](CameraAnimation& film) { film.BuildSequenceFromHierachie(); })
        .Operation("BuildSequenceFromHierachie30", &CameraAnimation::BuildSequenceFromHierachie30);
}

} // namespace Morvana
