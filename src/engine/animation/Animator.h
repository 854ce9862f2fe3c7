#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/WiredEvent.h"

#include <optional>
#include <string_view>

namespace Engine {

class Animator;

/// The kinds of a parameter, by the numbers that saved states keep.
enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

/// What a layer's current state is, as of the last change or frame.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    /// Of "Layer.State".
    int fullPathHash = 0;
    /// How often the state has played: it goes on growing past 1.
    float normalizedTime = 0;
    /// Seconds that one play lasts at the state's own speed.
    float length = 0;
    bool loop = false;
    float speed = 1;
    float speedMultiplier = 1;
    /// Seconds of the state's motion, whatever its speed; 0 when it has none.
    float clipLength = 0;
    bool hasClip = false;

    /// Whether the state is called so, by its own name or "Layer.State".
    bool IsName(std::string_view name) const;
};

/// A parameter as the animator declares it.
struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
};

/// A component that a state calls when it is entered and left. It sits on the animator's object, and names the state:
/// by its own name, or "Layer.State" to pick a layer.
class StateBehaviour : public Component {
public:
    std::string state;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}

    static void Describe(Type<StateBehaviour>& type);
};

/// A state machine of motions: in each layer one state plays at a time, and transitions move between states when
/// parameters, triggers or the time played say so.
///
///     "parameters": [{ "name": "Open", "type": "Bool" }],
///     "states": [{ "name": "Closed" },
///                { "name": "Opening", "parameter": "Open", "clip": { "curves": [...] } }, ...],
///     "transitions": [{ "from": "Opening", "to": "Idle", "exitTime": 1 }],
///     "layers": [{ "name": "Lights", "weight": 0.5, "states": [...] }]
///
/// A state moves by tracks, which raise wired calls with a curve's value, and by a clip, which writes transforms
/// below the animator's object. `states` and `transitions` make the base layer; `layers` hold those above it, which
/// blend their clips over it by their weight. Switched off and on, an animator starts over from its first states and
/// its parameters' first values, unless `keepStateOnDisable`; until then its state stays readable.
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

    struct Parameter {
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Float;
        /// The first value: a number, 0 or 1 for a boolean.
        float value = 0;

        static void Describe(Type<Parameter>& type);
    };

    struct State {
        std::string name;
        std::vector<Track> tracks;
        AnimationClip clip;
        bool loop = false;
        float speed = 1;
        /// A float parameter that multiplies `speed`, if any.
        std::string speedParameter;
        /// The state is entered at once when `SetBool` gives this parameter the value `enteredBy`.
        std::string parameter;
        bool enteredBy = true;

        /// Up to the last key of any track or of the clip. A state without length counts as 1 s.
        float Length() const;
        bool HasMotion() const { return !tracks.empty() || !clip.IsEmpty(); }

        static void Describe(Type<State>& type);
    };

    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

    struct Condition {
        std::string parameter;
        /// `If` and `IfNot` test a boolean or a trigger, the others compare a number with `threshold`.
        ConditionMode mode = ConditionMode::If;
        float threshold = 0;

        static void Describe(Type<Condition>& type);
    };

    /// Taken, in list order, as soon as all its conditions hold, and its exit time has come if it has one. Triggers
    /// that it tests are used up. Without `from` it leaves any state but its own target.
    struct Transition {
        std::string from;
        std::string to;
        std::vector<Condition> conditions;
        /// In plays of the state.
        std::optional<float> exitTime;

        static void Describe(Type<Transition>& type);
    };

    struct Layer {
        std::string name;
        float weight = 1;
        std::vector<State> states;
        std::vector<Transition> transitions;

        static void Describe(Type<Layer>& type);
    };

    /// `Play`'s defaults: the first layer that has the state, and from its start.
    static constexpr int kAnyLayer = -1;
    static constexpr float kFromStart = -kInfinity;

    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::vector<Layer> layers;
    float speed = 1;
    bool keepStateOnDisable = false;

    /// The hash by which parameters and states can be named.
    static int Hash(std::string_view name);

    /// Starts a state at a point of its play, and shows that at once, whatever the speed. An unknown state is logged,
    /// and changes nothing.
    void Play(std::string_view state, int layer = kAnyLayer, float normalizedTime = kFromStart);
    void Play(int stateHash, int layer = kAnyLayer, float normalizedTime = kFromStart);
    /// Holds a state at a point of its play, shown at once: entered when it is not the layer's current state, and
    /// otherwise only moved there, so that its behaviours are not told again. An unknown state is logged.
    void Hold(std::string_view state, int layer, float normalizedTime);
    bool HasState(std::string_view state, int layer) const {
        return layer >= 0 && layer < LayerCount() && FindState(layer, Hash(state)) >= 0;
    }
    /// The current state of the base layer, from its start.
    void Restart();

    // Parameters, by name or by hash. An unknown one, or one of another type, is logged and reads as 0.
    float GetFloat(std::string_view name) const;
    float GetFloat(int hash) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int hash, float value);
    int GetInt(std::string_view name) const;
    int GetInt(int hash) const;
    void SetInt(std::string_view name, int value);
    void SetInt(int hash, int value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int hash) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    /// A trigger stays set until a transition uses it, or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);
    bool HasParameter(std::string_view name) const;

    int ParameterCount() const;
    AnimatorParameter GetParameter(int index) const;

    int LayerCount() const { return 1 + int(layers.size()); }
    std::string LayerName(int layer) const;
    int LayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    AnimatorStateInfo GetCurrentStateInfo(int layer) const;

    /// The base layer's.
    std::string CurrentState() const;
    float NormalizedTime() const;

    static void Describe(Type<Animator>& type);

private:
    struct Value {
        std::string name;
        int hash = 0;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float number = 0;
    };
    struct Playing {
        int state = 0;
        /// Seconds into the state's motion.
        float time = 0;
        /// The state's, when it was entered.
        float length = 0;
        bool entered = false;
        ClipBinding binding;
    };

    void OnEnabled() override;
    void OnDisabled() override { mStale = !keepStateOnDisable; }
    void OnLateFrame() override;

    std::vector<State>& StatesOf(int layer);
    const std::vector<State>& StatesOf(int layer) const;
    const std::vector<Transition>& TransitionsOf(int layer) const;
    const State* Current(int layer) const;
    float Rate(const State& state) const;
    AnimatorStateInfo InfoOf(int layer, int state, float time) const;

    /// Makes the run-time state from the settings once, before anything reads it.
    void Build() const;
    /// Before a change: an animator switched off and on starts over first.
    void Touch();
    void StartOver();
    void Enter(int layer, int state, float time);
    /// `Play` of a state by its hash; false when no layer that it looks in has the state.
    bool EnterFirst(int stateHash, int layer, float normalizedTime);
    void Show(int layer) const;
    bool TryTransitions(int layer);
    bool Holds(const Condition& condition) const;
    void EnterByParameter(std::string_view parameter, bool value);

    const Value* Find(std::string_view name, AnimatorParameterType type) const;
    const Value* Find(int hash, AnimatorParameterType type) const;
    /// Sets a trigger on (1) or off (0), warning when there is no such trigger.
    template <class Key>
    void WriteTrigger(const Key& key, float number);
    Value* Find(std::string_view name, AnimatorParameterType type) {
        return const_cast<Value*>(std::as_const(*this).Find(name, type));
    }
    Value* Find(int hash, AnimatorParameterType type) {
        return const_cast<Value*>(std::as_const(*this).Find(hash, type));
    }
    int FindState(int layer, int hash) const;

    // Mutable because reading a stale animator first brings it up to date, as a write would.
    mutable std::vector<Value> mValues;
    mutable std::vector<Playing> mLayers;
    mutable bool mBuilt = false;
    mutable bool mStale = true;
    float mBaseWeight = 1;
};

} // namespace Engine
