#pragma once

#include "engine/scene/Object.h"

#include <vector>

namespace Engine {

/// Maps the entities of one tree to those of its copy.
class CopyLinks : public Relinker {
public:
    /// The first link of an entity holds.
    void Link(const Entity& original, const Entity& copy) {
        const std::uint64_t id = original.Id();
        mIsSorted = mIsSorted && (mCopies.empty() || mCopies.back().first <= id);
        mCopies.emplace_back(id, AnyRef(&copy));
    }
    AnyRef operator()(const AnyRef& original) const override;

private:
    // A copied tree has some dozens of entities, and is copied thousands of times: a list costs no allocation for
    // each entity. A tree is mostly made in the order in which it is walked, so the list is mostly sorted already.
    mutable std::vector<std::pair<std::uint64_t, AnyRef>> mCopies;
    mutable bool mIsSorted = true;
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
