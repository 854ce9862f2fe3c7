#include "engine/animation/Animator.h"

namespace Engine {

void Animator::Track::Describe(Type<Track>& type) {
    type.Setting("curve", &Track::curve)
        .Setting("number", &Track::number)
        .Setting("vector", &Track::vector)
        .Setting("from", &Track::from)
        .Setting("to", &Track::to);
}

void Animator::State::Describe(Type<State>& type) {
    type.Setting("name", &State::name)
        .Setting("tracks", &State::tracks)
        .Setting("loop", &State::loop)
        .Setting("parameter", &State::parameter)
        .Setting("enteredBy", &State::enteredBy);
}

void Animator::Describe(Type<Animator>& type) {
    type.Setting("states", &Animator::states)
        .Property("currentState", &Animator::CurrentState)
        .Property("normalizedTime", &Animator::NormalizedTime)
        .Operation("Play", &Animator::Play)
        .Operation("Restart", &Animator::Restart);
}

float Animator::State::Length() const {
    float length = 0;
    for (const Track& track : tracks)
        if (!track.curve.Keys().empty())
            length = std::max(length, track.curve.Keys().back().time);
    return length;
}

void Animator::Play(const std::string& name) {
    const auto found = std::ranges::find(states, name, &State::name);
    if (found == states.end())
        Log::Warning("{} has no state \"{}\"", Address(), name);
    else
        Enter(found - states.begin());
}

void Animator::Restart() {
    Enter(mState);
}

void Animator::SetBool(const std::string& parameter, bool value) {
    const auto found = std::ranges::find_if(
        states, [&](const State& state) { return state.parameter == parameter && state.enteredBy == value; });
    if (found != states.end() && &*found != Current())
        Enter(found - states.begin());
}

std::string Animator::CurrentState() const {
    return Current() ? Current()->name : "";
}

float Animator::NormalizedTime() const {
    const float length = Current() ? Current()->Length() : 0;
    return length > 0 ? mTime / length : mTime;
}

void Animator::OnLateFrame() {
    const bool over = !Current() || (!Current()->loop && mTime > Current()->Length());
    mTime += Time::Delta();
    if (!over)
        Show();
}

void Animator::Enter(std::size_t state) {
    mState = state;
    mTime = 0;
    Show();
}

void Animator::Show() const {
    const State* state = Current();
    if (!state)
        return;
    const float time = state->loop ? Repeat(mTime, state->Length()) : mTime;
    for (const Track& track : state->tracks) {
        const float value = track.curve.Evaluate(time);
        track.number.Raise(value);
        track.vector.Raise(LerpUnclamped(track.from, track.to, value));
    }
}

} // namespace Engine
