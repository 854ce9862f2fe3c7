#pragma once

// Which types can be settings, and the codec of each:
//  - booleans, numbers, texts (also as `Symbol`), `Json`, and the maths, colour and curve types of the base library;
//  - enumerations, by name or by number, without any declaration;
//  - `Ref<T>` and `Shared<T>`;
//  - `std::vector`, `std::array`, `std::optional` and `std::shared_ptr` of any of these;
//  - records: types with a static `Describe`;
//  - types with a JSON form of their own: they have `ReadFrom(const Json&, Reader&)` and `WriteTo(Writer&) const`,
//    and `CopyFrom(const T&, const Relinker&)` if assignment will not do.

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/Gradient.h"
#include "engine/base/Maths.h"
#include "engine/base/Symbol.h"
#include "engine/reflect/Codec.h"

#include <array>
#include <utility>

namespace Engine {

template <class T>
const TypeInfo& TypeOf();

template <class T>
const Codec& CodecOf();

namespace Detail {

template <class T, class... Listed>
concept OneOf = (std::same_as<T, Listed> || ...);

template <class T>
concept Plain = OneOf<T, bool, std::uint8_t, std::int16_t, std::uint16_t, int, unsigned, std::int64_t, std::uint64_t,
                      float, double, std::string, std::optional<std::string>, Symbol, Json, Vector2, Vector3, Vector4,
                      Quaternion, Rect, Box, Color, Color32, Curve, Gradient, std::vector<bool>>;

template <class T>
const Codec& PlainCodecOf();

template <class T>
std::shared_ptr<void> Create() {
    // One block for the value and its count.
    return std::make_shared<T>();
}

template <class T>
concept SelfCoded = requires(T& value, const Json& json, Reader& reader) { value.ReadFrom(json, reader); };

template <class T>
class SelfCodec final : public Codec {
public:
    SelfCodec() : Codec(&Detail::Create<T>) {}

    void Read(void* value, const Json& json, Reader& reader) const override {
        static_cast<T*>(value)->ReadFrom(json, reader);
    }

    Json Write(const void* value, const void*, Writer& writer) const override {
        return static_cast<const T*>(value)->WriteTo(writer);
    }

    void Copy(void* to, const void* from, const Relinker& relinker) const override {
        if constexpr (requires(T& value) { value.CopyFrom(value, relinker); })
            static_cast<T*>(to)->CopyFrom(*static_cast<const T*>(from), relinker);
        else
            *static_cast<T*>(to) = *static_cast<const T*>(from);
    }
};

template <auto... Values>
const char* Signature() {
    return __PRETTY_FUNCTION__;
}

template <class Enum, int... Index>
const char* EnumSignature(std::integer_sequence<int, Index...>) {
    return Signature<Enum(std::underlying_type_t<Enum>(Index + EnumCodec::kLowestNamed))...>();
}

template <class Enum>
const EnumCodec& EnumCodecOf() {
    static const EnumCodec codec(&Create<Enum>,
                                 {[](const void* value) { return std::int64_t(*static_cast<const Enum*>(value)); },
                                  [](void* value, std::int64_t number) { *static_cast<Enum*>(value) = Enum(number); }},
                                 EnumSignature<Enum>(std::make_integer_sequence<int, EnumCodec::kNamedCount>()));
    return codec;
}

template <class List>
ContainerCodec MakeListCodec() {
    return {&Create<List>,
            {&CodecOf<typename List::value_type>,
             [](const void* list) { return static_cast<const List*>(list)->size(); },
             [](void* list, [[maybe_unused]] std::size_t size) {
                 if constexpr (requires { List().clear(); })
                     *static_cast<List*>(list) = List(size);
                 else
                     *static_cast<List*>(list) = List();
             },
             [](void* list, std::size_t index) -> void* { return static_cast<List*>(list)->data() + index; }, true}};
}

template <class Holder, class Item>
ContainerCodec MakeHolderCodec() {
    return {&Create<Holder>,
            {&CodecOf<Item>, [](const void* holder) { return std::size_t(bool(*static_cast<const Holder*>(holder))); },
             [](void* holder, std::size_t size) {
                 if constexpr (std::same_as<Holder, std::optional<Item>>)
                     *static_cast<Holder*>(holder) = size ? Holder(std::in_place) : Holder();
                 else
                     *static_cast<Holder*>(holder) = size ? std::make_shared<Item>() : Holder();
             },
             [](void* holder, std::size_t) -> void* { return &**static_cast<Holder*>(holder); }, false}};
}

template <class T>
ContainerCodec MakeCodec(std::vector<T>*) {
    return MakeListCodec<std::vector<T>>();
}

template <class T, std::size_t Size>
ContainerCodec MakeCodec(std::array<T, Size>*) {
    return MakeListCodec<std::array<T, Size>>();
}

template <class T>
ContainerCodec MakeCodec(std::optional<T>*) {
    return MakeHolderCodec<std::optional<T>, T>();
}

template <class T>
ContainerCodec MakeCodec(std::shared_ptr<T>*) {
    return MakeHolderCodec<std::shared_ptr<T>, T>();
}

template <class T>
ReferenceCodec MakeCodec(Ref<T>*) {
    return {&Create<AnyRef>, &TypeOf<T>, ReferenceCodec::Strength::Weak};
}

template <class T>
ReferenceCodec MakeCodec(Shared<T>*) {
    return {&Create<AnyShared>, &TypeOf<T>, ReferenceCodec::Strength::Counted};
}

template <class T>
auto MakeCodec(T*) {
    if constexpr (SelfCoded<T>)
        return SelfCodec<T>();
    else
        return RecordCodec(&Create<T>, &TypeOf<T>);
}

} // namespace Detail

template <class T>
const Codec& CodecOf() {
    if constexpr (Detail::Plain<T>) {
        return Detail::PlainCodecOf<T>();
    } else if constexpr (std::is_enum_v<T>) {
        return Detail::EnumCodecOf<T>();
    } else {
        static const auto codec = Detail::MakeCodec(static_cast<T*>(nullptr));
        return codec;
    }
}

template <class T>
void ReadValue(const Json& json, T& value, Reader& reader) {
    CodecOf<T>().Read(&value, json, reader);
}

template <class T>
Json WriteValue(const T& value, Writer& writer) {
    return CodecOf<T>().Write(&value, nullptr, writer);
}

/// A value in its plainest form: every member, enumerations as numbers, vectors and colours as objects. A reference
/// becomes an id that holds for this run.
template <class T>
Json ToJson(const T& value) {
    Writer writer;
    return WriteValue(value, writer);
}

/// Reads what can be read: missing members keep their values, unknown and unfit ones are passed over.
template <class T>
void FromJson(const Json& json, T& value) {
    Reader reader;
    ReadValue(json, value, reader);
}

/// Empty for a value without a name.
template <class Enum>
std::string_view EnumName(Enum value) {
    return Detail::EnumCodecOf<Enum>().NameOf(std::int64_t(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const auto number = Detail::EnumCodecOf<Enum>().NumberOf(name);
    return number ? std::optional(Enum(*number)) : std::nullopt;
}

} // namespace Engine
