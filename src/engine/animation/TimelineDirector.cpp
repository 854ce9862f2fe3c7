/*
 * Runs a timeline by writing the state of its tracks at `mTime` to their objects. `BuildGraph`
 * copies the tracks and records what the objects had; while playing, `OnFrame` moves the time by
 * the graph's speed and calls `Show`, which works the picture out from the time, not from the
 * frame before, and `DestroyGraph` gives the objects back. Pausing keeps the graph, so the objects
 * stay held. An edited track reaches the objects only once the graph is built anew, while
 * `Duration` reads the edit at once.
 */
#include "engine/animation/TimelineDirector.h"

#include "engine/animation/Animator.h"

#include <stdexcept>

namespace Engine {

double TimelineDirector::Duration() const {
    // A negative setting counts as 0, since `std::clamp` in `SetTime` and `OnFrame` needs its
    // bounds in order.
    if (duration)
        return std::max(*duration, 0.0);
    double last = 0;
    for (const ActivationTrack& track : activationTracks)
        for (const Span& span : track.spans)
            last = std::max(last, span.end);
    for (const TransformTrack& track : transformTracks)
        last = std::max(last, track.start + track.clip.Length());
    for (const AnimatorTrack& track : animatorTracks)
        last = std::max(last, track.end);
    return last;
}

void TimelineDirector::SetTime(double seconds) {
    if (!std::isnan(seconds))
        mTime = std::clamp(seconds, 0.0, Duration());
}

void TimelineDirector::Play() {
    if (!mGraph)
        BuildGraph();
    // Only a time at the end is reset, so playing after a pause goes on from where it was.
    if (mTime >= Duration())
        mTime = 0;
    mState = PlayState::Playing;
}

void TimelineDirector::Pause() {
    mState = PlayState::Paused;
}

void TimelineDirector::Evaluate() {
    if (!mGraph)
        BuildGraph();
    Show();
}

void TimelineDirector::RebuildGraph() {
    // The old graph must go first: otherwise the new one would record what the old one imposed,
    // such as an animator speed of 0, as the objects' own.
    DestroyGraph();
    BuildGraph();
}

double TimelineDirector::RootSpeed() const {
    if (!mGraph)
        throw std::logic_error(fmt::format("{} has no graph to read the speed of", Address()));
    return mGraph->speed;
}

void TimelineDirector::SetRootSpeed(double speed) {
    if (!mGraph)
        throw std::logic_error(fmt::format("{} has no graph to set the speed of", Address()));
    if (!std::isnan(speed))
        mGraph->speed = speed;
}

void TimelineDirector::OnEnabled() {
    if (playOnEnable) {
        // `Play` itself writes nothing to the tracks' objects, so the first picture is shown here
        // rather than on the next frame.
        Play();
        Show();
    }
}

void TimelineDirector::OnDisabled() {
    DestroyGraph();
    mState = PlayState::Paused;
    mTime = 0;
}

void TimelineDirector::OnFrame() {
    if (mState != PlayState::Playing || !mGraph)
        return;
    const double length = Duration();
    const double time = mTime + double(Time::Delta()) * mGraph->speed;
    if (time >= length || time <= 0) {
        if (loop && length > 0) {
            // `floor` also wraps a negative time, which a negative speed can give: with length 10,
            // 12 becomes 2 and -1 becomes 9.
            mTime = time - length * std::floor(time / length);
        } else {
            // The last picture is shown exactly.
            mTime = std::clamp(time, 0.0, length);
            mState = PlayState::Paused;
        }
    } else {
        mTime = time;
    }
    Show();
}

void TimelineDirector::BuildGraph() {
    Graph graph;
    // Nothing is switched during the build, so two tracks of one target record the same activity.
    for (const ActivationTrack& track : activationTracks)
        if (track.target)
            graph.activations.push_back({track, track.target->IsActive()});
    for (const TransformTrack& track : transformTracks)
        if (track.target)
            graph.clips.push_back({ClipBinding(track.clip, *track.target), track.start});
    for (const AnimatorTrack& track : animatorTracks) {
        if (!track.animator)
            continue;
        if (!track.animator->HasState(track.state, track.layer)) {
            Log::Warning("{}: {} has no state \"{}\" in its layer {}, so its track is left out", Address(),
                         track.animator->Address(), track.state, track.layer);
            continue;
        }
        graph.animators.push_back({track, track.animator->speed});
        track.animator->speed = 0;
    }
    mGraph = std::move(graph);
}

void TimelineDirector::DestroyGraph() {
    if (!mGraph)
        return;
    // Moved out before an object is touched, so that a nested call, say from something that
    // `SetActive` sets off, finds no graph and returns. Activity comes last, once transforms and
    // paces are back.
    const Graph graph = std::move(*mGraph);
    mGraph.reset();
    for (const BoundClip& clip : graph.clips)
        clip.binding.Restore();
    for (const BoundAnimator& bound : graph.animators)
        if (bound.track.animator)
            bound.track.animator->speed = bound.pace;
    // The target is tested again, as it may have gone since the graph was built.
    for (const BoundActivation& bound : graph.activations)
        if (bound.track.target)
            bound.track.target->SetActive(bound.wasActive);
}

void TimelineDirector::Show() {
    if (!mGraph)
        return;
    const double length = Duration();
    for (const BoundActivation& bound : mGraph->activations) {
        Object* target = bound.track.target.Get();
        if (!target)
            continue;
        // With a span from 0 to 10, the target is off at 10 in a timeline of 12, but still on in
        // one of 10.
        const bool active = std::ranges::any_of(bound.track.spans, [&](const Span& span) {
            return span.start <= mTime && (mTime < span.end || (mTime == span.end && span.end >= length));
        });
        target->SetActive(active);
    }
    for (const BoundClip& clip : mGraph->clips)
        clip.binding.Sample(float(mTime - clip.start));
    for (const BoundAnimator& bound : mGraph->animators) {
        Animator* animator = bound.track.animator.Get();
        if (!animator)
            continue;
        const AnimatorTrack& track = bound.track;
        const double span = track.end - track.start;
        // A track from 20 to 22 is half played at 21. One without length jumps from 0 to 1 at its
        // start, which also avoids a division by 0.
        const double played = span > 0 ? (mTime - track.start) / span : (mTime < track.start ? 0 : 1);
        animator->Hold(track.state, track.layer, float(std::clamp(played, 0.0, 1.0)));
    }
}

void TimelineDirector::Span::Describe(Type<Span>& type) {
    type.Setting("start", &Span::start).Setting("end", &Span::end);
}

void TimelineDirector::ActivationTrack::Describe(Type<ActivationTrack>& type) {
    type.Setting("target", &ActivationTrack::target).Setting("spans", &ActivationTrack::spans);
}

void TimelineDirector::TransformTrack::Describe(Type<TransformTrack>& type) {
    type.Setting("target", &TransformTrack::target)
        .Setting("start", &TransformTrack::start)
        .Setting("clip", &TransformTrack::clip);
}

void TimelineDirector::AnimatorTrack::Describe(Type<AnimatorTrack>& type) {
    type.Setting("animator", &AnimatorTrack::animator)
        .Setting("state", &AnimatorTrack::state)
        .Setting("layer", &AnimatorTrack::layer)
        .Setting("start", &AnimatorTrack::start)
        .Setting("end", &AnimatorTrack::end);
}

// Writing `time` goes through `SetTime`, so it is clamped and shows nothing by itself.
void TimelineDirector::Describe(Type<TimelineDirector>& type) {
    type.Setting("activationTracks", &TimelineDirector::activationTracks)
        .Setting("transformTracks", &TimelineDirector::transformTracks)
        .Setting("animatorTracks", &TimelineDirector::animatorTracks)
        .Setting("duration", &TimelineDirector::duration)
        .Setting("playOnEnable", &TimelineDirector::playOnEnable)
        .Setting("loop", &TimelineDirector::loop)
        .Property("time", &TimelineDirector::Time, &TimelineDirector::SetTime)
        .Property("totalTime", &TimelineDirector::Duration)
        .Property("isPlaying", &TimelineDirector::IsPlaying)
        .Property("isGraphValid", &TimelineDirector::IsGraphValid)
        .Operation("Play", &TimelineDirector::Play)
        .Operation("Pause", &TimelineDirector::Pause)
        .Operation("Evaluate", &TimelineDirector::Evaluate)
        .Operation("RebuildGraph", &TimelineDirector::RebuildGraph);
}

} // namespace Engine
