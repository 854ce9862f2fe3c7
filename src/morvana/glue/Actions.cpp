#include "morvana/glue/Actions.h"

using namespace Engine;

namespace Morvana {

namespace {

using Objects = std::vector<Object*>;

/// The new state, or nothing to invert the present one.
using Switch = std::optional<bool>;
constexpr Switch kToggle;

bool HasTarget(const ActionsObject& action) {
    if (!action.targetTransform)
        Log::Warning("Action Object target not set");
    return bool(action.targetTransform);
}

Objects Target(const ActionsObject& action) {
    return HasTarget(action) ? Objects{action.targetTransform.Get()} : Objects();
}

Objects Children(const ActionsObject& action) {
    return HasTarget(action) ? action.targetTransform->Children() : Objects();
}

Objects Siblings(const ActionsObject& action) {
    if (!HasTarget(action))
        return {};
    if (!action.targetTransform->Parent()) {
        Log::Warning("Action Object : {} has no parent", action.targetTransform->Name());
        return {};
    }
    Objects siblings = action.targetTransform->Parent()->Children();
    std::erase(siblings, action.targetTransform.Get());
    return siblings;
}

void Apply(const Objects& objects, Switch state) {
    for (Object* object : objects)
        object->SetActive(state.value_or(!object->IsActive()));
}

void Apply(const Ref<Component>& component, Switch state) {
    if (component)
        component->SetEnabled(state.value_or(!component->IsEnabled()));
    else
        Log::Warning("Action Object target component not set");
}

} // namespace

void ActionsObject::Process() const {
    using Kind = ActionObjectType;
    switch (actionType) {
    case Kind::SendMessage:
        return SendMessage();
    case Kind::EnableObject:
    case Kind::DisableObject:
        return SetObject(actionType == Kind::EnableObject);
    case Kind::ToggleObject:
        return ToggleObject();
    case Kind::EnableChild:
    case Kind::DisableChild:
        return SetObjectChild(actionType == Kind::EnableChild);
    case Kind::ToggleChild:
        return ToggleObjectChild();
    case Kind::EnableSibilings:
    case Kind::DisableSibilings:
        return SetObjectSibilings(actionType == Kind::EnableSibilings);
    case Kind::ToggleSibilings:
        return ToggleObjectSibilings();
    case Kind::EnableObjectAndDisableSibilings:
        SetObjectSibilings(false);
        return SetObject(true);
    case Kind::EnableComponent:
    case Kind::DisableComponent:
        return SetComponent(actionType == Kind::EnableComponent);
    case Kind::ToggleComponent:
        return ToggleComponent();
    }
}

void ActionsObject::SendMessage() const {
    if (!HasTarget(*this))
        return;
    if (functionName.empty())
        return Log::Warning("Action Object function not set");
    if (!targetTransform->Send(functionName, useParamString ? std::optional(paramString) : std::nullopt))
        Log::Warning("{} has no component with the operation {}", targetTransform->Path(), functionName);
}

void ActionsObject::SetObject(bool state) const {
    Apply(Target(*this), state);
}

void ActionsObject::ToggleObject() const {
    Apply(Target(*this), kToggle);
}

void ActionsObject::SetObjectChild(bool state) const {
    Apply(Children(*this), state);
}

void ActionsObject::ToggleObjectChild() const {
    Apply(Children(*this), kToggle);
}

void ActionsObject::SetObjectSibilings(bool state) const {
    Apply(Siblings(*this), state);
}

void ActionsObject::ToggleObjectSibilings() const {
    Apply(Siblings(*this), kToggle);
}

void ActionsObject::SetComponent(bool state) const {
    Apply(targetComponent, state);
}

void ActionsObject::ToggleComponent() const {
    Apply(targetComponent, kToggle);
}

void ActionsObject::Describe(Type<ActionsObject>& type) {
    type.Setting("actionType", &ActionsObject::actionType)
        .Setting("targetTransform", &ActionsObject::targetTransform)
        .Setting("targetComponent", &ActionsObject::targetComponent)
        .Setting("functionName", &ActionsObject::functionName)
        .Setting("paramString", &ActionsObject::paramString)
        .Setting("useParamString", &ActionsObject::useParamString);
}

void ActionsBehaviour::Process() {
    for (const ActionsObject& action : actions)
        action.Process();
}

void ActionsBehaviour::OnEnabled() {
    if (processOnEnable)
        Process();
}

void ActionsBehaviour::OnDisabled() {
    if (processOnDisable)
        Process();
}

void ActionsBehaviour::Describe(Type<ActionsBehaviour>& type) {
    type.Setting("processOnEnable", &ActionsBehaviour::processOnEnable)
        .Setting("processOnDisable", &ActionsBehaviour::processOnDisable)
        .Setting("actions", &ActionsBehaviour::actions)
        .Operation("Process", &ActionsBehaviour::Process);
}

} // namespace Morvana
