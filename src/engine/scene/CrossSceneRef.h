#pragma once

#include "engine/scene/Object.h"

namespace Engine {

/// The part of `CrossSceneRef` that does not depend on its type.
class AnyCrossSceneRef {
public:
    void ReadFrom(const Json& json, Reader& reader);
    Json WriteTo(Writer& writer) const;
    void CopyFrom(const AnyCrossSceneRef& other, const Relinker& relinker);

protected:
    Entity* Find(const TypeInfo& wanted) const;

    mutable Ref<Entity> mTarget;

private:
    std::string mPath;
};

/// A reference by a path ("/Player/Camera") to an object or a component in whichever loaded scene has it. It is
/// looked up when used, and is empty while no scene does.
template <class T = Object>
class CrossSceneRef : public AnyCrossSceneRef {
public:
    CrossSceneRef() = default;
    CrossSceneRef(T* target) { mTarget = target; }
    CrossSceneRef(T& target) { mTarget = target; }

    T* Get() const { return static_cast<T*>(Find(TypeOf<T>())); }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Ref<T>(Get()).operator->(); }
    T& operator*() const { return *operator->(); }
};

} // namespace Engine
