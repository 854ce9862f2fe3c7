#pragma once

#include "engine/base/Maths.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Layers.h"

namespace Engine {

class Component;
class Scene;
class Template;

enum class Search { ActiveOnly, IncludeInactive };

/// What stays as it is when an object changes parent.
enum class Keep { World, Local };

/// A named place in a scene, with children and components.
///
/// The memory of a destroyed object or component lasts until the end of the frame, so a plain pointer is good for the
/// call in which it was got, whatever that call sets off. Anything kept longer is a `Ref`.
class Object final : public Entity {
public:
    /// Without a parent it goes into the active scene.
    static Object& Create(std::string name = "Object", Object* parent = nullptr);

    /// A copy of this object and all below it, with the same local placement; references among them lead to the
    /// copies. `prepare` runs before the copy's components wake.
    Object& Instantiate(Object* parent = nullptr, const std::function<void(Object&)>& prepare = {}) const;

    /// At the end of the frame, or once `delay` seconds have passed.
    void Destroy(float delay = 0);
    void DestroyNow();

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    int GetLayer() const { return mLayer.index; }
    void SetLayer(int layer);

    /// Its own flag. It lies beside what its references share, where a loop over thousands of them reads it without
    /// reaching the objects: see `IsActiveThrough`.
    bool IsActive() const { return Mark(); }
    bool IsActiveInHierarchy() const { return mIsActiveInHierarchy; }
    /// Writing the flag it has changes nothing, since the flags that follow from it always agree with it, and costs a
    /// read; a change on an object with no component and no child costs two writes. Floor changes write it to
    /// thousands of such objects.
    void SetActive(bool active) {
        if (IsActive() == active)
            return;
        SetMark(active);
        RefreshActivity(active);
    }

    /// `IsActive` read through a reference: the object is not reached. Meaningless once the object is gone.
    static bool IsActiveThrough(const Ref<Object>& object) { return object.TargetMark(); }
    /// `SetActive` through a reference: an object that has the flag already is not reached, and one that changes only
    /// where its activity lies. Nothing if the object is gone.
    static void SetActiveThrough(const Ref<Object>& reference, bool active) {
        if (IsActiveThrough(reference) == active)
            return;
        if (Object* const object = reference.Get()) {
            SetMark(reference, active);
            object->RefreshActivity(active);
        }
    }

    // Hierarchy

    /// None for the objects of a template.
    Scene* GetScene() const;
    /// None for the objects of a scene.
    Template* GetTemplate() const;
    /// Makes it a root that outlives every scene load.
    void KeepAcrossScenes();

    /// None for a root.
    Object* Parent() const { return mParent && mParent->mParent ? mParent : nullptr; }
    /// Whether it is the hidden object above the roots of a scene or a template, which has an empty path.
    bool IsTop() const { return !mParent; }
    /// It becomes the last child; with none, the last root of its scene.
    void SetParent(Object* parent, Keep keep = Keep::World);
    /// True of itself too.
    bool IsWithin(const Object& ancestor) const;

    /// A copy, so the loop over it may add, move and destroy.
    std::vector<Object*> Children() const { return mChildren; }
    int ChildCount() const { return int(mChildren.size()); }
    Object& Child(int index) const { return *mChildren.at(index); }
    int SiblingIndex() const;
    /// Clamped.
    void SetSiblingIndex(int index);
    void MoveToLast();

    /// The first direct child of exactly that name.
    Object* FindChild(std::string_view name) const;
    /// By a path: "Panel/Title", "../Other", "/From/The/Root", "Row[2]" for the third of that name.
    Object* Find(std::string_view path) const;
    /// "/From/The/Root".
    std::string Path() const;
    /// Itself and all below it, parents first.
    std::vector<Object*> Subtree(Search search = Search::IncludeInactive) const;

    // Components. `T` may be a base class or an interface. Searches start with the object itself, active or not.

    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }

    /// `prepare` sets the component up before it wakes.
    template <class T, class Prepare>
    T& Add(Prepare prepare) {
        return static_cast<T&>(Add(TypeOf<T>(), [&](Component& added) { prepare(static_cast<T&>(added)); }));
    }

    Component& Add(const TypeInfo& type, const std::function<void(Component&)>& prepare = {});

    const std::vector<Component*>& Components() const { return mComponents; }
    Component* Get(const TypeInfo& type, int skipped = 0) const;

    template <class T>
    T* Get() const {
        return static_cast<T*>(First(Reach::Self, Search::IncludeInactive, &Cast<T>));
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(First(Reach::Below, search, &Cast<T>));
    }

    template <class T>
    T* GetInParents() const {
        return static_cast<T*>(First(Reach::Above, Search::IncludeInactive, &Cast<T>));
    }

    template <class T>
    std::vector<T*> GetAll() const {
        return All<T>(Reach::Self, Search::IncludeInactive);
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        return All<T>(Reach::Below, search);
    }

    /// Calls the operation of that name on each of its components that has one, with `text` if that takes a text.
    /// False when none has.
    bool Send(std::string_view operation, const std::optional<std::string>& text = std::nullopt);

    // Placement. A value that is not finite is ignored.

    Vector3 LocalPosition() const { return mPosition; }
    Quaternion LocalRotation() const { return mRotation; }
    Vector3 LocalEulerAngles() const { return mRotation.EulerAngles(); }
    Vector3 LocalScale() const { return mScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld().Position(); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// Exact unless a turned object lies under an unevenly scaled one.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
    void LookAt(Vector3 point, Vector3 up = kUp);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }

    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    // A point is scaled, turned and moved; a vector scaled and turned; a direction only turned.
    Vector3 TransformPoint(Vector3 point) const { return LocalToWorld().TransformPoint(point); }
    Vector3 TransformVector(Vector3 vector) const { return LocalToWorld().TransformVector(vector); }
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformPoint(Vector3 point) const { return WorldToLocal().TransformPoint(point); }
    Vector3 InverseTransformVector(Vector3 vector) const { return WorldToLocal().TransformVector(vector); }

    /// How many exist, those of loaded templates included.
    static long LiveCount();
    /// Rises whenever objects or components are destroyed: while it stays the same, every reference to either that
    /// held its target still does, which a loop over many can check once instead of for each.
    static std::uint64_t Destructions();

    ~Object() override;
    std::string Address() const override { return Path(); }
    static void Describe(Type<Object>& type);

private:
    friend class Component;
    friend class Copier;
    friend class Hierarchy;
    friend class SceneReader;
    friend class SceneWriter;

    enum class Reach { Self, Below, Above };
    using Caster = void* (*)(Component*);

    explicit Object(std::string name);

    template <class T>
    static void* Cast(Component* component) {
        return const_cast<std::remove_const_t<T>*>(dynamic_cast<T*>(component));
    }

    template <class T>
    std::vector<T*> All(Reach reach, Search search) const {
        std::vector<T*> found;
        Visit(reach, search, &Cast<T>,
              [&](void* component) { return found.push_back(static_cast<T*>(component)), false; });
        return found;
    }

    static void CountDestruction();

    void* First(Reach reach, Search search, Caster cast) const;
    /// Ends, with true, when `take` says so.
    bool Visit(Reach reach, Search search, Caster cast, const std::function<bool(void*)>& take) const;

    /// The hidden object above the roots of a scene or a template.
    Object& Top() const;
    /// These two change the structure and tell nobody.
    Object& AttachChild(std::string name);
    Component& AttachComponent(const TypeInfo& type, std::size_t position);
    void AttachRequirements();

    void RefreshActivity() { RefreshActivity(IsActive()); }
    /// Given its own flag, which lies apart. An object with nobody to tell, as most of a floor's items, only takes the
    /// flag that follows.
    void RefreshActivity(bool active) {
        if (mComponents.empty() && mChildren.empty())
            mIsActiveInHierarchy = active && MayBeActiveUnder(!mParent || mParent->mIsActiveInHierarchy);
        else
            SpreadAndTellActivity();
    }
    void SpreadAndTellActivity();
    bool IsActiveUnder(bool parentIsActive) const { return IsActive() && MayBeActiveUnder(parentIsActive); }
    /// Whether it is active in the hierarchy when its own flag is set.
    bool MayBeActiveUnder(bool parentIsActive) const { return parentIsActive && !mIsBeingDestroyed && !mIsHeldBack; }
    void SpreadActivity(bool parentIsActive, std::vector<Component*>& affected);
    void Notify(void (Component::*callback)());
    void MarkMoved();
    void MoveUnder(Object& parent, Keep keep);

    /// Sets its own flag and tells nobody.
    void StoreActive(bool active) { SetMark(active); }

    std::string mName;
    Layer mLayer;

    // What a change of activity reads and writes, beyond its own flag, fills one cache line of its own: a floor change
    // goes through thousands of objects.
    alignas(64) bool mIsActiveInHierarchy = false;
    bool mIsBeingDestroyed = false;
    bool mIsHeldBack = false; ///< Being prepared, and so not to wake yet.
    Object* mParent = nullptr;
    std::vector<Object*> mChildren;      ///< Owned.
    std::vector<Component*> mComponents; ///< Owned.

    std::string mTag = "Untagged";
    /// Of a top: the scene or template that it belongs to.
    Trackable* mKeeper = nullptr;

    Vector3 mPosition;
    Quaternion mRotation;
    Vector3 mScale = kUnitScale;
    mutable bool mWorldIsStale = true;
    mutable Matrix4 mLocalToWorld;
    mutable Quaternion mWorldRotation;

    /// The object of a template that it is a copy of, and on the root of such a copy that template.
    Ref<Object> mOriginal;
    Shared<Template> mTemplate;
};

} // namespace Engine
