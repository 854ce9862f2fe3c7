#pragma once

#include "engine/scene/Scene.h"
#include "morvana/data/Variables.h"

namespace Morvana {

/// Keeps exactly one scene loaded: the one that a variable names.
class SceneLoaderStringVariable : public Engine::Component {
public:
    Engine::Shared<StringVariable> sceneName;
    bool loadAdditive = true;
    bool setAsMainScene = true;

    static void Describe(Engine::Type<SceneLoaderStringVariable>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Follow();
    Engine::Routine Swap();

    /// The scene that it asked for last.
    std::string mCurrentScene;
    Engine::RoutineHandle mRoutine;
};

} // namespace Morvana
