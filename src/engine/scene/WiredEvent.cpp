/*
 * Reads, writes, copies and invokes the calls that content wires to an event. `ReadCall` turns one
 * JSON entry into a bound `Call`, `Read` replaces the list with what it could bind, and `Wire`
 * appends a single call from code. The list is never altered in place: each change builds a new
 * vector and swaps the pointer, so a raise under way keeps walking the list it began with.
 */
#include "engine/scene/WiredEvent.h"

namespace Engine {

namespace {

std::optional<Call> ReadCall(const Json& json, std::span<const Codec* const> passed, Reader& reader) {
    static const std::vector<std::string> kKeys{"target", "call", "value"};
    // An unknown member is reported, but reading goes on, so that one pass can report more than
    // the first mistake.
    for (const auto& member : json.Members())
        if (std::ranges::count(kKeys, member.first) == 0)
            reader.Fail(DescribeUnknown("member", member.first, kKeys));
    const std::string call = json["call"].AsText();
    // The first dot parts type from operation: "Object.active" gives the type "Object" and the
    // operation "active".
    const std::size_t dot = call.find('.');
    if (dot == std::string::npos) {
        reader.FailExpecting(R"({"target": PATH, "call": "Type.Operation"})", json);
        return std::nullopt;
    }
    const TypeInfo* type = TypeInfo::Find(call.substr(0, dot), reader);
    AnyShared owner;
    Entity* target = type ? reader.Resolve(json.Has("target") ? json["target"] : ".", *type, owner) : nullptr;
    return target ? Call::Bind(*target, call.substr(dot + 1), json.Find("value"), passed, reader) : std::nullopt;
}

} // namespace

void WiredCalls::CopyFrom(const WiredCalls& other, const Relinker& relinker) {
    std::vector<Call> calls;
    for (std::size_t i = 0; i < other.WiredCount(); ++i)
        calls.push_back((*other.mCalls)[i].Relinked(relinker));
    mCalls = calls.empty() ? nullptr : std::make_shared<std::vector<Call>>(std::move(calls));
}

Json WiredCalls::WriteTo(Writer& writer) const {
    Json json = Json::Array();
    // `WiredCount` is 0 when there is no list, which keeps the loop from following a null pointer.
    for (std::size_t i = 0; i < WiredCount(); ++i)
        if (Json call = (*mCalls)[i].WriteTo(writer); !call.IsNull())
            json.Append(std::move(call));
    return json;
}

void WiredCalls::Read(const Json& json, Codecs passed, Reader& reader) {
    if (!json.IsArray())
        return reader.FailExpecting("a list of calls", json);
    // An entry that fails is left out and the others are kept; the failure stays with `reader`. A
    // value that is no list returned above and left the former calls in place.
    std::vector<Call> calls;
    for (std::size_t i = 0; i < json.Size(); ++i) {
        const Reader::Step step(reader, i);
        if (std::optional<Call> call = ReadCall(json[i], passed, reader))
            calls.push_back(std::move(*call));
    }
    mCalls = std::make_shared<std::vector<Call>>(std::move(calls));
}

void WiredCalls::Wire(Entity& target, std::string_view name, const Json* fixed, Codecs passed) {
    Reader reader;
    const std::optional<Call> call = Call::Bind(target, name, fixed, passed, reader);
    // Must come before the list is touched and before `*call`, which is empty when binding failed.
    reader.ThrowIfFailed();
    std::vector<Call> calls = mCalls ? *mCalls : std::vector<Call>();
    calls.push_back(*call);
    mCalls = std::make_shared<std::vector<Call>>(std::move(calls));
}

void WiredCalls::InvokeAll(const void* const* arguments) const {
    // The local pointer keeps the vector alive if a call rewires or destroys the event. There must
    // be a list: `Raise` asks `WiredCount` first.
    for (const auto calls = mCalls; const Call& call : *calls)
        call.Invoke(arguments);
}

} // namespace Engine
