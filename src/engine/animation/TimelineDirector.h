#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/base/LiveCount.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

class Animator;

/// Plays a sequence laid out on a line of time, in seconds of scaled time from 0 to its duration: tracks that switch
/// objects on and off, move them by clips, and hold animators at a point of one of their states.
///
///     { "type": "TimelineDirector",
///       "activationTracks": [{ "target": "/Crane", "spans": [{ "start": 0, "end": 10 }] }],
///       "transformTracks": [{ "target": "/Slab", "start": 10, "clip": { "curves": [...] } }],
///       "animatorTracks": [{ "animator": "/Door", "state": "Opening", "start": 20, "end": 22 }] }
///
/// The tracks take hold of their objects in a graph, built by the first play or evaluation, or by `RebuildGraph`; the
/// graph carries the speed. Disabling the director destroys the graph, and the objects get back what they had when
/// it was built: activity, transforms, and the animators' own pace; its time goes back to 0.
///
/// Setting the time only moves the director: a playing one shows it on its next frame, a paused one when evaluated.
/// At the end it holds the last picture and pauses, or starts over when it loops; played again, it starts over.
class TimelineDirector : public Component {
public:
    enum class PlayState { Paused, Playing };

    /// Seconds, the start included and the end not, but for a span that ends the timeline: its end holds.
    struct Span {
        double start = 0;
        double end = 0;

        static void Describe(Type<Span>& type);
    };

    /// The object is active during its spans, and inactive outside them.
    struct ActivationTrack {
        Ref<Object> target;
        std::vector<Span> spans;

        static void Describe(Type<ActivationTrack>& type);
    };

    /// A clip played from `start` on the objects below `target`, as an animator's clip would be; before `start` and
    /// after its last key, its curves hold their first and last values.
    struct TransformTrack {
        Ref<Object> target;
        double start = 0;
        AnimationClip clip;

        static void Describe(Type<TransformTrack>& type);
    };

    /// Holds the animator in a state, played once from its start at `start` to its end at `end`; it stays at its
    /// start before and at its end after. The animator's own pace is held at 0 meanwhile, but its transitions still
    /// hold: a state held should be one that no exit time leaves.
    struct AnimatorTrack {
        Ref<Animator> animator;
        std::string state;
        int layer = 0;
        double start = 0;
        double end = 0;

        static void Describe(Type<AnimatorTrack>& type);
    };

    std::vector<ActivationTrack> activationTracks;
    std::vector<TransformTrack> transformTracks;
    std::vector<AnimatorTrack> animatorTracks;
    /// Seconds; without it, up to the latest end of a track.
    std::optional<double> duration;
    bool playOnEnable = false;
    bool loop = false;

    /// Seconds, within [0, duration]. Not a number is ignored.
    double Time() const { return mTime; }
    void SetTime(double seconds);
    double Duration() const;
    PlayState State() const { return mState; }
    bool IsPlaying() const { return mState == PlayState::Playing; }

    /// Builds the graph when there is none. At the end, it starts over.
    void Play();
    void Pause();
    /// Shows the time on the tracks' objects at once, building the graph when there is none.
    void Evaluate();

    bool IsGraphValid() const { return mGraph.has_value(); }
    /// Lets go of the objects and takes them again, as the tracks now say; the speed goes back to 1.
    void RebuildGraph();
    /// The graph's speed; reading or writing it without a graph throws.
    double RootSpeed() const;
    void SetRootSpeed(double speed);

    static void Describe(Type<TimelineDirector>& type);

private:
    LiveCount<TimelineDirector> mCount;
    /// The tracks as they stood when the graph was built, with what their objects had then.
    struct BoundActivation {
        ActivationTrack track;
        bool wasActive = false;
    };
    struct BoundClip {
        ClipBinding binding;
        double start = 0;
    };
    struct BoundAnimator {
        AnimatorTrack track;
        float pace = 1;
    };
    struct Graph {
        std::vector<BoundActivation> activations;
        std::vector<BoundClip> clips;
        std::vector<BoundAnimator> animators;
        double speed = 1;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    void BuildGraph();
    void DestroyGraph();
    /// Writes the tracks at the present time.
    void Show();

    double mTime = 0;
    PlayState mState = PlayState::Paused;
    std::optional<Graph> mGraph;
};

} // namespace Engine
