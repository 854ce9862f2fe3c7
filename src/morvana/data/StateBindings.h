#pragma once

#include "engine/scene/Component.h"
#include "morvana/data/Variables.h"

namespace Morvana {

/// Keeps the scene's name in a variable; every change event of the variable loads the scene that it names.
class SceneNameBinding : public Engine::Component {
public:
    Engine::Shared<StringVariable> sceneVariable;
    bool forceToCurrentOnEnable = true;

    static void Describe(Engine::Type<SceneNameBinding>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void LoadNamedScene();
};

/// Keeps the interface's language and a variable holding its code ("fr") in step, both ways.
class LangCodeBinding : public Engine::Component {
public:
    Engine::Shared<StringVariable> codeVariable;
    bool forceToCurrentOnEnable = true;

    static void Describe(Engine::Type<LangCodeBinding>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void ApplyCode();
    void StoreCode();
};

} // namespace Morvana
