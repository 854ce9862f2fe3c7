#pragma once

#include "engine/scene/Object.h"

#include <unordered_map>

namespace Engine {

/// Maps the entities of one tree to those of its copy.
class CopyLinks : public Relinker {
public:
    void Link(const Entity& original, const Entity& copy) { mCopies.emplace(original.Id(), AnyRef(&copy)); }
    AnyRef operator()(const AnyRef& original) const override;

private:
    std::unordered_map<std::uint64_t, AnyRef> mCopies;
};

/// Copies a tree of objects: first its structure, then, once every reference has a counterpart, its settings.
class Copier {
public:
    /// The copy becomes the last child of `parent`, and has not woken.
    Object& Copy(const Object& original, Object& parent);

private:
    Object& CopyStructure(const Object& original, Object& parent, bool fromTemplate);

    CopyLinks mLinks;
    std::vector<std::pair<const Component*, Component*>> mComponents;
    const Object* mFirstCopy = nullptr;
};

} // namespace Engine
