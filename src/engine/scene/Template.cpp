/*
 * Holds the objects of a template, and the setting that says what to copy: a template's file, or
 * an object or component of the scene. `mTarget` names the original without owning it, while
 * `mTemplate` keeps alive the template that it lies in. Reading and pointing set both, and copying
 * follows `mTarget`.
 */
#include "engine/scene/Template.h"

#include <algorithm>

namespace Engine {

namespace {

Object& ObjectOf(Entity& entity) {
    auto* component = dynamic_cast<Component*>(&entity);
    return component ? component->GetObject() : static_cast<Object&>(entity);
}

bool NamesFile(const Json& reference) {
    const std::string ending = Paths::Ending(reference.AsText());
    return ending == ".json" || ending == ".glb" || ending == ".gltf";
}

} // namespace

Object& Template::Root() {
    Object& top = mObjects.Top();
    return top.ChildCount() > 0 ? top.Child(0) : Object::Create(Name(), &top);
}

void Template::Describe(Type<Template>& type) {
    type.Inherits<AssetCollection>();
}

// An original in a template stays the same for the copy; any other goes through the relinker.
void AnyPrototype::CopyFrom(const AnyPrototype& other, const Relinker& relinker) {
    static_cast<AnyRef&>(mTarget) = other.mTemplate ? AnyRef(other.mTarget) : relinker(other.mTarget);
    mTemplate = other.mTemplate;
}

void AnyPrototype::Point(Entity* target) {
    mTarget = target;
    mTemplate = target ? ObjectOf(*target).GetTemplate() : nullptr;
}

void AnyPrototype::Read(const Json& json, const TypeInfo& wanted, Reader& reader) {
    AnyShared owner;
    if (!NamesFile(json)) {
        mTarget = json.IsNull() ? nullptr : reader.Resolve(json, wanted, owner);
        // An object of the file being read must not keep that file's own template alive.
        mTemplate = nullptr;
        if (json.IsObject())
            Point(mTarget.Get());
        return;
    }
    mTarget = nullptr;
    mTemplate = static_cast<Template*>(reader.Resolve(json, TypeOf<Template>(), owner));
    if (!mTemplate)
        return;
    Object& root = mTemplate->Root();
    mTarget = &wanted == &TypeOf<Object>() ? static_cast<Entity*>(&root) : root.Get(wanted);
    if (!mTarget)
        reader.Fail(fmt::format("the root of {} has no {}", json.AsText(), wanted.Name()));
}

// An authored file names the template by its path; any other writing refers to the target itself.
Json AnyPrototype::Write(const TypeInfo& declared, Writer& writer) const {
    if (mTemplate && writer.IsAuthored())
        return mTemplate->Path();
    return mTarget ? writer.Refer(*mTarget, declared) : Json();
}

// The target must be set: it is dereferenced at once.
Entity& AnyPrototype::Copy(Object* parent, const std::function<void(Entity&)>& prepare) const {
    const Object& original = ObjectOf(*mTarget);
    // A component is found again in the copy by its place: the third of the original gives
    // `Components()[2]`. For the object itself the place is not used.
    const auto position = std::ranges::find(original.Components(), mTarget.Get()) - original.Components().begin();
    Entity* result = nullptr;
    original.Instantiate(parent, [&](Object& copy) {
        result = mTarget == &original ? static_cast<Entity*>(&copy) : copy.Components()[position];
        if (prepare)
            prepare(*result);
    });
    return *result;
}

} // namespace Engine
