#pragma once

#include "engine/reflect/Codec.h"

#include <array>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {

/// A method or function of a described class, callable without knowing its type.
struct Method {
    void (*thunk)(const Method& self, void* instance, const void* const* arguments, void* result) = nullptr;
    std::array<std::uintptr_t, 2> pointer{};

    explicit operator bool() const { return thunk != nullptr; }

    void operator()(void* instance, const void* const* arguments, void* result = nullptr) const {
        thunk(*this, instance, arguments, result);
    }
};

/// A named value of a class: a field, a pair of accessors, or a field with a setter for changes at run time.
struct Member {
    const TypeInfo* owner = nullptr;
    std::string name;
    std::string formerName;
    const Codec* codec = nullptr;
    bool isStored = false;
    std::ptrdiff_t fieldOffset = -1;
    Method getter;
    Method setter;

    bool HasField() const { return fieldOffset >= 0; }
    bool IsWritable() const { return HasField() || setter; }

    // `instance` is one of the class `owner`.
    /// Points to the field, or to a copy of the value.
    std::shared_ptr<void> Get(const void* instance) const;
    /// Through the setter if there is one.
    void Set(void* instance, const void* value) const;
};

struct Operation {
    const TypeInfo* owner = nullptr;
    std::string name;
    std::vector<const Codec*> parameters;
    Method method;
};

/// What a class's `Describe` said of it. Instances are passed as the address of their most derived object.
class TypeInfo {
public:
    /// Knows the entities that were registered, and their bases.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);
    /// Reports an unknown name to the reader.
    static const TypeInfo* Find(std::string_view name, Reader& reader);
    /// Every entity's type that was registered, in the order of their names.
    static std::vector<const TypeInfo*> All();

    const std::string& Name() const { return mName; }
    bool IsA(const TypeInfo& other) const;
    /// Whether the entity is, in C++, of this class or of one derived from it; `IsA` says what `Describe` declared.
    bool Describes(const Entity& entity) const { return mIsInstance && mIsInstance(entity); }
    bool IsUnique() const { return mIsUnique || (mBase && mBase->IsUnique()); }
    /// The components that must be on an object before one of this type.
    std::vector<const TypeInfo*> Requirements() const;

    bool CanCreate() const { return mCreate != nullptr; }
    std::unique_ptr<Entity> Create() const;

    // These include what is inherited.
    const Member* FindMember(std::string_view name) const;
    std::vector<const Operation*> FindOperations(std::string_view name) const;
    std::vector<std::string> MemberNames() const;
    std::vector<std::string> OperationNames() const;

    /// What the checks that `Describe` declared, those of the bases first, find wrong with how an instance is set up.
    std::vector<std::string> FindMisconfigurations(const void* instance) const;

    /// The part of an instance that is one of the base class `base`.
    void* Upcast(const void* instance, const TypeInfo& base) const;

    // Stored members only; see `Codec`. `Read` passes over the key "type" of an entity, which names its class.
    void Read(void* instance, const Json& json, Reader& reader) const;
    void ReadMember(void* instance, std::string_view name, const Json& json, Reader& reader) const;
    Json Write(const void* instance, const void* baseline, Writer& writer) const;
    void Copy(void* to, const void* from, const Relinker& relinker) const;

private:
    friend class TypeBuilder;

    std::string mName;
    const TypeInfo* mBase = nullptr;
    void* (*mToBase)(void*) = nullptr;
    Entity* (*mCreate)() = nullptr;
    /// The C++ class that `mCreate` makes.
    const std::type_info* mClass = nullptr;
    bool (*mIsInstance)(const Entity&) = nullptr;
    bool mIsEntity = false;
    bool mIsUnique = false;
    std::vector<TypeGetter> mRequirements;
    std::vector<Member> mMembers;
    std::vector<Operation> mOperations;
    std::vector<Method> mChecks;
};

/// The address that `TypeInfo` wants.
inline void* InstanceOf(const Entity& entity) {
    return const_cast<void*>(dynamic_cast<const void*>(&entity));
}

/// Every setting of an entity, in the form of `ToJson`.
Json Snapshot(const Entity& entity);
/// Overwrites the settings that a snapshot names, passing over what does not fit.
void Restore(Entity& entity, const Json& snapshot);
/// Overwrites every setting; `to` must be of the class of `from`, or of one derived from it.
void CopySettings(Entity& to, const Entity& from, const Relinker& relinker = {});

/// The part of `Type<T>` that does not depend on the class.
class TypeBuilder {
protected:
    TypeBuilder(TypeInfo& info, const std::type_info& type, Entity* (*create)(), bool (*isInstance)(const Entity&));

    void SetBase(const TypeInfo& base, void* (*toBase)(void*));
    bool HasBase() const { return mInfo.mBase != nullptr; }
    void SetName(std::string_view name) { mInfo.mName = name; }
    void SetUnique() { mInfo.mIsUnique = true; }
    void AddRequirement(TypeGetter type) { mInfo.mRequirements.push_back(type); }
    void AddMember(const char* name, const Codec& codec, bool isStored, std::ptrdiff_t fieldOffset, Method getter,
                   Method setter);
    void AddOperation(const char* name, std::initializer_list<const Codec*> parameters, Method method);
    void AddCheck(Method method) { mInfo.mChecks.push_back(method); }
    void SetFormerName(const char* name) { mInfo.mMembers.back().formerName = name; }
    /// Makes an entity's type findable.
    void Publish();

private:
    TypeInfo& mInfo;
    const std::type_info& mType;
};

} // namespace Engine
