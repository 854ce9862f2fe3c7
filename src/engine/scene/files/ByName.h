#pragma once

#include "engine/scene/Object.h"

/// Access to the loaded scenes by name, for scripts and tools. Everything here throws `ContentError`.
///
/// `target` is an object or an asset; `name` is "Type.member" or "Type.Operation", where the type picks one of the
/// object's components ("Label", "Label[1]") or is "Object". Values have the form that they have in content.
namespace Engine::ByName {

/// An object by its path in any scene, or an asset by its path in the content of any; nothing when neither is there.
Entity* FindTarget(std::string_view path, AnyShared& owner);

/// `name` may go on into a record or a list: "Orbiter.distanceLimit.min".
Json Get(Entity& target, std::string_view name);
void Set(Entity& target, std::string_view name, const Json& value);
void Call(Entity& target, std::string_view name, const Json* value = nullptr);

} // namespace Engine::ByName
