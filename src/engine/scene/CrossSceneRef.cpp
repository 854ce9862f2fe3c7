/*
 * Turns a stored path into an entity at first use and keeps the result in `mTarget`, so the path
 * is followed again only while that reference is empty.
 */
#include "engine/scene/CrossSceneRef.h"

#include "engine/scene/Scene.h"

namespace Engine {

void AnyCrossSceneRef::ReadFrom(const Json& json, Reader& reader) {
    if (!json.IsNull() && !json.AsText().starts_with('/'))
        return reader.FailExpecting("a path from the root of a scene", json);
    mPath = json.AsText();
    mTarget = nullptr;
}

Json AnyCrossSceneRef::WriteTo(Writer&) const {
    // A path that was read is written back as it stands, wherever the target is now; only a
    // reference without one derives it from its target.
    if (!mPath.empty() || !mTarget)
        return mPath.empty() ? Json() : Json(mPath);
    const auto* component = dynamic_cast<const Component*>(mTarget.Get());
    return (component ? component->GetObject() : static_cast<const Object&>(*mTarget)).Path();
}

void AnyCrossSceneRef::CopyFrom(const AnyCrossSceneRef& other, const Relinker& relinker) {
    mPath = other.mPath;
    static_cast<AnyRef&>(mTarget) = relinker(other.mTarget);
}

Entity* AnyCrossSceneRef::Find(const TypeInfo& wanted) const {
    if (!mTarget && !mPath.empty())
        if (Object* object = Scenes::FindObject(mPath))
            mTarget = &wanted == &TypeOf<Object>() ? static_cast<Entity*>(object) : object->Get(wanted);
    return mTarget.Get();
}

} // namespace Engine
