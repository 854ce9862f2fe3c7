#pragma once

#include "engine/scene/Scene.h"

namespace Engine {

/// For the authoring tools: remembers a scene and the assets loaded with it, to save later only those that changed.
class Changes {
public:
    explicit Changes(Scene& scene);

    /// Gives the paths of the files that it rewrote. Throws when one cannot be written.
    std::vector<std::string> Save() const;

private:
    Ref<Scene> mScene;
    Json mSceneBefore;
    std::vector<std::pair<Shared<Asset>, Json>> mAssetsBefore;
};

} // namespace Engine
