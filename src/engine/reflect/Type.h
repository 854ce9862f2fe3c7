#pragma once

#include "engine/reflect/Codecs.h"
#include "engine/reflect/TypeInfo.h"

#include <bit>
#include <cstring>
#include <functional>

namespace Engine {

namespace Detail {

/// The type in which an argument or a result is kept: views become values, and entities handles.
template <class T>
struct Kept {
    using Type = T;
};

template <>
struct Kept<std::string_view> : Kept<std::string> {};

template <>
struct Kept<const char*> : Kept<std::string> {};

template <std::derived_from<Entity> T>
struct Kept<T> {
    using Type = std::conditional_t<requires(T& asset) { asset.shared_from_this(); }, Shared<T>, Ref<T>>;
};

template <std::derived_from<Entity> T>
struct Kept<T*> : Kept<std::remove_const_t<T>> {};

template <class T>
using KeptAs = typename Kept<std::remove_cvref_t<T>>::Type;

template <class Parameter>
decltype(auto) Pass(const void* argument) {
    const auto& kept = *static_cast<const KeptAs<Parameter>*>(argument);
    if constexpr (std::is_pointer_v<Parameter>)
        return kept.Get();
    else if constexpr (std::derived_from<std::remove_cvref_t<Parameter>, Entity>)
        return *kept;
    else
        return kept;
}

template <class Result, class... Parameters>
struct CallShape {
    using Value = KeptAs<Result>;

    template <class Each>
    static void WithCodecs(Each each) {
        each({&CodecOf<KeptAs<Parameters>>()...});
    }

    template <class T, class Function>
    static void Thunk(const Method& method, void* instance, const void* const* arguments, void* result) {
        Call(Load<Function>(method), *static_cast<T*>(instance), arguments, result,
             std::index_sequence_for<Parameters...>());
    }

private:
    template <class Function>
    static Function Load(const Method& method) {
        Function function;
        std::memcpy(&function, &method.pointer, sizeof function);
        return function;
    }

    template <class Function, class T, std::size_t... Index>
    static void Call(Function function, T& instance, [[maybe_unused]] const void* const* arguments,
                     [[maybe_unused]] void* result, std::index_sequence<Index...>) {
        const auto call = [&]() -> Result {
            if constexpr (std::is_invocable_v<Function, T&, Parameters...>)
                return std::invoke(function, instance, Pass<Parameters>(arguments[Index])...);
            else
                return function(Pass<Parameters>(arguments[Index])...);
        };
        if constexpr (requires { instance.Start(call()), Result::kStartsOnItsHost; })
            instance.Start(call());
        else if constexpr (requires { *static_cast<Value*>(result) = Value(call()); })
            result ? void(*static_cast<Value*>(result) = Value(call())) : void(call());
        else
            static_cast<void>(call());
    }
};

// A method, a function that takes the instance first, or a static function.
template <class T, class Result, class Class, class... Parameters>
CallShape<Result, Parameters...> ShapeOf(Result (Class::*)(Parameters...));

template <class T, class Result, class Class, class... Parameters>
CallShape<Result, Parameters...> ShapeOf(Result (Class::*)(Parameters...) const);

template <class T, class Result, class First, class... Parameters>
    requires std::same_as<const First, const T>
CallShape<Result, Parameters...> ShapeOf(Result (*)(First&, Parameters...));

template <class T, class Result, class... Parameters>
CallShape<Result, Parameters...> ShapeOf(Result (*)(Parameters...));

template <class Function>
auto AsPointer(Function function) {
    if constexpr (std::is_class_v<Function>)
        return +function;
    else
        return function;
}

template <class Described>
Described* DescribedBy(void (*)(Type<Described>&));

} // namespace Detail

/// Picks one of several methods of the same name: `Overload<int>(&Selector::Choose)`.
template <class... Parameters, class Result, class Class>
constexpr auto Overload(Result (Class::*method)(Parameters...)) {
    return method;
}

/// What a class's `Describe` fills in: one line per member drives loading, saving, copying, wiring and scripts.
///
/// Wherever a method is asked for, a lambda without captures that takes the instance first will do too.
template <class T>
class Type : private TypeBuilder {
public:
    /// A field that content sets. Loading writes it directly, before any callback.
    template <class Field, class Class>
    Type& Setting(const char* name, Field Class::*field) {
        AddMember(name, CodecOf<Field>(), true, OffsetOf<Field>(field), {}, {});
        return *this;
    }

    /// Either a field with the setter that wired calls and scripts go through, or a getter with the setter that
    /// loading goes through too.
    template <class Access, class Setter>
    Type& Setting(const char* name, Access access, Setter setter) {
        return Add(name, true, access, setter);
    }

    /// A value that scripts and wired calls can reach but that is not stored: a field, or a getter alone.
    template <class Access>
    Type& Property(const char* name, Access access) {
        return Add(name, false, access, nullptr);
    }

    template <class Access, class Setter>
    Type& Property(const char* name, Access access, Setter setter) {
        return Add(name, false, access, setter);
    }

    /// Another name under which content may hold the member added last.
    Type& Formerly(const char* name) {
        SetFormerName(name);
        return *this;
    }

    /// A method that wired calls, messages and scripts can call. Overloads share a name; a routine is started.
    template <class Function>
    Type& Operation(const char* name, Function function) {
        ShapeFor<Function>::WithCodecs(
            [&](std::initializer_list<const Codec*> parameters) { AddOperation(name, parameters, Erase(function)); });
        return *this;
    }

    /// A check of how content set an instance up, which `morvana-tool check` runs without starting the scene: a const
    /// method, or a function of the instance, that says what is wrong, or gives an empty text.
    template <class Function>
    Type& Check(Function function) {
        static_assert(std::same_as<typename ShapeFor<Function>::Value, std::string>, "A check gives a text");
        AddCheck(Erase(function));
        return *this;
    }

    /// Needed whenever the direct base is neither `Component` nor `Asset` and the class has its own `Describe`.
    template <class Base>
    Type& Inherits() {
        SetBase(TypeOf<Base>(), [](void* derived) -> void* { return static_cast<Base*>(static_cast<T*>(derived)); });
        return *this;
    }

    /// A component that is added along with this one unless the object has it.
    template <class Other>
    Type& Requires() {
        AddRequirement(&TypeOf<Other>);
        return *this;
    }

    /// An object has at most one: naming it again changes the one that is there.
    Type& Unique() {
        SetUnique();
        return *this;
    }

    /// Its name in content, if not that of the class.
    Type& Named(std::string_view name) {
        SetName(name);
        return *this;
    }

private:
    friend const TypeInfo& TypeOf<T>();

    template <class Function>
    using ShapeFor = decltype(Detail::ShapeOf<T>(Detail::AsPointer(std::declval<Function>())));

    explicit Type(TypeInfo& info) : TypeBuilder(info, typeid(T), Creator(), InstanceTest()) {
        using Described = std::remove_pointer_t<decltype(Detail::DescribedBy(&T::Describe))>;
        if constexpr (std::same_as<Described, T>)
            T::Describe(*this);
        else
            Inherits<Described>();
        if constexpr (requires { typename T::Family; })
            if constexpr (!std::same_as<typename T::Family, T>)
                if (!HasBase())
                    Inherits<typename T::Family>();
        Publish();
    }

    static constexpr Entity* (*Creator())() {
        if constexpr (std::derived_from<T, Entity> && std::is_default_constructible_v<T>)
            return []() -> Entity* { return new T(); };
        else
            return nullptr;
    }

    static constexpr bool (*InstanceTest())(const Entity&) {
        if constexpr (std::derived_from<T, Entity>)
            return [](const Entity& entity) { return dynamic_cast<const T*>(&entity) != nullptr; };
        else
            return nullptr;
    }

    /// The ABI of g++ and clang represents a pointer to a field as its offset.
    template <class Field>
    static std::ptrdiff_t OffsetOf(Field T::*field) {
        return std::bit_cast<std::ptrdiff_t>(field);
    }

    template <class Function>
    static Method Erase(Function function) {
        Method method;
        if constexpr (!std::is_null_pointer_v<Function>) {
            const auto pointer = Detail::AsPointer(function);
            method.thunk = &ShapeFor<Function>::template Thunk<T, std::remove_const_t<decltype(pointer)>>;
            std::memcpy(&method.pointer, &pointer, sizeof pointer);
        }
        return method;
    }

    template <class Access, class Setter>
    Type& Add(const char* name, bool isStored, Access access, Setter setter) {
        if constexpr (std::is_member_object_pointer_v<Access>) {
            using Field = std::remove_reference_t<decltype(std::declval<T&>().*access)>;
            static_assert(Takes<Setter, Field>(), "The setter must take the field's type");
            AddMember(name, CodecOf<Field>(), isStored, OffsetOf<Field>(access), {}, Erase(setter));
        } else {
            using Value = typename ShapeFor<Access>::Value;
            static_assert(Takes<Setter, Value>(), "The setter must take what the getter gives");
            AddMember(name, CodecOf<Value>(), isStored, -1, Erase(access), Erase(setter));
        }
        return *this;
    }

    template <class Setter, class Value>
    static constexpr bool Takes() {
        if constexpr (std::is_null_pointer_v<Setter>)
            return true;
        else
            return []<class Result, class Parameter>(Detail::CallShape<Result, Parameter>) {
                return std::same_as<Detail::KeptAs<Parameter>, Value>;
            }(ShapeFor<Setter>());
    }
};

/// The description of a class, made at the first call.
template <class T>
const TypeInfo& TypeOf() {
    static TypeInfo info;
    static const Type<T> described(info);
    return info;
}

/// Lets content name these classes.
template <class... Types>
void RegisterTypes() {
    (TypeOf<Types>(), ...);
}

} // namespace Engine
