#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WiredEvent.h"

namespace Engine {

/// Plays one of several named animations, the first unless told otherwise.
///
///     "states": [{ "name": "Intro", "tracks": [
///         { "curve": ..., "number": [{ "target": "Logo", "call": "CanvasGroup.alpha" }] },
///         { "curve": ..., "from": [0.8, 0.8, 1], "to": [1, 1, 1], "vector": [{ "call": "Object.scale" }] } ] }]
class Animator : public Component {
public:
    /// A curve over seconds, and the settings that follow it.
    struct Track {
        Curve curve;
        /// Gets the curve's value.
        WiredEvent<float> number;
        /// Gets `from` where the curve is 0 and `to` where it is 1.
        WiredEvent<Vector3> vector;
        Vector3 from;
        Vector3 to;

        static void Describe(Type<Track>& type);
    };

    struct State {
        std::string name;
        std::vector<Track> tracks;
        bool loop = false;
        /// The state is entered when `SetBool` gives this parameter the value `enteredBy`.
        std::string parameter;
        bool enteredBy = true;

        /// Up to the last key of any track.
        float Length() const;

        static void Describe(Type<State>& type);
    };

    std::vector<State> states;

    /// Starts a state from its beginning, and shows that at once. An unknown name is logged, and changes nothing.
    void Play(const std::string& name);
    void Restart();
    void SetBool(const std::string& parameter, bool value);

    std::string CurrentState() const;
    /// How often the current state has played: it goes on growing past 1. A state without length counts as 1 s.
    float NormalizedTime() const;

    static void Describe(Type<Animator>& type);

private:
    void OnEnabled() override { Show(); }
    void OnLateFrame() override;

    const State* Current() const { return mState < states.size() ? &states[mState] : nullptr; }
    void Enter(std::size_t state);
    void Show() const;

    std::size_t mState = 0;
    float mTime = 0;
};

} // namespace Engine
