#include "engine/animation/AnimationClip.h"

#include "engine/scene/Object.h"

#include <array>

namespace Engine {

namespace {

constexpr std::array<std::string_view, 10> kChannelNames = {
    "localPosition.x", "localPosition.y", "localPosition.z", "localRotation.x", "localRotation.y",
    "localRotation.z", "localRotation.w", "localScale.x",    "localScale.y",    "localScale.z"};

/// Follows plain child names, so that a name may hold any character but the slash.
const Object* FollowChildren(const Object& root, std::string_view path) {
    const Object* object = &root;
    while (object && !path.empty()) {
        const std::size_t slash = path.find('/');
        object = object->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return object;
}

} // namespace

void AnimationClip::Binding::Describe(Type<Binding>& type) {
    type.Setting("path", &Binding::path).Setting("property", &Binding::property).Setting("curve", &Binding::curve);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Setting("name", &AnimationClip::name).Setting("curves", &AnimationClip::curves);
}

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

bool ClipBinding::ChannelOf(std::string_view property, Channel& channel) {
    const auto found = std::ranges::find(kChannelNames, property);
    if (found == kChannelNames.end())
        return false;
    channel = static_cast<Channel>(found - kChannelNames.begin());
    return true;
}

ClipBinding::ClipBinding(const AnimationClip& clip, const Object& root) {
    // Grouped by object, in the order of their first curve, so that each object is read and written once.
    std::vector<std::pair<const Object*, std::vector<Channelled>>> grouped;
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
        const Vector3 position = object->LocalPosition();
        const Quaternion rotation = object->LocalRotation();
        const Vector3 scale = object->LocalScale();
        const float rest[] = {position.x, position.y, position.z, rotation.x, rotation.y,
                              rotation.z, rotation.w, scale.x,    scale.y,    scale.z};
        group->second.push_back({binding.curve, channel, rest[static_cast<int>(channel)]});
    }
    for (auto& [object, channels] : grouped) {
        Target target{.object = Ref<Object>(const_cast<Object*>(object)),
                      .first = static_cast<std::uint32_t>(mChannels.size()),
                      .count = static_cast<std::uint32_t>(channels.size())};
        for (Channelled& channelled : channels) {
            const auto index = static_cast<int>(channelled.channel);
            target.position |= index <= static_cast<int>(Channel::PositionZ);
            target.rotation |=
                index >= static_cast<int>(Channel::RotationX) && index <= static_cast<int>(Channel::RotationW);
            target.scale |= index >= static_cast<int>(Channel::ScaleX);
            mChannels.push_back(std::move(channelled));
        }
        mTargets.push_back(std::move(target));
    }
}

void ClipBinding::Sample(float time, float weight) const {
    if (!(weight > 0))
        return;
    const bool blend = weight < 1;
    for (const Target& target : mTargets) {
        Object* object = target.object.Get();
        if (!object)
            continue;
        Vector3 position = object->LocalPosition();
        Quaternion rotation = object->LocalRotation();
        Vector3 scale = object->LocalScale();
        float* const slots[] = {&position.x, &position.y, &position.z, &rotation.x, &rotation.y,
                                &rotation.z, &rotation.w, &scale.x,    &scale.y,    &scale.z};
        for (std::uint32_t index = target.first; index < target.first + target.count; ++index) {
            const Channelled& channelled = mChannels[index];
            const float value = channelled.curve.Evaluate(time);
            float& slot = *slots[static_cast<int>(channelled.channel)];
            // A curve that gives NaN leaves the property as it was.
            if (!std::isnan(value))
                slot = blend ? LerpUnclamped(channelled.rest, value, weight) : value;
        }
        if (target.position)
            object->SetLocalPosition(position);
        if (target.rotation)
            object->SetLocalRotation(blend ? rotation.Normalized() : rotation);
        if (target.scale)
            object->SetLocalScale(scale);
    }
}

} // namespace Engine
