/*
 * Stores animation curves by object path and property name, and applies them to the transforms
 * below a root. `ClipBinding` resolves the names once, into flat lists of targets, channels and
 * keys, so that sampling needs no lookups by name. `Sample` and `Restore` both go through `Write`,
 * which blends each channel from the value it had when the binding was made. The keys are copied,
 * so later changes to the clip do not reach an existing binding.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/scene/Object.h"

#include <array>

namespace Engine {

namespace {

// The position in this table is cast to a `Channel`, so the order must match that enum, the array
// in `Current` and the bit masks in the constructor.
constexpr std::array<std::string_view, 10> kChannelNames = {
    "localPosition.x", "localPosition.y", "localPosition.z", "localRotation.x", "localRotation.y",
    "localRotation.z", "localRotation.w", "localScale.x",    "localScale.y",    "localScale.z"};

/// Follows plain child names, so that a name may hold any character but the slash.
const Object* FollowChildren(const Object& root, std::string_view path) {
    // An empty path means the root itself. "arm/hand" looks for "arm" and then for "hand" below
    // it, and a missing child ends the walk with null.
    const Object* object = &root;
    while (object && !path.empty()) {
        const std::size_t slash = path.find('/');
        object = object->FindChild(path.substr(0, slash));
        // Without a slash, the whole rest was the last name. A slash at the end leaves an empty
        // rest, so "arm/" finds the same object as "arm".
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return object;
}

} // namespace

// Replaces the curve of the same path and property, or else appends one, so repeated calls do not
// pile up curves for one channel.
void AnimationClip::SetCurve(std::string path, std::string property, Curve curve) {
    for (Binding& binding : curves)
        if (binding.path == path && binding.property == property) {
            binding.curve = std::move(curve);
            return;
        }
    curves.push_back({std::move(path), std::move(property), std::move(curve)});
}

const Curve* AnimationClip::FindCurve(std::string_view path, std::string_view property) const {
    for (const Binding& binding : curves)
        if (binding.path == path && binding.property == property)
            return &binding.curve;
    // The pointer leads into `curves`, so it must not be kept while curves are added or removed.
    return nullptr;
}

float AnimationClip::Length() const {
    float length = 0;
    for (const Binding& binding : curves)
        if (!binding.curve.Keys().empty())
            length = std::max(length, binding.curve.Keys().back().time);
    return length;
}

bool AnimationClip::IsKnownProperty(std::string_view property) {
    return std::ranges::find(kChannelNames, property) != kChannelNames.end();
}

void AnimationClip::Binding::Describe(Type<Binding>& type) {
    type.Setting("path", &Binding::path).Setting("property", &Binding::property).Setting("curve", &Binding::curve);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Setting("name", &AnimationClip::name).Setting("curves", &AnimationClip::curves);
}

// Leaves `channel` untouched when the name is unknown.
bool ClipBinding::ChannelOf(std::string_view property, Channel& channel) {
    const auto found = std::ranges::find(kChannelNames, property);
    if (found == kChannelNames.end())
        return false;
    channel = static_cast<Channel>(found - kChannelNames.begin());
    return true;
}

// Curves with an unknown property or a missing object are logged and skipped, and the others are
// still bound. Rest values are read here, so the objects should stand in their unanimated pose at
// this moment.
ClipBinding::ClipBinding(const AnimationClip& clip, const Object& root) {
    // Grouped by object, in the order of their first curve, so that each object is read and written once.
    struct Bound {
        // Points into the clip just while the constructor runs.
        const Curve* curve;
        Channel channel;
        // The component's value at binding time, from which weights below 1 blend.
        float rest;
    };
    std::vector<std::pair<const Object*, std::vector<Bound>>> grouped;
    for (const AnimationClip::Binding& binding : clip.curves) {
        Channel channel{};
        if (!ChannelOf(binding.property, channel)) {
            Log::Warning("{}: the clip \"{}\" animates \"{}\", which is not a property of a transform", root.Path(),
                         clip.name, binding.property);
            continue;
        }
        const Object* object = FollowChildren(root, binding.path);
        if (!object) {
            Log::Warning("{}: the clip \"{}\" animates \"{}\", which is not below it", root.Path(), clip.name,
                         binding.path);
            continue;
        }
        auto group = std::ranges::find(grouped, object, &decltype(grouped)::value_type::first);
        if (group == grouped.end())
            group = grouped.insert(grouped.end(), {object, {}});
        group->second.push_back({&binding.curve, channel, Current(*object, channel)});
    }
    for (auto& [object, channels] : grouped) {
        // `first` is taken before the channels of this object are appended, so the target must be
        // made ahead of the loop. The cast is needed because the root comes in as const, while
        // `Write` changes the objects.
        Target target{.object = Ref<Object>(const_cast<Object*>(object)),
                      .first = static_cast<std::uint32_t>(mChannels.size()),
                      .count = static_cast<std::uint32_t>(channels.size())};
        // `Write` walks the channels once, in position, rotation, scale order, and depends on this
        // sort. Should a channel occur twice, the stable sort keeps the clip's order and the later
        // curve wins.
        std::ranges::stable_sort(channels, {}, &Bound::channel);
        unsigned present = 0;
        for (const Bound& bound : channels) {
            present |= 1u << static_cast<int>(bound.channel);
            const std::vector<Curve::Key>& keys = bound.curve->Keys();
            // The size of `mKeys` is the index of this curve's first key, so it must be read
            // before the keys are inserted.
            mChannels.push_back({static_cast<std::uint32_t>(mKeys.size()), static_cast<std::uint32_t>(keys.size()),
                                 bound.rest, bound.channel});
            mKeys.insert(mKeys.end(), keys.begin(), keys.end());
        }
        // Bits 0 to 2 stand for position, 3 to 6 for rotation and 7 to 9 for scale. Curves for
        // `localPosition.x` and `localPosition.z` give 0b101, so `position` and `partialPosition`
        // are both true and y has to come from the object.
        constexpr unsigned kPosition = 0b111, kRotation = 0b1111 << 3, kScale = 0b111 << 7;
        target.position = present & kPosition;
        target.rotation = present & kRotation;
        target.scale = present & kScale;
        target.partialPosition = target.position && (present & kPosition) != kPosition;
        target.partialRotation = target.rotation && (present & kRotation) != kRotation;
        target.partialScale = target.scale && (present & kScale) != kScale;
        mTargets.push_back(std::move(target));
    }
}

float ClipBinding::Current(const Object& object, Channel channel) {
    const Vector3 position = object.LocalPosition();
    const Quaternion rotation = object.LocalRotation();
    const Vector3 scale = object.LocalScale();
    // Listed in the order of `Channel`, which serves as the index.
    const float values[] = {position.x, position.y, position.z, rotation.x, rotation.y,
                            rotation.z, rotation.w, scale.x,    scale.y,    scale.z};
    return values[static_cast<int>(channel)];
}

float ClipBinding::Value(const Channelled& channelled, const Object& object, float time, float weight) const {
    const float value =
        Curve::Evaluate(std::span<const Curve::Key>(mKeys.data() + channelled.firstKey, channelled.keyCount), time);
    // A curve that gives NaN leaves its component as it was.
    if (std::isnan(value))
        return Current(object, channelled.channel);
    // With a rest of 2, a curve value of 10 and a weight of 0.25 the result is 4. From weight 1
    // upwards the curve's value is used unchanged, so larger weights do not overshoot.
    return weight < 1 ? LerpUnclamped(channelled.rest, value, weight) : value;
}

void ClipBinding::Sample(float time, float weight) const {
    // A weight of zero leaves the objects as they are, and does not bring back their rest values
    // as `Restore` does.
    if (weight > 0)
        Write(time, weight);
}

void ClipBinding::Restore() const {
    // At weight 0 the blend in `Value` gives the rest value, whatever number the curve has at time
    // 0.
    Write(0, 0);
}

// One channel pointer moves on through the three parts of a target, so their blocks must stay in
// the order of the sort.
void ClipBinding::Write(float time, float weight) const {
    const Channelled* const channels = mChannels.data();
    for (const Target& target : mTargets) {
        Object* object = target.object.Get();
        // A target whose reference gives null is skipped, and the remaining ones are still
        // written.
        if (!object)
            continue;
        // The channels of a target come in the order of their parts, each part's in the order of its components.
        const Channelled* channel = channels + target.first;
        const Channelled* const end = channel + target.count;
        if (target.position) {
            // Components without a curve keep the object's current value. A complete set
            // overwrites all three, so nothing has to be read first.
            Vector3 position = target.partialPosition ? object->LocalPosition() : Vector3();
            // Stops at the first channel after `PositionZ`, which is where the next part begins.
            for (; channel != end && channel->channel <= Channel::PositionZ; ++channel) {
                const float value = Value(*channel, *object, time, weight);
                switch (channel->channel) {
                case Channel::PositionX:
                    position.x = value;
                    break;
                case Channel::PositionY:
                    position.y = value;
                    break;
                default:
                    position.z = value;
                    break;
                }
            }
            // Set once, after all the components, so that a channel whose curve gives NaN still
            // reads the old value from the object during the loop.
            object->SetLocalPosition(position);
        }
        if (target.rotation) {
            // Begins with the object's rotation if some of the four components have no curve.
            Quaternion rotation = target.partialRotation ? object->LocalRotation() : Quaternion();
            for (; channel != end && channel->channel <= Channel::RotationW; ++channel) {
                const float value = Value(*channel, *object, time, weight);
                switch (channel->channel) {
                case Channel::RotationX:
                    rotation.x = value;
                    break;
                case Channel::RotationY:
                    rotation.y = value;
                    break;
                case Channel::RotationZ:
                    rotation.z = value;
                    break;
                default:
                    rotation.w = value;
                    break;
                }
            }
            // The object normalises what a blend or an interpolation of components gives.
            object->SetLocalRotation(rotation);
        }
        if (target.scale) {
            Vector3 scale = target.partialScale ? object->LocalScale() : Vector3();
            // Scale comes last in the sort, so whatever channels remain belong to it and the end
            // is the sole limit.
            for (; channel != end; ++channel) {
                const float value = Value(*channel, *object, time, weight);
                switch (channel->channel) {
                case Channel::ScaleX:
                    scale.x = value;
                    break;
                case Channel::ScaleY:
                    scale.y = value;
                    break;
                default:
                    scale.z = value;
                    break;
                }
            }
            object->SetLocalScale(scale);
        }
    }
}

} // namespace Engine
