/*
 * Walks the subtree of each target and writes its current local pose as curves of a single key,
 * addressed by a path relative to the root. The member CreateClip checks `root` and hands the
 * component's fields to the static overload, which does the work and uses no component state. That
 * one gets its addresses from GetTransformRelativePath, a recursion up the parent chain.
 */
#include "morvana/motion/CaptureTransformAnimationClip.h"

#include <unordered_set>

using namespace Engine;

namespace Morvana {

void CaptureTransformAnimationClip::SaveClip() {
    CreateClip();
}

AnimationClip CaptureTransformAnimationClip::CreateClip() const {
    // Without a root the result is a clip with no curves, the same as when no target qualifies.
    if (!root) {
        Log::Warning("{}: no root is set, so there is nothing to capture", Address());
        return {};
    }
    return CreateClip(*root, mTargets, ignoreRootPose);
}

AnimationClip CaptureTransformAnimationClip::CreateClip(const Object& _root, const std::vector<Ref<Object>>& _Targets,
                                                        bool ignoreRootPose) {
    AnimationClip clip;
    // One reached again through another target would only get the same curves again.
    std::unordered_set<const Object*> captured;
    const auto constant = [](float value) { return Curve({{0, value}}); };
    for (const Ref<Object>& target : _Targets) {
        if (!target || !target->IsWithin(_root))
            continue;
        for (const Object* transform : target->Subtree(Search::IncludeInactive)) {
            // The root test comes first, so a skipped root is not entered in `captured`. With Arm
            // and its child Hand both as targets, Hand is recorded during Arm's walk and its own
            // insert then fails.
            if ((ignoreRootPose && transform == &_root) || !captured.insert(transform).second)
                continue;
            // The dereference holds because the target, and so everything below it, lies within
            // `_root`. The root itself gets an empty path.
            const std::string path = *GetTransformRelativePath(*transform, _root, "/", "");
            Log::Info("{}", path);
            const Vector3 position = transform->LocalPosition();
            const Quaternion rotation = transform->LocalRotation();
            const Vector3 scale = transform->LocalScale();
            const std::pair<const char*, float> values[] = {
                {"localPosition.x", position.x}, {"localPosition.y", position.y}, {"localPosition.z", position.z},
                {"localRotation.x", rotation.x}, {"localRotation.y", rotation.y}, {"localRotation.z", rotation.z},
                {"localRotation.w", rotation.w}, {"localScale.x", scale.x},       {"localScale.y", scale.y},
                {"localScale.z", scale.z}};
            for (const auto& [property, value] : values)
                clip.curves.push_back({path, property, constant(value)});
        }
    }
    return clip;
}

std::optional<std::string> CaptureTransformAnimationClip::GetTransformRelativePath(const Object& target,
                                                                                   const Object& root,
                                                                                   const std::string& delimiter,
                                                                                   const std::string& prefix) {
    if (!target.IsWithin(root))
        return std::nullopt;
    if (&target == &root)
        return prefix;
    const std::optional<std::string> parent =
        target.Parent() ? GetTransformRelativePath(*target.Parent(), root, delimiter, prefix) : std::nullopt;
    // For root/Arm/Hand with "/" and an empty prefix, Arm's parent path is empty, so it stays
    // "Arm" without a leading delimiter, and Hand becomes "Arm/Hand".
    if (!parent || parent->empty())
        return target.Name();
    // A prefix is joined without a delimiter: "Rig" gives "RigArm", then "RigArm/Hand".
    if ((!prefix.empty() && parent->ends_with(prefix)) || (!delimiter.empty() && parent->ends_with(delimiter)))
        return *parent + target.Name();
    return *parent + delimiter + target.Name();
}

void CaptureTransformAnimationClip::Describe(Type<CaptureTransformAnimationClip>& type) {
    type.Setting("root", &CaptureTransformAnimationClip::root)
        .Setting("ignoreRootPose", &CaptureTransformAnimationClip::ignoreRootPose)
        .Setting("mTargets", &CaptureTransformAnimationClip::mTargets)
        .Operation("SaveClip", &CaptureTransformAnimationClip::SaveClip);
}

} // namespace Morvana
