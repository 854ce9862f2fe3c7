/*
 * Gets and sets members and runs operations of objects and assets by textual name. `Get`, `Set`
 * and `Call` each let `Select` strip the type off the name and pick the entity, then work on the
 * rest through its reflected type. Values pass through the same codecs as content does, and
 * failures gathered by a reader are thrown before anything is set or called.
 */
#include "engine/scene/files/ByName.h"

#include "engine/reflect/Call.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/files/SceneReader.h"
#include "engine/scene/files/SceneWriter.h"

namespace Engine::ByName {

namespace {

/// Takes what comes before the next dot off the front of `name`.
std::string_view TakeWord(std::string_view& name) {
    // Without a dot, `find` gives npos and the whole name is the word. The dot goes too, but no
    // more than there is: "Label.text" gives "Label" and leaves "text"; "text" gives "text" and
    // leaves nothing.
    const std::string_view word = name.substr(0, name.find('.'));
    name.remove_prefix(std::min(word.size() + 1, name.size()));
    return word;
}

/// Takes the type off the front of `name`.
Entity& Select(Entity& target, std::string_view& name) {
    const std::string_view typeName = TakeWord(name);
    Reader reader;
    Entity* selected = &target;
    // For an object, any type but "Object" means one of its components. Otherwise the target
    // itself is selected, provided that it is of the named type.
    if (const auto* object = dynamic_cast<Object*>(&target); object && typeName != "Object")
        selected = ObjectPath::FindComponent(*object, typeName, reader);
    else if (const TypeInfo* type = TypeInfo::Find(typeName, reader); type && !target.GetType().IsA(*type))
        reader.Fail(fmt::format("{} is a {}", target.Address(), target.GetType().Name()));
    reader.ThrowIfFailed();
    return *selected;
}

const Member& MemberOf(const Entity& entity, std::string_view name) {
    if (const Member* member = entity.GetType().FindMember(name))
        return *member;
    throw ContentError(DescribeUnknown("member of " + entity.GetType().Name(), name, entity.GetType().MemberNames()));
}

ObjectReader ReaderFor(const Entity& target) {
    // Relative paths in a value start at the object itself, or at the top of the scene for an
    // asset. An asset, or an object in no scene, borrows the active scene.
    const auto* object = dynamic_cast<const Object*>(&target);
    const Scene& scene = object && object->GetScene() ? *object->GetScene() : Scenes::Active();
    return {scene.Source(), "", &scene.Top(), object ? object : &scene.Top()};
}

} // namespace

// Objects in scenes win over assets of the same path. `owner` is filled only for an asset.
Entity* FindTarget(std::string_view path, AnyShared& owner) {
    if (Object* object = Scenes::FindObject(path))
        return object;
    std::vector<Content*> contents;
    for (const Scene* scene : Scenes::Loaded())
        contents.push_back(&scene->Source());
    contents.push_back(&Content::Application());
    // Only the part before "#" names the file to look for; the whole path then goes to `Load`.
    // When `Confined` gives nothing, no content is asked.
    const std::optional<std::string> file = Paths::Confined(path.substr(0, path.find('#')));
    for (Content* content : contents) {
        if (file && content->Files().Has(*file)) {
            owner = content->Load<Asset>(path);
            return static_cast<Asset*>(owner.Target());
        }
    }
    return nullptr;
}

Json Get(Entity& target, std::string_view name) {
    const Entity& entity = Select(target, name);
    const Member& member = MemberOf(entity, TakeWord(name));
    ObjectWriter writer;
    const void* instance = entity.GetType().Upcast(InstanceOf(entity), *member.owner);
    Json value = member.codec->Write(member.Get(instance).get(), nullptr, writer);
    // Each further word goes one level into the written value. For "Orbiter.distanceLimit.min",
    // `Select` took "Orbiter" and the member was "distanceLimit", so the loop runs once, with
    // "min".
    while (!name.empty()) {
        const std::string_view word = TakeWord(name);
        const std::size_t position = Json(word).AsUInt64();
        if (value.IsArray() ? position >= value.Size() : !value.Has(word))
            throw ContentError(fmt::format("there is no \"{}\" in {}", word, value.Dump()));
        // The part is made a value of its own first, so that `value` is not assigned from
        // something inside itself.
        value = Json(value.IsArray() ? value[position] : value[word]);
    }
    return value;
}

void Set(Entity& target, std::string_view name, const Json& value) {
    Entity& entity = Select(target, name);
    // The rest of the name is looked up as one member; unlike `Get`, this does not walk into a
    // record or list.
    const Member& member = MemberOf(entity, name);
    if (!member.IsWritable())
        throw ContentError(member.name + " can only be read");

    // Read over a copy, so that a record keeps the members that are not given and a bad value changes nothing.
    void* instance = entity.GetType().Upcast(InstanceOf(entity), *member.owner);
    const std::shared_ptr<void> changed = member.codec->New();
    member.codec->Copy(changed.get(), member.Get(instance).get(), {});
    ObjectReader reader = ReaderFor(target);
    member.codec->Read(changed.get(), value, reader);
    reader.ThrowIfFailed();
    member.Set(instance, changed.get());
    // A member with a setter gets no `OnEdited` from here; one written directly does, so that the
    // entity learns of the change.
    if (!member.setter)
        entity.OnEdited();
}

void Call(Entity& target, std::string_view name, const Json* value) {
    Entity& entity = Select(target, name);
    ObjectReader reader = ReaderFor(target);
    // No codecs are passed, since there is no event here whose arguments could stand in for a
    // missing value.
    const std::optional<Engine::Call> call = Engine::Call::Bind(entity, name, value, {}, reader);
    reader.ThrowIfFailed();
    call->Invoke();
}

} // namespace Engine::ByName
