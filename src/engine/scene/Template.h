#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Hierarchy.h"

namespace Engine {

/// A tree of objects that never wakes, and is there to be copied: a JSON file, or an imported model.
///
/// An importer builds under `Root()` and adds the assets that it made as parts, so that saved scenes can name them.
class Template : public AssetCollection {
public:
    /// Made at the first call.
    Object& Root();

    Object& Instantiate(Object* parent = nullptr) { return Root().Instantiate(parent); }

    static void Describe(Type<Template>& type);

private:
    friend class SceneReader;

    Hierarchy mObjects{*this};
};

/// The part of `Prototype` that does not depend on its type.
class AnyPrototype {
public:
    explicit operator bool() const { return bool(mTarget); }

    void CopyFrom(const AnyPrototype& other, const Relinker& relinker);

protected:
    void Point(Entity* target);
    void Read(const Json& json, const TypeInfo& wanted, Reader& reader);
    Json Write(const TypeInfo& declared, Writer& writer) const;
    Entity& Copy(Object* parent, const std::function<void(Entity&)>& prepare) const;

    Ref<Entity> mTarget;

private:
    Shared<Template> mTemplate;
};

/// A setting for something to make copies of: a template's file, or an object of the scene. With a component type it
/// stands for that component of the object, and gives that of the copy.
template <class T = Object>
class Prototype : public AnyPrototype {
public:
    Prototype() = default;
    Prototype(std::nullptr_t) {}
    Prototype(T* original) { Point(original); }
    Prototype(T& original) { Point(&original); }

    T* Get() const { return static_cast<T*>(mTarget.Get()); }
    T* operator->() const { return static_cast<T*>(mTarget.operator->()); }
    T& operator*() const { return *operator->(); }

    /// As `Object::Instantiate`.
    T& Instantiate(Object* parent = nullptr) const { return static_cast<T&>(Copy(parent, {})); }

    template <class Prepare>
    T& Instantiate(Object* parent, Prepare prepare) const {
        return static_cast<T&>(Copy(parent, [&](Entity& copy) { prepare(static_cast<T&>(copy)); }));
    }

    void ReadFrom(const Json& json, Reader& reader) { Read(json, TypeOf<T>(), reader); }
    Json WriteTo(Writer& writer) const { return Write(TypeOf<T>(), writer); }
};

} // namespace Engine
