#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Morvana {

/// An authoring tool: records the pose of object hierarchies as a clip of constant curves, which the object `root`
/// can later play or blend to.
class CaptureTransformAnimationClip : public Engine::Component {
public:
    Engine::Ref<Engine::Object> root;
    /// Leaves the root's own transform out of the clip.
    bool ignoreRootPose = true;
    std::vector<Engine::Ref<Engine::Object>> mTargets;

    /// The "Create Clip" command: builds the clip, logging each path, and keeps nothing.
    void SaveClip();
    Engine::AnimationClip CreateClip() const;

    /// Ten constant curves, at time 0, for each transform of the targets' hierarchies that lies below `_root`.
    static Engine::AnimationClip CreateClip(const Engine::Object& _root,
                                            const std::vector<Engine::Ref<Engine::Object>>& _Targets,
                                            bool ignoreRootPose);
    /// Nothing for an object that is not `root` nor below it; `prefix` for `root` itself.
    static std::optional<std::string> GetTransformRelativePath(const Engine::Object& target, const Engine::Object& root,
                                                               const std::string& delimiter, const std::string& prefix);

    static void Describe(Engine::Type<CaptureTransformAnimationClip>& type);
};

} // namespace Morvana
