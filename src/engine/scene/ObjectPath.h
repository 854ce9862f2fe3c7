#pragma once

#include "engine/scene/Object.h"

/// How content names objects and components: "../Panel/Row[2]@Label".
///
/// A leading slash starts from the root, "[N]" skips N earlier ones of the same name, and "@Type" picks a component.
/// A backslash takes the special meaning from the next character.
namespace Engine::ObjectPath {

struct Result {
    Object* object = nullptr;
    /// What followed the '@'.
    std::string_view component;
    /// When there is no object: which step failed, and the nearest name.
    std::string problem;
};

Result Follow(std::string_view path, const Object& from, const Object& root);

/// The component that "Type" or "Type[N]" names; otherwise tells the reader.
Component* FindComponent(const Object& object, std::string_view selector, Reader& reader);

/// The path from an object to itself (".") or to one below it.
std::string Between(const Object& ancestor, const Object& descendant);
/// What names a component within its object.
std::string SelectorOf(const Component& component);

} // namespace Engine::ObjectPath
