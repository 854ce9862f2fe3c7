/*
 * Runs a state machine of motions in layers, where layer 0 is the component's own `states` and
 * layer n is `layers[n - 1]`. Run-time state lives in mValues, the parameter values that all
 * layers share, and in mLayers, which holds what each layer is playing; Build makes both from the
 * settings on first use. OnLateFrame advances each layer, shows the result, then lets
 * TryTransitions pick a next state. Play, Hold, Restart, SetBool and transitions all change state
 * through Enter, which tells the behaviours, binds the clip and shows the first pose. Parameter
 * writes go through Touch, so that an animator switched off and on starts over before it takes the
 * new value.
 */
#include "engine/animation/Animator.h"

namespace Engine {

namespace {

// Part of the full path "Base Layer.State", so this text feeds fullPathHash: changing it changes
// the hash of each state in the base layer.
constexpr std::string_view kBaseLayerName = "Base Layer";

} // namespace

// Compares hashes, so a state "On" in a layer "Lights" answers to both "On" and "Lights.On".
bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::Hash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

void StateBehaviour::Describe(Type<StateBehaviour>& type) {
    type.Setting("state", &StateBehaviour::state);
}

int Animator::Hash(std::string_view name) {
    // FNV-1a: stable from run to run and from machine to machine, which saved states rely on.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // Without the cast, a byte above 127 would be sign-extended where char is signed, and the
        // hash would differ between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // The top bit becomes the sign, so negative hashes are ordinary values and cannot serve as a
    // mark for "none".
    return static_cast<int>(hash);
}

// Takes the longest motion: a clip of 1 s beside tracks that end at 0.5 s and 1.5 s gives 1.5 s.
// Curves without keys are passed over because back() needs at least one element.
float Animator::State::Length() const {
    float length = clip.Length();
    for (const Track& track : tracks)
        if (!track.curve.Keys().empty())
            length = std::max(length, track.curve.Keys().back().time);
    return length;
}

// Settings and layers.

std::vector<Animator::State>& Animator::StatesOf(int layer) {
    // Casting const away is allowed here because this overload is called on a non-const animator,
    // whose vectors are not const either.
    return const_cast<std::vector<State>&>(std::as_const(*this).StatesOf(layer));
}

// The range check for the layer methods: some callers below call it only for the exception it
// throws, before they index `layers` or mLayers themselves.
const std::vector<Animator::State>& Animator::StatesOf(int layer) const {
    if (layer == 0)
        return states;
    if (layer < 0 || layer >= LayerCount())
        throw std::out_of_range(fmt::format("{} has no layer {}", Address(), layer));
    return layers[layer - 1].states;
}

const std::vector<Animator::Transition>& Animator::TransitionsOf(int layer) const {
    return layer == 0 ? transitions : layers.at(layer - 1).transitions;
}

std::string Animator::LayerName(int layer) const {
    // Called for its range check, since the index below is unchecked.
    StatesOf(layer);
    return layer == 0 ? std::string(kBaseLayerName) : layers[layer - 1].name;
}

// Of layers that share a name, the lowest is found. The -1 for no match is also the value of
// kAnyLayer.
int Animator::LayerIndex(std::string_view name) const {
    for (int layer = 0; layer < LayerCount(); ++layer)
        if (LayerName(layer) == name)
            return layer;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    StatesOf(layer);
    return layer == 0 ? mBaseWeight : layers[layer - 1].weight;
}

// The weight of a layer above the base is written into its settings, that of the base into
// mBaseWeight. StartOver resets neither, and the new weight is seen the next time the layer is
// shown.
void Animator::SetLayerWeight(int layer, float weight) {
    StatesOf(layer);
    (layer == 0 ? mBaseWeight : layers[layer - 1].weight) = weight;
}

// Null when the layer has no state at the playing index, as in an empty layer, where the index is
// 0 and the list has no element 0. Build comes first because mLayers may not have been filled yet.
const Animator::State* Animator::Current(int layer) const {
    Build();
    const std::vector<State>& list = StatesOf(layer);
    const int state = mLayers.at(layer).state;
    return state < int(list.size()) ? &list[state] : nullptr;
}

// The three factors multiply: an animator at 2, a state at 0.5 and a parameter at 1.5 play at 1.5.
// A speed parameter that does not exist reads as 0 and stops the state's time.
float Animator::Rate(const State& state) const {
    const float multiplier = state.speedParameter.empty() ? 1 : GetFloat(state.speedParameter);
    return speed * state.speed * multiplier;
}

// Run-time state.

void Animator::Build() const {
    if (!std::exchange(mBuilt, true)) {
        // The first of several parameters with one name wins. Values are brought to their type
        // here: an Int of 2.7 starts as 2, and a Bool or Trigger of 5 starts as 1.
        for (const Parameter& parameter : parameters)
            if (std::ranges::find(mValues, parameter.name, &Value::name) == mValues.end())
                mValues.push_back({parameter.name, Hash(parameter.name), parameter.type,
                                   parameter.type == AnimatorParameterType::Float ? parameter.value
                                   : parameter.type == AnimatorParameterType::Int
                                       ? float(TruncateToInt(parameter.value))
                                       : float(parameter.value != 0)});
        // A state entered by a parameter declares it, if the parameters do not.
        for (int layer = 0; layer < LayerCount(); ++layer)
            for (const State& state : StatesOf(layer))
                if (!state.parameter.empty() &&
                    std::ranges::find(mValues, state.parameter, &Value::name) == mValues.end())
                    mValues.push_back({state.parameter, Hash(state.parameter), AnimatorParameterType::Bool, 0});
    }
    // Checked on each call, because `layers` is public and may change size after the first build.
    // Layers already playing keep their state; added ones start with state 0, not yet entered.
    if (int(mLayers.size()) != LayerCount())
        mLayers.resize(LayerCount());
}

void Animator::Touch() {
    // The flag is cleared before starting over, so that a behaviour which sets a parameter while
    // its state is entered does not start the animator over again.
    if (std::exchange(mStale, false))
        StartOver();
}

// Clearing mLayers forgets that anything was entered, so the states playing before get no
// OnStateExit. Values must be rebuilt before Enter, whose states may read them.
void Animator::StartOver() {
    mValues.clear();
    mLayers.clear();
    mBuilt = false;
    Build();
    for (int layer = 0; layer < LayerCount(); ++layer)
        Enter(layer, 0, 0);
}

// When nothing is stale, the kept state is only shown again, without calls to behaviours. That
// includes an animator which a write has already started over while it was off, so that write is
// kept.
void Animator::OnEnabled() {
    if (std::exchange(mStale, false))
        StartOver();
    else
        for (int layer = 0; layer < LayerCount(); ++layer)
            Show(layer);
}

// The order is fixed: exit calls, the switch, the first pose, then enter calls. Entering the state
// that is already playing goes through all of it, and so restarts it.
void Animator::Enter(int layer, int state, float time) {
    Build();
    Playing& playing = mLayers.at(layer);
    const std::vector<State>& list = StatesOf(layer);
    std::vector<StateBehaviour*> behaviours;
    if (HasWoken())
        behaviours = GetObject().GetAll<StateBehaviour>();

    // Told before `playing` changes, so a behaviour that asks for the current state during
    // OnStateExit still gets the one being left. The index is checked again because the list of
    // states may have shrunk since.
    if (playing.entered && playing.state < int(list.size())) {
        const AnimatorStateInfo left = InfoOf(layer, playing.state, playing.time);
        for (StateBehaviour* behaviour : behaviours)
            if (behaviour->IsActiveAndEnabled() && left.IsName(behaviour->state))
                behaviour->Guarded([&] { behaviour->OnStateExit(*this, left, layer); });
    }
    playing.state = state;
    playing.time = time;
    // False for an empty layer, where state 0 does not exist; it then gets length 0, an empty
    // binding and no enter call.
    playing.entered = state < int(list.size());
    // Kept for the whole play, so a change to the clip or tracks affects the length used for
    // playing only at the next entry.
    playing.length = playing.entered ? list[state].Length() : 0;
    // The binding records the properties' present values as those to blend with. Restore is not
    // called on the old one, so a new state at weight 0.5 blends with whatever pose the previous
    // state left behind.
    playing.binding = playing.entered && !list[state].clip.IsEmpty() && HasWoken()
                          ? ClipBinding(list[state].clip, GetObject())
                          : ClipBinding();
    // Comes before the enter calls, so that OnStateEnter finds the new state's first pose in
    // place.
    Show(layer);
    if (!playing.entered)
        return;
    const AnimatorStateInfo entered = InfoOf(layer, state, time);
    for (StateBehaviour* behaviour : behaviours)
        if (behaviour->IsActiveAndEnabled() && entered.IsName(behaviour->state))
            behaviour->Guarded([&] { behaviour->OnStateEnter(*this, entered, layer); });
}

void Animator::Show(int layer) const {
    const State* state = Current(layer);
    const float weight = GetLayerWeight(layer);
    // Written as a negation so that a weight that is not a number is refused along with 0 and
    // negative ones.
    if (!state || !(weight > 0))
        return;
    const Playing& playing = mLayers[layer];
    const float length = playing.length;
    // Only the time shown is wrapped; playing.time goes on growing, which is what lets
    // normalizedTime count plays.
    const float time = state->loop ? Repeat(playing.time, length) : playing.time;
    // Tracks raise their full value at any weight above 0; the weight blends only the clip.
    for (const Track& track : state->tracks) {
        const float value = track.curve.Evaluate(time);
        track.number.Raise(value);
        // Not clamped, so a curve may overshoot: from 0 to 10, a value of 1.2 gives 12.
        track.vector.Raise(LerpUnclamped(track.from, track.to, value));
    }
    playing.binding.Sample(time, weight);
}

void Animator::OnLateFrame() {
    // Layers run from the base upwards, so a higher layer's clip is written over what the lower
    // ones wrote in the same frame.
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const State* state = Current(layer);
        if (!state)
            continue;
        Playing& playing = mLayers[layer];
        const float length = playing.length;
        // Judged before the time advances, so the frame that crosses the end is still shown. With
        // a length of 1 s, going from 0.9 to 1.1 shows; the next frame finds 1.1 past the end and
        // leaves the objects alone. Time keeps growing after that, so exit times beyond 1 can
        // still be reached.
        const bool over = !state->loop && playing.time > length;
        playing.time += Time::Delta() * Rate(*state);
        // The state shows this frame's time, its end included, before a transition may leave it.
        if (!over)
            Show(layer);
        TryTransitions(layer);
    }
}

// Expects the layer to have a current state, which OnLateFrame checks, since the list is indexed
// by it unchecked. At most one transition is taken per call, and the new state starts at 0 without
// the time left over.
bool Animator::TryTransitions(int layer) {
    const std::vector<Transition>& candidates = TransitionsOf(layer);
    if (candidates.empty())
        return false;
    const Playing& playing = mLayers[layer];
    const std::vector<State>& list = StatesOf(layer);
    const std::string& current = list[playing.state].name;
    const float length = playing.length;
    // Counts plays: 3 s into a motion of 2 s is 1.5. For a state without length, seconds stand in
    // for plays.
    const float normalized = length > 0 ? playing.time / length : playing.time;
    for (const Transition& transition : candidates) {
        // An empty `from` skips only the transitions to the playing state, which would otherwise
        // restart it every frame. One that names the same state as `from` and `to` is let through
        // and does restart it.
        if (transition.from.empty() ? transition.to == current : transition.from != current)
            continue;
        // The time is not wrapped for a loop: with an exit time of 0.5, a loop at 3.2 plays has
        // passed it and may leave at once, not at the next half.
        if (transition.exitTime && normalized < *transition.exitTime)
            continue;
        // With no conditions this holds, so such a transition is taken as soon as its exit time,
        // if any, has come.
        if (!std::ranges::all_of(transition.conditions, [&](const Condition& condition) { return Holds(condition); }))
            continue;
        const auto target = std::ranges::find(list, transition.to, &State::name);
        // A missing target does not end the search: later transitions still get their turn, and
        // the triggers tested here stay set.
        if (target == list.end()) {
            Log::Warning("{}: a transition leads to \"{}\", which is not a state of the layer {}", Address(),
                         transition.to, LayerName(layer));
            continue;
        }
        // Cleared before Enter, so a trigger that a behaviour sets while the state changes is not
        // wiped. Find gives null for other types, so booleans keep their value. As layers share
        // the values, a trigger used by layer 0 is already off when layer 1 is tried in the same
        // frame.
        for (const Condition& condition : transition.conditions)
            if (Value* trigger = Find(condition.parameter, AnimatorParameterType::Trigger))
                trigger->number = 0;
        Enter(layer, int(target - list.begin()), 0);
        return true;
    }
    return false;
}

// Looks at the number whatever the parameter's type. An unknown parameter fails every mode,
// `IfNot` included, and is not logged.
bool Animator::Holds(const Condition& condition) const {
    const auto found = std::ranges::find(mValues, condition.parameter, &Value::name);
    if (found == mValues.end())
        return false;
    const float value = found->number;
    switch (condition.mode) {
    case ConditionMode::If:
        return value != 0;
    case ConditionMode::IfNot:
        return value == 0;
    case ConditionMode::Greater:
        return value > condition.threshold;
    case ConditionMode::Less:
        return value < condition.threshold;
    // An exact comparison: it suits whole numbers, while a computed float may miss the threshold
    // by a rounding error.
    case ConditionMode::Equals:
        return value == condition.threshold;
    case ConditionMode::NotEqual:
        return value != condition.threshold;
    }
    return false;
}

// Playing.

int Animator::FindState(int layer, int hash) const {
    // Names are compared by hash, with and without the layer's prefix, so callers holding a name
    // or only its hash share this search. The first match in list order is returned, -1 if there
    // is none.
    const std::vector<State>& list = StatesOf(layer);
    const std::string prefix = LayerName(layer) + ".";
    for (std::size_t index = 0; index < list.size(); ++index)
        if (Hash(list[index].name) == hash || Hash(prefix + list[index].name) == hash)
            return int(index);
    return -1;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!EnterFirst(Hash(state), layer, normalizedTime))
        Log::Warning("{} has no state \"{}\"", Address(), state);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!EnterFirst(stateHash, layer, normalizedTime))
        Log::Warning("{} has no state of hash {}", Address(), stateHash);
}

// Searches upwards from layer 0 for kAnyLayer, and otherwise looks in the given layer alone. A
// layer past the last one never enters the loop and so returns false instead of throwing.
bool Animator::EnterFirst(int stateHash, int layer, float normalizedTime) {
    Build();
    for (int candidate = layer == kAnyLayer ? 0 : layer; candidate < LayerCount(); ++candidate) {
        const int found = FindState(candidate, stateHash);
        if (found >= 0) {
            // Only once the state is found, so that an unknown name does not start a stale
            // animator over. The index stays good, as starting over rebuilds run-time state and
            // not the settings.
            Touch();
            const float length = StatesOf(candidate)[found].Length();
            // kFromStart is minus infinity, so any finite time counts as given: 0.5 of a 2 s state
            // is 1 s, and 0.5 of a state without length is 0.5 s.
            Enter(candidate, found, normalizedTime > kFromStart ? normalizedTime * (length > 0 ? length : 1) : 0);
            return true;
        }
        if (layer != kAnyLayer)
            break;
    }
    return false;
}

// Unlike Play, it needs an actual layer: FindState throws for one that does not exist, kAnyLayer
// included.
void Animator::Hold(std::string_view state, int layer, float normalizedTime) {
    Build();
    const int found = FindState(layer, Hash(state));
    if (found < 0) {
        Log::Warning("{} has no state \"{}\" in its layer {}", Address(), state, layer);
        return;
    }
    Touch();
    Playing& playing = mLayers.at(layer);
    const float length = StatesOf(layer)[found].Length();
    const float time = normalizedTime * (length > 0 ? length : 1);
    // The state number alone is not enough, because a layer not yet entered also holds 0 and would
    // pass for playing its first state.
    if (!playing.entered || playing.state != found) {
        Enter(layer, found, time);
        return;
    }
    // Only the time moves. OnLateFrame goes on from here at the state's rate, so the pose stays
    // put only while that rate is 0 or Hold is called again.
    playing.time = time;
    Show(layer);
}

void Animator::Restart() {
    // Must come before the state is read, since starting over changes which one is current.
    Touch();
    Enter(0, mLayers[0].state, 0);
}

// Parameters.

const Animator::Value* Animator::Find(std::string_view name, AnimatorParameterType type) const {
    Build();
    const auto found = std::ranges::find(mValues, name, &Value::name);
    return found != mValues.end() && found->type == type ? &*found : nullptr;
}

const Animator::Value* Animator::Find(int hash, AnimatorParameterType type) const {
    Build();
    const auto found = std::ranges::find(mValues, hash, &Value::hash);
    return found != mValues.end() && found->type == type ? &*found : nullptr;
}

namespace {

// Words a parameter for the log by how it was asked for: 7 gives `of hash 7`, and Open gives the
// name in quotes.
template <class Key>
std::string Named(const Key& key) {
    if constexpr (std::is_same_v<Key, int>)
        return fmt::format("of hash {}", key);
    else
        return fmt::format("\"{}\"", key);
}

} // namespace

// Defines the getter and setter of one kind, each by name and by hash. `Read` is an expression
// over the found `value`, and `Write` one over the argument `input`, so those two names inside the
// macro must stay as they are.
#define MORVANA_ANIMATOR_PARAMETER(Kind, ValueType, Read, Write)                                                       \
    ValueType Animator::Get##Kind(std::string_view name) const {                                                       \
        const Value* value = Find(name, AnimatorParameterType::Kind);                                                  \
        if (!value)                                                                                                    \
            Log::Warning("{} has no {} parameter {}", Address(), #Kind, Named(name));                                  \
        return value ? Read : ValueType();                                                                             \
    }                                                                                                                  \
    ValueType Animator::Get##Kind(int hash) const {                                                                    \
        const Value* value = Find(hash, AnimatorParameterType::Kind);                                                  \
        if (!value)                                                                                                    \
            Log::Warning("{} has no {} parameter {}", Address(), #Kind, Named(hash));                                  \
        return value ? Read : ValueType();                                                                             \
    }                                                                                                                  \
    void Animator::Set##Kind(std::string_view name, ValueType input) {                                                 \
        Touch();                                                                                                       \
        if (Value* value = Find(name, AnimatorParameterType::Kind))                                                    \
            value->number = Write;                                                                                     \
        else                                                                                                           \
            Log::Warning("{} has no {} parameter {}", Address(), #Kind, Named(name));                                  \
    }                                                                                                                  \
    void Animator::Set##Kind(int hash, ValueType input) {                                                              \
        Touch();                                                                                                       \
        if (Value* value = Find(hash, AnimatorParameterType::Kind))                                                    \
            value->number = Write;                                                                                     \
        else                                                                                                           \
            Log::Warning("{} has no {} parameter {}", Address(), #Kind, Named(hash));                                  \
    }

// Each kind is stored as a float, which holds whole numbers exactly up to 16777216 in size; an Int
// within that range comes back unchanged.
MORVANA_ANIMATOR_PARAMETER(Float, float, value->number, input)
MORVANA_ANIMATOR_PARAMETER(Int, int, TruncateToInt(value->number), float(input))
#undef MORVANA_ANIMATOR_PARAMETER

bool Animator::GetBool(std::string_view name) const {
    // A Trigger is not a Bool here: asking for one logs a warning and gives false.
    const Value* value = Find(name, AnimatorParameterType::Bool);
    if (!value)
        Log::Warning("{} has no Bool parameter {}", Address(), Named(name));
    return value && value->number != 0;
}

bool Animator::GetBool(int hash) const {
    const Value* value = Find(hash, AnimatorParameterType::Bool);
    if (!value)
        Log::Warning("{} has no Bool parameter {}", Address(), Named(hash));
    return value && value->number != 0;
}

void Animator::SetBool(std::string_view name, bool input) {
    Touch();
    Value* value = Find(name, AnimatorParameterType::Bool);
    if (!value) {
        Log::Warning("{} has no Bool parameter {}", Address(), Named(name));
        return;
    }
    // Stored before any state is entered, so behaviours called by the entry already read the new
    // value.
    value->number = input;
    EnterByParameter(value->name, input);
}

void Animator::SetBool(int hash, bool input) {
    Touch();
    Value* value = Find(hash, AnimatorParameterType::Bool);
    if (!value) {
        Log::Warning("{} has no Bool parameter {}", Address(), Named(hash));
        return;
    }
    value->number = input;
    // Passes the name found in the value, because states refer to their parameter by name and the
    // caller gave only a hash.
    EnterByParameter(value->name, input);
}

// Runs on each SetBool, even when the value stays the same. In each layer the first state that
// matches both name and value is entered: with "Opening" entered by "Open" being true and
// "Closing" by it being false, setting true enters "Opening".
void Animator::EnterByParameter(std::string_view parameter, bool value) {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const std::vector<State>& list = StatesOf(layer);
        const auto found = std::ranges::find_if(
            list, [&](const State& state) { return state.parameter == parameter && state.enteredBy == value; });
        // Keeps repeated calls from restarting the state while it plays. Once the layer has moved
        // on, setting the same value enters the state again.
        if (found != list.end() && &*found != Current(layer))
            Enter(layer, int(found - list.begin()), 0);
    }
}

// Setting a trigger twice before a transition uses it counts once, since it is a number put to 1
// and not a counter.
template <class Key>
void Animator::WriteTrigger(const Key& key, float number) {
    Touch();
    if (Value* value = Find(key, AnimatorParameterType::Trigger))
        value->number = number;
    else
        Log::Warning("{} has no Trigger parameter {}", Address(), Named(key));
}

// Changes no state by itself: the trigger is looked at when TryTransitions next runs in
// OnLateFrame.
void Animator::SetTrigger(std::string_view name) {
    WriteTrigger(name, 1);
}

void Animator::SetTrigger(int hash) {
    WriteTrigger(hash, 1);
}

void Animator::ResetTrigger(std::string_view name) {
    WriteTrigger(name, 0);
}

void Animator::ResetTrigger(int hash) {
    WriteTrigger(hash, 0);
}

// Accepts any type and logs nothing, so it can be asked before a getter that would warn.
bool Animator::HasParameter(std::string_view name) const {
    Build();
    return std::ranges::find(mValues, name, &Value::name) != mValues.end();
}

int Animator::ParameterCount() const {
    Build();
    return int(mValues.size());
}

// Declared parameters come first, then those that only a state's `parameter` names. An index out
// of range throws, a negative one too, as it turns into a huge unsigned number.
AnimatorParameter Animator::GetParameter(int index) const {
    Build();
    const Value& value = mValues.at(index);
    return {value.name, value.hash, value.type};
}

// State information.

AnimatorStateInfo Animator::InfoOf(int layer, int state, float time) const {
    const std::vector<State>& list = StatesOf(layer);
    if (state >= int(list.size()))
        return {};
    const State& played = list[state];
    AnimatorStateInfo info;
    info.shortNameHash = Hash(played.name);
    info.fullPathHash = Hash(LayerName(layer) + "." + played.name);
    info.loop = played.loop;
    info.speed = played.speed;
    info.speedMultiplier = played.speedParameter.empty() ? 1 : GetFloat(played.speedParameter);
    info.hasClip = played.HasMotion();
    info.clipLength = played.Length();
    const float length = info.clipLength;
    info.normalizedTime = length > 0 ? time / length : time;
    // The animator's own `speed` is left out. A motion of 2 s at speed -0.5 lasts 4 s, as
    // direction does not matter; at rate 0 the plain length is given instead of dividing by zero.
    const float rate = std::abs(info.speed * info.speedMultiplier);
    info.length = rate > 0 ? length / rate : length;
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    Build();
    // Called for its range check, as mLayers is indexed unchecked below.
    StatesOf(layer);
    const Playing& playing = mLayers[layer];
    return InfoOf(layer, playing.state, playing.time);
}

std::string Animator::CurrentState() const {
    const State* state = Current(0);
    return state ? state->name : "";
}

// Reads 0 when the base layer has no states.
float Animator::NormalizedTime() const {
    return GetCurrentStateInfo(0).normalizedTime;
}

// The strings, not the member names, are the keys that settings are written under, so a member can
// be renamed freely while its string stays.
void Animator::Track::Describe(Type<Track>& type) {
    type.Setting("curve", &Track::curve)
        .Setting("number", &Track::number)
        .Setting("vector", &Track::vector)
        .Setting("from", &Track::from)
        .Setting("to", &Track::to);
}

void Animator::Parameter::Describe(Type<Parameter>& type) {
    type.Setting("name", &Parameter::name).Setting("type", &Parameter::type).Setting("value", &Parameter::value);
}

void Animator::State::Describe(Type<State>& type) {
    type.Setting("name", &State::name)
        .Setting("tracks", &State::tracks)
        .Setting("clip", &State::clip)
        .Setting("loop", &State::loop)
        .Setting("speed", &State::speed)
        .Setting("speedParameter", &State::speedParameter)
        .Setting("parameter", &State::parameter)
        .Setting("enteredBy", &State::enteredBy);
}

void Animator::Condition::Describe(Type<Condition>& type) {
    type.Setting("parameter", &Condition::parameter)
        .Setting("mode", &Condition::mode)
        .Setting("threshold", &Condition::threshold);
}

void Animator::Transition::Describe(Type<Transition>& type) {
    type.Setting("from", &Transition::from)
        .Setting("to", &Transition::to)
        .Setting("conditions", &Transition::conditions)
        .Setting("exitTime", &Transition::exitTime);
}

// `weight` is the same field that SetLayerWeight changes at run time. The base layer's weight has
// no setting and starts at 1.
void Animator::Layer::Describe(Type<Layer>& type) {
    type.Setting("name", &Layer::name)
        .Setting("weight", &Layer::weight)
        .Setting("states", &Layer::states)
        .Setting("transitions", &Layer::transitions);
}

// Play and the trigger and boolean setters are overloaded, so lambdas choose the version by name;
// Restart has one form and is passed directly. The boolean is split into two operations, so that
// each needs only the parameter's name.
void Animator::Describe(Type<Animator>& type) {
    type.Setting("parameters", &Animator::parameters)
        .Setting("states", &Animator::states)
        .Setting("transitions", &Animator::transitions)
        .Setting("layers", &Animator::layers)
        .Setting("speed", &Animator::speed)
        .Setting("keepStateOnDisable", &Animator::keepStateOnDisable)
        .Property("currentState", &Animator::CurrentState)
        .Property("normalizedTime", &Animator::NormalizedTime)
        .Operation("Play", [](Animator& animator, const std::string& state) { animator.Play(state); })
        .Operation("Restart", &Animator::Restart)
        .Operation("SetTrigger", [](Animator& animator, const std::string& name) { animator.SetTrigger(name); })
        .Operation("ResetTrigger", [](Animator& animator, const std::string& name) { animator.ResetTrigger(name); })
        .Operation("SetBoolOn", [](Animator& animator, const std::string& name) { animator.SetBool(name, true); })
        .Operation("SetBoolOff", [](Animator& animator, const std::string& name) { animator.SetBool(name, false); });
}

} // namespace Engine
