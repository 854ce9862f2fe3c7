/*
 * Builds, copies, moves, searches and destroys the tree of objects, and tells components what
 * changed. An object owns its children and components through plain pointers and deletes them in
 * its destructor. New objects are attached first, then have their activity worked out, and only
 * then is the parent notified. Destruction finishes the components, expires the whole subtree and
 * leaves the memory to `Lifecycle`. Callbacks may change the tree in the middle of these steps, so
 * loops around them go by index or over a separate list, and state is checked again afterwards.
 */
#include "engine/scene/Object.h"

#include "engine/reflect/Call.h"
#include "engine/scene/Copier.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/internal/Lifecycle.h"

#include <algorithm>
#include <atomic>

namespace Engine {

namespace {

long liveCount = 0;
/// Template objects may go on any thread, with the last holder of their template.
std::atomic<std::uint64_t> destructions = 0;

Object& ParentOrActiveScene(Object* parent) {
    if (parent && !parent->IsAlive())
        throw std::logic_error("A destroyed object cannot be a parent");
    return parent ? *parent : Scenes::Active().Top();
}

} // namespace

Object::Object(std::string name) : mName(std::move(name)) {
    StoreActive(true);
    // What a change of activity reads of the object lies in one cache line. g++ warns that `offsetof` on a class with
    // bases is for each compiler to support, and both of ours do.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    // NOLINTNEXTLINE(bugprone-sizeof-container): the size of the vector itself, which the line holds.
    static_assert(offsetof(Object, mComponents) + sizeof(mComponents) - offsetof(Object, mIsActiveInHierarchy) <= 64);
#pragma GCC diagnostic pop
    ++liveCount;
}

Object::~Object() {
    --liveCount;
    if (IsAlive()) // Not destroyed before, as a template's objects are not.
        CountDestruction();
    for (Object* child : mChildren)
        delete child;
    for (Component* component : mComponents)
        delete component;
}

long Object::LiveCount() {
    return liveCount;
}

std::uint64_t Object::Destructions() {
    return destructions.load(std::memory_order_relaxed);
}

void Object::CountDestruction() {
    destructions.fetch_add(1, std::memory_order_relaxed);
}

// Activity depends on the parent, so it is refreshed after the object is attached.
Object& Object::Create(std::string name, Object* parent) {
    Object& object = ParentOrActiveScene(parent).AttachChild(std::move(name));
    object.RefreshActivity();
    object.mParent->Notify(&Component::OnChildrenChanged);
    return object;
}

Object& Object::Instantiate(Object* parent, const std::function<void(Object&)>& prepare) const {
    Object& copy = Copier().Copy(*this, ParentOrActiveScene(parent));
    if (prepare) {
        // The copy is held back while `prepare` runs, and its activity is worked out afterwards,
        // from whatever `prepare` has set.
        copy.mIsHeldBack = true;
        prepare(copy);
        copy.mIsHeldBack = false;
    }
    copy.RefreshActivity();
    copy.mParent->Notify(&Component::OnChildrenChanged);
    return copy;
}

void Object::Destroy(float delay) {
    Lifecycle::Get().DestroyLater(*this, delay);
}

void Object::DestroyNow() {
    // The flag is set by the first call, so a callback that destroys this object again while it is
    // finishing returns here.
    if (!IsAlive() || std::exchange(mIsBeingDestroyed, true))
        return;
    RefreshActivity();
    // The components are collected before the first is finished. A callback may have moved some of
    // them out of this subtree since then, and those are spared.
    for (Component* component : GetAllInChildren<Component>(Search::IncludeInactive))
        if (component->mObject->IsWithin(*this))
            component->Finish();
    if (!IsAlive())
        return; // An ancestor went meanwhile, and took it along.

    CountDestruction();
    // Everything below expires together, before the object is handed over, so no part of the
    // subtree stays alive when the parent hears of the change.
    for (Object* object : Subtree()) {
        object->mIsBeingDestroyed = true;
        object->Expire();
        for (Component* component : object->mComponents)
            component->Expire();
    }
    if (mParent) {
        // The object leaves its parent's list before `Bury` takes ownership; otherwise the parent
        // would delete it a second time. `Bury` must not free it at once, as `mParent` is still
        // read from it on the next line.
        std::erase(mParent->mChildren, this);
        Lifecycle::Get().Bury(std::unique_ptr<Object>(this));
        mParent->Notify(&Component::OnChildrenChanged);
    }
}

void Object::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount)
        throw std::out_of_range(fmt::format("There is no layer {}", layer));
    mLayer.index = layer;
}

// Every flag is set before the first callback, and each step checks again: a callback may undo all of this.
void Object::SpreadAndTellActivity() {
    std::vector<Component*> affected;
    SpreadActivity(!mParent || mParent->mIsActiveInHierarchy, affected);
    for (Component* component : affected) {
        if (component->IsActive())
            component->CreateIfDue();
        else
            component->StopRoutines();
    }
    // Enabling waits for a loop of its own, so that each affected component has had its turn to be
    // created before this loop enables the first.
    for (Component* component : affected)
        component->EnableOrDisable();
}

void Object::SpreadActivity(bool parentIsActive, std::vector<Component*>& affected) {
    const bool active = IsActiveUnder(parentIsActive);
    // If the value stays the same, nothing below can change through it, and the whole branch is
    // skipped. Otherwise the components of a parent are listed before those of its children.
    if (std::exchange(mIsActiveInHierarchy, active) == active)
        return;
    affected.insert(affected.end(), mComponents.begin(), mComponents.end());
    for (Object* child : mChildren)
        child->SpreadActivity(active, affected);
}

void Object::Notify(void (Component::*callback)()) {
    // By index, since a callback may add components and so move them.
    for (std::size_t i = 0; i < mComponents.size(); ++i)
        if (mComponents[i]->mPhase == Component::Phase::Awake)
            mComponents[i]->Run(callback);
}

Object& Object::Top() const {
    return mParent ? mParent->Top() : const_cast<Object&>(*this);
}

// Only the top of a tree knows its keeper. The cast gives null when that is not a scene, as for
// the objects of a template.
Scene* Object::GetScene() const {
    return dynamic_cast<Scene*>(Top().mKeeper);
}

Template* Object::GetTemplate() const {
    return dynamic_cast<Template*>(Top().mKeeper);
}

void Object::KeepAcrossScenes() {
    MoveUnder(Scenes::Persistent().Top(), Keep::World);
}

void Object::SetParent(Object* parent, Keep keep) {
    MoveUnder(parent ? ParentOrActiveScene(parent) : Top(), keep);
}

void Object::MoveUnder(Object& parent, Keep keep) {
    if (&parent == mParent || mIsBeingDestroyed)
        return;
    // A cycle would leave the tree without a way to its top, and walks such as `Top` and `Path`
    // would never end.
    if (parent.IsWithin(*this))
        throw std::logic_error(Path() + " cannot become its own descendant");

    // The world pose is worked out only when it is to be kept.
    const bool keepWorld = keep == Keep::World;
    const Vector3 position = keepWorld ? Position() : Vector3();
    const Quaternion rotation = keepWorld ? Rotation() : Quaternion();
    const Vector3 scale = keepWorld ? WorldScale() : Vector3();
    Object& former = *std::exchange(mParent, &parent);
    // An object is among its parent's children once: the search stops there.
    if (const auto place = std::ranges::find(former.mChildren, this); place != former.mChildren.end())
        former.mChildren.erase(place);
    parent.mChildren.push_back(this);
    MarkMoved();
    if (keepWorld) {
        SetPosition(position);
        SetRotation(rotation);
        // Corrects the local scale by the ratio of the old world scale to the new one. With a
        // local scale of 2, moving from a parent of scale 3 to one of scale 2 changes the world
        // scale from 6 to 4, so the local scale becomes 2 * 6 / 4 = 3.
        SetLocalScale(mScale * scale / WorldScale());
    }

    // Callbacks start only now, when both lists of children and the pose are settled.
    for (Object* object : Subtree())
        object->Notify(&Component::OnParentChanged);
    RefreshActivity();
    former.Notify(&Component::OnChildrenChanged);
    parent.Notify(&Component::OnChildrenChanged);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsWithin(ancestor));
}

int Object::SiblingIndex() const {
    return int(std::ranges::find(mParent->mChildren, this) - mParent->mChildren.begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = mParent->mChildren;
    // `IsAlive` comes first, because a destroyed object is no longer in the list, which may even
    // be empty. The index is clamped: among four siblings, 9 becomes 3 and -2 becomes 0.
    if (!IsAlive() || siblings[index = Clamp(index, 0, int(siblings.size()) - 1)] == this)
        return;
    // The index counts in the list without this object: in A, B, C, moving A to 1 gives B, A, C.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    mParent->Notify(&Component::OnChildrenChanged);
}

void Object::MoveToLast() {
    // The count is one past the last index, and is clamped to it.
    SetSiblingIndex(mParent->ChildCount());
}

Object* Object::FindChild(std::string_view name) const {
    const auto found = std::ranges::find(mChildren, name, &Object::mName);
    return found == mChildren.end() ? nullptr : *found;
}

Object* Object::Find(std::string_view path) const {
    return ObjectPath::Follow(path, *this, Top()).object;
}

std::string Object::Path() const {
    // The top adds an empty string instead of its name, so a path begins with a slash.
    return mParent ? mParent->Path() + "/" + mName : "";
}

std::vector<Object*> Object::Subtree(Search search) const {
    std::vector<Object*> found;
    // A stack replaces recursion. Children are pushed in reverse, so the first is popped first and
    // each parent precedes its children: A with children B and C, and D under B, gives A, B, D, C.
    // The starting object is included even if it is inactive.
    for (std::vector<Object*> pending{const_cast<Object*>(this)}; !pending.empty();) {
        found.push_back(pending.back());
        pending.pop_back();
        std::copy_if(found.back()->mChildren.rbegin(), found.back()->mChildren.rend(), std::back_inserter(pending),
                     [&](const Object* child) { return child->IsActive() || search == Search::IncludeInactive; });
    }
    return found;
}

Component& Object::Add(const TypeInfo& type, const std::function<void(Component&)>& prepare) {
    if (!IsAlive())
        throw std::logic_error("A component cannot be added to a destroyed object");
    // Requirements are added first, along with their own by recursion, unless a component that is
    // already there meets them.
    for (const TypeInfo* required : type.Requirements())
        if (!Get(*required))
            Add(*required);
    // For a unique type that is already present, the existing component is returned, and `prepare`
    // still runs on it.
    Component* component = type.IsUnique() ? Get(type) : nullptr;
    if (!component)
        component = &AttachComponent(type, mComponents.size());
    if (prepare) {
        // A component that has already woken is not held back. The former value is restored
        // afterwards, so a nested call on the same component does not end the hold of the outer
        // one.
        const bool wasHeldBack = std::exchange(component->mIsHeldBack, !component->HasWoken());
        prepare(*component);
        component->mIsHeldBack = wasHeldBack;
    }
    component->EnableOrDisable();
    return *component;
}

// Only matching components count towards `skipped`: with 1, the second match is returned.
Component* Object::Get(const TypeInfo& type, int skipped) const {
    for (Component* component : mComponents)
        if (component->GetType().IsA(type) && skipped-- == 0)
            return component;
    return nullptr;
}

bool Object::Send(std::string_view operation, const std::optional<std::string>& text) {
    const Codec* const textCodec[] = {&CodecOf<std::string>()};
    const void* const argument = text ? &*text : nullptr;
    bool received = false;
    // Goes over a copy of the list, since an operation may add or remove components.
    for (Component* component : std::vector(mComponents)) {
        if (component->GetType().FindOperations(operation).empty())
            continue;
        // A component to which the call cannot be bound is passed over, and the reason is dropped.
        Reader ignored;
        if (const auto call = Call::Bind(*component, operation, nullptr, {textCodec, text ? 1u : 0u}, ignored)) {
            component->Guarded([&] { call->Invoke(&argument); });
            received = true;
        }
    }
    return received;
}

void* Object::First(Reach reach, Search search, Caster cast) const {
    void* found = nullptr;
    Visit(reach, search, cast, [&](void* component) { return (found = component) != nullptr; });
    return found;
}

// Ends as soon as `take` accepts a match, and returns whether one did. The object's own components
// come before those of its children or parents. The lists are walked directly, so `take` must not
// add or remove components or children.
bool Object::Visit(Reach reach, Search search, Caster cast, const std::function<bool(void*)>& take) const {
    for (Component* component : mComponents)
        if (void* match = cast(component); match && take(match))
            return true;
    if (reach == Reach::Below)
        for (const Object* child : mChildren)
            if ((child->IsActive() || search == Search::IncludeInactive) && child->Visit(reach, search, cast, take))
                return true;
    // On the way up, `search` has no effect: inactive ancestors are visited too.
    return reach == Reach::Above && mParent && mParent->Visit(reach, search, cast, take);
}

// Only links the child in; refreshing its activity and notifying the parent are left to the
// caller.
Object& Object::AttachChild(std::string name) {
    Object& child = *mChildren.emplace_back(new Object(std::move(name)));
    child.mParent = this;
    return child;
}

Component& Object::AttachComponent(const TypeInfo& type, std::size_t position) {
    if (!type.IsA(TypeOf<Component>()))
        throw std::logic_error(type.Name() + " is not a component");
    auto* component = static_cast<Component*>(type.Create().release());
    component->mObject = this;
    mComponents.insert(mComponents.begin() + std::ptrdiff_t(position), component);
    return *component;
}

// A missing requirement is inserted before the component that needs it, and `i` stays, so that the
// newcomer's own requirements are checked next. If A needs B and B needs C, the list goes from A
// to B, A and then to C, B, A.
void Object::AttachRequirements() {
    for (std::size_t i = 0; i < mComponents.size();) {
        const std::vector<const TypeInfo*> required = mComponents[i]->GetType().Requirements();
        const auto missing = std::ranges::find_if(required, [&](const TypeInfo* type) { return !Get(*type); });
        if (missing == required.end() || !(*missing)->CanCreate())
            ++i;
        else
            AttachComponent(**missing, i);
    }
}

void Object::Describe(Type<Object>& type) {
    // Rounded, or the noise of the conversion from a quaternion would end up in saved scenes.
    const auto tidyAngles = [](const Object& object) {
        Vector3 angles = object.LocalEulerAngles();
        // Angles become signed before rounding: 359.99996 turns into -0.00004, which rounds to
        // negative zero, and adding 0 makes that a plain 0.
        for (int axis = 0; axis < 3; ++axis)
            angles[axis] = std::round(DeltaAngle(0, angles[axis]) * 1000) / 1000 + 0.f;
        return angles;
    };
    type.Setting("name", &Object::mName)
        .Setting("active", &Object::IsActive, &Object::SetActive)
        .Setting("tag", &Object::mTag)
        .Setting("layer", &Object::mLayer)
        .Setting("position", &Object::LocalPosition, &Object::SetLocalPosition)
        .Setting("rotation", tidyAngles, &Object::SetLocalEulerAngles)
        .Setting("scale", &Object::LocalScale, &Object::SetLocalScale)
        .Property("activeInHierarchy", &Object::IsActiveInHierarchy)
        .Property("worldPosition", &Object::Position, &Object::SetPosition)
        .Property("worldRotation", &Object::EulerAngles, &Object::SetEulerAngles)
        .Property("childCount", &Object::ChildCount)
        .Operation("SetActive", &Object::SetActive)
        .Operation("Destroy", [](Object& object) { object.Destroy(); });
}

} // namespace Engine
