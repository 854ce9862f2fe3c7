#pragma once

#include "engine/scene/Component.h"

namespace Morvana {

enum class ActionObjectType {
    SendMessage,
    EnableObject,
    DisableObject,
    ToggleObject,
    EnableChild,
    DisableChild,
    ToggleChild,
    EnableSibilings,
    DisableSibilings,
    ToggleSibilings,
    EnableObjectAndDisableSibilings,
    EnableComponent,
    DisableComponent,
    ToggleComponent
};

/// One authored action on the scene. Whatever it lacks, it warns and does nothing.
struct ActionsObject {
    ActionObjectType actionType = ActionObjectType::SendMessage;
    Engine::Ref<Engine::Object> targetTransform;
    Engine::Ref<Engine::Component> targetComponent;
    std::string functionName;
    std::string paramString;
    bool useParamString = false;

    void Process() const;

    void SendMessage() const;
    void SetObject(bool state) const;
    void ToggleObject() const;
    void SetObjectChild(bool state) const;
    void ToggleObjectChild() const;
    void SetObjectSibilings(bool state) const;
    void ToggleObjectSibilings() const;
    void SetComponent(bool state) const;
    void ToggleComponent() const;

    static void Describe(Engine::Type<ActionsObject>& type);
};

/// Runs its actions in order: on request, and if so set when it is enabled or disabled.
class ActionsBehaviour : public Engine::Component {
public:
    bool processOnEnable = false;
    bool processOnDisable = false;
    std::vector<ActionsObject> actions;

    void Process();

    static void Describe(Engine::Type<ActionsBehaviour>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Morvana
