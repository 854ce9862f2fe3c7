/*
 * Keeps what is known of each described class at run time and uses it to read, write, copy and
 * check instances through untyped pointers. `Type<T>` fills a `TypeInfo` through `TypeBuilder`,
 * and `Publish`, called last, enters it in a registry by name and by C++ class, where `Find`
 * looks. A class lists only its own members and links to one base, so lookups and bulk work follow
 * that chain. An instance pointer must be moved by `Upcast` to the part that owns a member before
 * its offset or accessors apply.
 */
#include "engine/reflect/TypeInfo.h"

#include "engine/base/TypeName.h"

#include <algorithm>
#include <map>
#include <typeindex>
#include <unordered_map>

namespace Engine {

namespace {

struct Registry {
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byClass;
};

// A static local is made at its first use, so types may register while other globals are still
// being initialised.
Registry& Types() {
    static Registry registry;
    return registry;
}

void* FieldOf(const Member& member, const void* instance) {
    return static_cast<char*>(const_cast<void*>(instance)) + member.fieldOffset;
}

} // namespace

const TypeInfo& Entity::GetType() const {
    // The lookup is by the exact dynamic class: an unregistered class throws even if its base is
    // registered.
    if (!mType && !(mType = TypeInfo::Find(typeid(*this))))
        throw std::logic_error(FullTypeName(typeid(*this)) + " was never registered");
    return *mType;
}

std::shared_ptr<void> Member::Get(const void* instance) const {
    // Shares ownership of nothing: the pointer is good only while the instance lives, and writing
    // through it changes the field.
    if (HasField())
        return {std::shared_ptr<void>(), FieldOf(*this, instance)};
    std::shared_ptr<void> value = codec->New();
    getter(const_cast<void*>(instance), nullptr, value.get());
    return value;
}

// Without a setter there must be a field. A value from `Get` may be the field itself, which is
// then left alone rather than copied onto itself.
void Member::Set(void* instance, const void* value) const {
    // A thunk takes an array of argument pointers; the address of `value` serves as an array of
    // one.
    if (setter)
        setter(instance, &value);
    else if (FieldOf(*this, instance) != value)
        codec->Copy(FieldOf(*this, instance), value, {});
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& type) {
    const auto found = Types().byClass.find(type);
    return found == Types().byClass.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::Find(std::string_view name, Reader& reader) {
    if (const TypeInfo* type = Find(name))
        return type;
    std::vector<std::string> known;
    for (const auto& entry : Types().byName)
        known.push_back(entry.first);
    reader.Fail(DescribeUnknown("type", name, known));
    return nullptr;
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> types;
    std::ranges::transform(Types().byName, std::back_inserter(types), [](const auto& entry) { return entry.second; });
    return types;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || (mBase && mBase->IsA(other));
}

std::vector<const TypeInfo*> TypeInfo::Requirements() const {
    std::vector<const TypeInfo*> types = mBase ? mBase->Requirements() : std::vector<const TypeInfo*>();
    // Getters are kept and called only here, so that two classes may require each other without
    // describing one re-entering the other's unfinished static.
    for (TypeGetter type : mRequirements)
        types.push_back(&type());
    return types;
}

std::unique_ptr<Entity> TypeInfo::Create() const {
    if (!mCreate)
        throw std::logic_error(mName + " cannot be created by name");
    std::unique_ptr<Entity> entity(mCreate());
    // Copies of a template make thousands, which need not look their type up.
    if (const Entity& made = *entity; typeid(made) == *mClass)
        entity->mType = this;
    return entity;
}

const Member* TypeInfo::FindMember(std::string_view name) const {
    // A member without a former name holds an empty one, which an empty `name` would match but for
    // the test.
    for (const Member& member : mMembers)
        if (member.name == name || (!name.empty() && member.formerName == name))
            return &member;
    return mBase ? mBase->FindMember(name) : nullptr;
}

std::vector<const Operation*> TypeInfo::FindOperations(std::string_view name) const {
    std::vector<const Operation*> found;
    for (const TypeInfo* type = this; type; type = type->mBase)
        for (const Operation& operation : type->mOperations)
            if (operation.name == name)
                found.push_back(&operation);
    return found;
}

std::vector<std::string> TypeInfo::MemberNames() const {
    std::vector<std::string> names = mBase ? mBase->MemberNames() : std::vector<std::string>();
    std::ranges::transform(mMembers, std::back_inserter(names), &Member::name);
    return names;
}

std::vector<std::string> TypeInfo::OperationNames() const {
    std::vector<std::string> names = mBase ? mBase->OperationNames() : std::vector<std::string>();
    std::ranges::transform(mOperations, std::back_inserter(names), &Operation::name);
    return names;
}

std::vector<std::string> TypeInfo::FindMisconfigurations(const void* instance) const {
    std::vector<std::string> found =
        mBase ? mBase->FindMisconfigurations(Upcast(instance, *mBase)) : std::vector<std::string>();
    for (const Method& check : mChecks) {
        std::string problem;
        check(const_cast<void*>(instance), nullptr, &problem);
        if (!problem.empty())
            found.push_back(std::move(problem));
    }
    return found;
}

// Goes one base at a time, as each step may shift the address. Null stays null, which lets `Write`
// pass on an absent baseline. `base` must be this type or one of its bases, or the chain runs out.
void* TypeInfo::Upcast(const void* instance, const TypeInfo& base) const {
    void* part = const_cast<void*>(instance);
    return this == &base || !part ? part : mBase->Upcast(mToBase(part), base);
}

void TypeInfo::Read(void* instance, const Json& json, Reader& reader) const {
    if (!json.IsObject())
        return reader.FailExpecting("an object", json);
    for (const auto& [name, value] : json.Members())
        if (!mIsEntity || name != "type")
            ReadMember(instance, name, value, reader);
}

void TypeInfo::ReadMember(void* instance, std::string_view name, const Json& json, Reader& reader) const {
    const Member* member = FindMember(name);
    if (!member)
        return reader.Fail(DescribeUnknown("member", name, MemberNames()));
    // Made after the lookup, so an unknown name is reported at the enclosing place and later
    // problems at the member.
    const Reader::Step step(reader, name);
    if (!member->isStored)
        return reader.Fail("is not a setting");

    instance = Upcast(instance, *member->owner);
    // For a field this is the field itself, read in place past its setter. For a property it is a
    // copy of the present value, which goes back through the setter even if the codec reported a
    // problem.
    const std::shared_ptr<void> value = member->Get(instance);
    member->codec->Read(value.get(), json, reader);
    if (!member->HasField())
        member->Set(instance, value.get());
}

Json TypeInfo::Write(const void* instance, const void* baseline, Writer& writer) const {
    Json json = mBase ? mBase->Write(Upcast(instance, *mBase), Upcast(baseline, *mBase), writer) : Json::Object();
    for (const Member& member : mMembers) {
        if (!member.isStored)
            continue;
        const std::shared_ptr<void> value = member.Get(instance);
        const std::shared_ptr<void> usual = baseline ? member.Get(baseline) : nullptr;
        Json written = member.codec->Write(value.get(), usual.get(), writer);
        // Comparing written forms asks no equality of the value types. A member at 5 whose usual
        // value is 5 is left out, and one at 7 is set; without a baseline, each stored member is
        // set.
        if (!usual || written != member.codec->Write(usual.get(), usual.get(), writer))
            json.Set(member.name, std::move(written));
    }
    return json;
}

void TypeInfo::Copy(void* to, const void* from, const Relinker& relinker) const {
    if (mBase)
        mBase->Copy(Upcast(to, *mBase), Upcast(from, *mBase), relinker);
    for (const Member& member : mMembers) {
        if (!member.isStored)
            continue;
        if (member.HasField()) {
            member.codec->Copy(FieldOf(member, to), FieldOf(member, from), relinker);
            continue;
        }
        // A property's value is read out; what holds no reference goes back in as it is.
        const std::shared_ptr<void> original = member.Get(from);
        if (member.codec->CopiesVerbatim()) {
            member.Set(to, original.get());
            continue;
        }
        const std::shared_ptr<void> value = member.codec->New();
        member.codec->Copy(value.get(), original.get(), relinker);
        member.Set(to, value.get());
    }
}

Json Snapshot(const Entity& entity) {
    Writer writer;
    return entity.GetType().Write(InstanceOf(entity), nullptr, writer);
}

void Restore(Entity& entity, const Json& snapshot) {
    Reader reader;
    // Problems end with the local reader. `OnEdited` comes after the settings are in, as fields
    // were written without their setters.
    entity.GetType().Read(InstanceOf(entity), snapshot, reader);
    entity.OnEdited();
}

void CopySettings(Entity& to, const Entity& from, const Relinker& relinker) {
    const TypeInfo& type = from.GetType();
    if (!to.GetType().IsA(type))
        throw std::logic_error("The settings of a " + type.Name() + " do not fit a " + to.GetType().Name());
    // The class of `from` decides what is copied: settings that a derived `to` adds stay as they
    // were.
    if (&to != &from)
        type.Copy(to.GetType().Upcast(InstanceOf(to), type), InstanceOf(from), relinker);
}

TypeBuilder::TypeBuilder(TypeInfo& info, const std::type_info& type, Entity* (*create)(),
                         bool (*isInstance)(const Entity&))
    : mInfo(info), mType(type) {
    info.mName = ShortTypeName(type);
    info.mIsEntity = isInstance != nullptr;
    info.mCreate = create;
    info.mClass = &type;
    info.mIsInstance = isInstance;
}

void TypeBuilder::SetBase(const TypeInfo& base, void* (*toBase)(void*)) {
    mInfo.mBase = &base;
    mInfo.mToBase = toBase;
}

void TypeBuilder::AddMember(const char* name, const Codec& codec, bool isStored, std::ptrdiff_t fieldOffset,
                            Method getter, Method setter) {
    // The member points back at the info, which must therefore stay where it is. The former name
    // starts empty, for `SetFormerName` to fill while this member is still the last.
    mInfo.mMembers.push_back({&mInfo, name, {}, &codec, isStored, fieldOffset, getter, setter});
}

void TypeBuilder::AddOperation(const char* name, std::initializer_list<const Codec*> parameters, Method method) {
    mInfo.mOperations.push_back({&mInfo, name, parameters, method});
}

// Runs after `Describe`, so that a name given by `Named` is the one entered. Classes that are no
// entities stay out and cannot be found.
void TypeBuilder::Publish() {
    if (!mInfo.mIsEntity)
        return;
    Types().byClass.emplace(mType, &mInfo);
    // The first of a name keeps it: a later one, such as a test's, can still be used from code.
    Types().byName.emplace(mInfo.mName, &mInfo);
}

} // namespace Engine
