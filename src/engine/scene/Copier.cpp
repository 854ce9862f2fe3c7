/*
 * Works in two passes: the structure pass attaches objects and components and links each original
 * to its counterpart, and the settings pass then copies every component through those links. A
 * reference to an entity outside the tree has no link and is returned unchanged, so original and
 * copy share it.
 */
#include "engine/scene/Copier.h"

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <algorithm>

namespace Engine {

AnyRef CopyLinks::operator()(const AnyRef& original) const {
    const auto byId = [](const auto& link) { return link.first; };
    // An out-of-order link leaves the sorting to the next lookup. It must be stable, since the
    // search takes the first of equal ids: links (7, a), (3, b), (7, c) become 3, 7, 7, and 7
    // still finds a.
    if (!std::exchange(mIsSorted, true))
        std::ranges::stable_sort(mCopies, {}, byId);
    const std::uint64_t id = original.Id();
    const auto copy = std::ranges::lower_bound(mCopies, id, {}, byId);
    return copy == mCopies.end() || copy->first != id ? original : copy->second;
}

Object& Copier::Copy(const Object& original, Object& parent) {
    Template* source = original.GetTemplate();
    Object& copy = CopyStructure(original, parent, source != nullptr);
    if (source)
        copy.mTemplate = source;
    for (const auto& [from, to] : mComponents)
        CopySettings(*to, *from, mLinks);
    return copy;
}

Object& Copier::CopyStructure(const Object& original, Object& parent, bool fromTemplate) {
    Object& copy = parent.AttachChild(original.mName);
    if (!mFirstCopy)
        mFirstCopy = &copy;
    mLinks.Link(original, copy);
    copy.mTag = original.mTag;
    copy.mLayer = original.mLayer;
    copy.StoreActive(original.IsActive());
    copy.mPosition = original.mPosition;
    copy.mRotation = original.mRotation;
    copy.mScale = original.mScale;
    copy.mOriginal = fromTemplate ? Ref(const_cast<Object&>(original)) : original.mOriginal;
    copy.mTemplate = original.mTemplate;

    for (Component* component : original.mComponents) {
        Component& added = copy.AttachComponent(component->GetType(), copy.mComponents.size());
        added.mOriginal = fromTemplate ? Ref(component) : component->mOriginal;
        mLinks.Link(*component, added);
        mComponents.emplace_back(component, &added);
    }
    // The copy may be going under its own original.
    for (const Object* child : original.Children())
        if (child != mFirstCopy)
            CopyStructure(*child, copy, fromTemplate);
    return copy;
}

} // namespace Engine
