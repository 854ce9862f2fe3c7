#pragma once

#include "engine/base/Event.h"
#include "engine/reflect/Call.h"
#include "engine/reflect/Type.h"

namespace Engine {

/// The calls that content stores in a `WiredEvent`.
class WiredCalls {
public:
    std::size_t WiredCount() const { return mCalls ? mCalls->size() : 0; }
    void ClearWired() { mCalls.reset(); }

    void CopyFrom(const WiredCalls& other, const Relinker& relinker);
    Json WriteTo(Writer& writer) const;

protected:
    using Codecs = std::initializer_list<const Codec*>;

    void Read(const Json& json, Codecs passed, Reader& reader);
    void Wire(Entity& target, std::string_view name, const Json* fixed, Codecs passed);
    void InvokeAll(const void* const* arguments) const;

private:
    /// Replaced as a whole, so that a raise walks the list as it was at its start.
    std::shared_ptr<const std::vector<Call>> mCalls;
};

/// An event that content can wire to operations and settings, besides the handlers that code adds.
///
///     "onClick": [{ "target": "../Panel", "call": "Object.active", "value": true }]
///
/// Without "target" a call goes to the event's own object; without "value" it gets the event's arguments, or none.
/// The wired calls run first. `Clear` removes only the handlers, `ClearWired` only the calls.
template <class... Args>
class WiredEvent : public Event<Args...>, public WiredCalls {
public:
    void Raise(Args... args) const {
        // A call may destroy the event, so the handlers are taken before.
        const Event<Args...> handlers = *this;
        if (WiredCount() > 0)
            InvokeWired(Detail::KeptAs<Args>(args)...);
        handlers.Raise(args...);
    }

    /// Stores a call as content would. Throws when the target has no such operation.
    void Wire(Entity& target, std::string_view name, const std::optional<Json>& value = std::nullopt) {
        WiredCalls::Wire(target, name, value ? &*value : nullptr, {&CodecOf<Detail::KeptAs<Args>>()...});
    }

    void ReadFrom(const Json& json, Reader& reader) { Read(json, {&CodecOf<Detail::KeptAs<Args>>()...}, reader); }

private:
    void InvokeWired(const Detail::KeptAs<Args>&... kept) const {
        const void* const arguments[] = {&kept..., nullptr};
        InvokeAll(arguments);
    }
};

} // namespace Engine
