/*
 * Reads, writes and copies records, references, containers and enumerations through untyped
 * pointers. A record hands the work to its TypeInfo, and a container resets itself and then runs
 * its item's codec on each slot, so nested values are handled by recursion. References go through
 * the reader and the writer, and weak ones also through the relinker when copied. An enumeration
 * looks its names up in a table that its constructor cuts out of a function signature.
 */
#include "engine/reflect/Codec.h"

#include "engine/reflect/TypeInfo.h"

#include <algorithm>
#include <ranges>

namespace Engine {

// Integer to Number is the only step between shapes, so a float parameter takes an int but not the
// reverse. Types of shape Other match only when they share the very codec object.
bool Codec::Accepts(const Codec& other) const {
    return this == &other || (mShape == other.mShape && mShape != Shape::Other) ||
           (mShape == Shape::Number && other.mShape == Shape::Integer);
}

void RecordCodec::Read(void* value, const Json& json, Reader& reader) const {
    mType().Read(value, json, reader);
}

Json RecordCodec::Write(const void* value, const void* baseline, Writer& writer) const {
    return mType().Write(value, baseline, writer);
}

void RecordCodec::Copy(void* to, const void* from, const Relinker& relinker) const {
    mType().Copy(to, from, relinker);
}

void ReferenceCodec::Read(void* value, const Json& json, Reader& reader) const {
    AnyShared owner;
    const Entity* target = json.IsNull() ? nullptr : reader.Resolve(json, mType(), owner);
    // A weak reference stores the target itself, a counted one the handle that Resolve filled in,
    // which is empty for entities whose Owner is empty.
    if (mStrength == Strength::Weak)
        *static_cast<AnyRef*>(value) = AnyRef(target);
    else
        *static_cast<AnyShared*>(value) = owner;
}

Json ReferenceCodec::Write(const void* value, const void*, Writer& writer) const {
    const Trackable* target = mStrength == Strength::Weak ? static_cast<const AnyRef*>(value)->Target()
                                                          : static_cast<const AnyShared*>(value)->Target();
    return target ? writer.Refer(static_cast<const Entity&>(*target), mType()) : Json();
}

void ReferenceCodec::Copy(void* to, const void* from, const Relinker& relinker) const {
    if (mStrength == Strength::Weak)
        *static_cast<AnyRef*>(to) = relinker(*static_cast<const AnyRef*>(from));
    else
        *static_cast<AnyShared*>(to) = *static_cast<const AnyShared*>(from);
}

void ContainerCodec::Read(void* value, const Json& json, Reader& reader) const {
    if (!mAccess.isList) {
        mAccess.reset(value, json.IsNull() ? 0 : 1);
        if (!json.IsNull())
            mAccess.item().Read(mAccess.at(value, 0), json, reader);
        return;
    }
    if (!json.IsArray())
        return reader.FailExpecting("a list", json);
    mAccess.reset(value, json.Size());
    // The reset of a `std::array` ignores the requested size, so a wrong length shows only now:
    // two values for three slots fail here, with the slots already back at their defaults.
    if (mAccess.size(value) != json.Size())
        return reader.FailExpecting("a list of " + std::to_string(mAccess.size(value)), json);
    for (std::size_t i = 0; i < json.Size(); ++i) {
        const Reader::Step step(reader, i);
        mAccess.item().Read(mAccess.at(value, i), json[i], reader);
    }
}

Json ContainerCodec::Write(const void* value, const void* baseline, Writer& writer) const {
    // Read starts from fresh items, so an item may leave out only what equals a fresh one. The
    // container's own baseline merely tells that leaving out is wanted.
    const std::shared_ptr<void> fresh = baseline ? mAccess.item().New() : nullptr;
    Json items = Json::Array();
    for (std::size_t i = 0; i < mAccess.size(value); ++i)
        items.Append(mAccess.item().Write(mAccess.at(const_cast<void*>(value), i), fresh.get(), writer));
    return mAccess.isList ? items : items[0];
}

void ContainerCodec::Copy(void* to, const void* from, const Relinker& relinker) const {
    // The fresh items give a copied `shared_ptr` an object of its own. `to` and `from` must
    // differ, or the items would be gone before they are copied.
    mAccess.reset(to, mAccess.size(from));
    for (std::size_t i = 0; i < mAccess.size(from); ++i)
        mAccess.item().Copy(mAccess.at(to, i), mAccess.at(const_cast<void*>(from), i), relinker);
}

// The signature ends in a list such as "{(Mode)-1, Mode::Fly, Mode::Walk, (Mode)2}]", where only named values end in
// an identifier. It is taken apart from its end, since the enumeration's own name may hold anything.
EnumCodec::EnumCodec(Create create, Access access, std::string_view signature)
    : Codec(create), mAccess(access), mNames(kNamedCount) {
    SetVerbatim();
    signature.remove_suffix(std::string_view("}]").size());
    for (std::string& name : std::views::reverse(mNames)) {
        // "Mode::Walk" yields "Walk"; "(Mode)2" yields "2", whose leading digit leaves the entry
        // empty.
        const std::string_view last = signature.substr(signature.find_last_of(":) <{") + 1);
        if (last.find_first_of("-0123456789'") != 0)
            name = last;
        // Drops this value and the comma before it. Going backwards, '>' opens a level and '<'
        // closes it, so the comma in "Grid<int, 2>::Left" does not end the value.
        for (int depth = 0; !signature.empty();) {
            const char letter = signature.back();
            signature.remove_suffix(1);
            depth += (letter == '>') - (letter == '<');
            if (letter == ',' && depth == 0)
                break;
        }
    }
}

void EnumCodec::Read(void* value, const Json& json, Reader& reader) const {
    if (json.IsInteger())
        mAccess.set(value, json.AsInt64());
    else if (!json.IsText())
        reader.FailExpecting("a name or a whole number", json);
    else if (const auto number = NumberOf(json.AsText()))
        mAccess.set(value, *number);
    else
        reader.Fail(DescribeUnknown("value", json.AsText(), mNames));
}

Json EnumCodec::Write(const void* value, const void*, Writer& writer) const {
    const std::int64_t number = mAccess.get(value);
    return writer.IsAuthored() && !NameOf(number).empty() ? Json(NameOf(number)) : Json(number);
}

void EnumCodec::Copy(void* to, const void* from, const Relinker&) const {
    mAccess.set(to, mAccess.get(from));
}

std::string_view EnumCodec::NameOf(std::int64_t number) const {
    // The table covers -1 to 128, so the name of 2 is at index 3.
    return number >= kLowestNamed && number < kLowestNamed + kNamedCount ? mNames[number - kLowestNamed]
                                                                         : std::string_view();
}

std::optional<std::int64_t> EnumCodec::NumberOf(std::string_view name) const {
    // Numbers without a name have empty entries, which an empty name would match.
    if (name.empty())
        return std::nullopt;
    auto found = std::ranges::find(mNames, name);
    if (found == mNames.end()) // Authors may write "topLeft" for TopLeft.
        found = std::ranges::find(mNames, char(name[0] ^ 0x20) + std::string(name.substr(1)));
    return found == mNames.end() ? std::nullopt : std::optional(found - mNames.begin() + kLowestNamed);
}

} // namespace Engine
