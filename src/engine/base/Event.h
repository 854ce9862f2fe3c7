#pragma once

#include "engine/base/Ref.h"

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

namespace Detail {

/// The part of `Event` that does not depend on its arguments.
class HandlerList {
public:
    HandlerList() = default;
    /// A copy shares the handlers until either list changes; it is made for a raise, so it makes an index of its own
    /// only if it is searched.
    HandlerList(const HandlerList& other) : mHandlers(other.mHandlers), mRemovedCount(other.mRemovedCount) {}
    HandlerList& operator=(const HandlerList& other) {
        if (this != &other) {
            mHandlers = other.mHandlers;
            mRemovedCount = other.mRemovedCount;
            mPlaces.reset();
        }
        return *this;
    }
    HandlerList(HandlerList&&) noexcept = default;
    HandlerList& operator=(HandlerList&&) noexcept = default;
    ~HandlerList() = default;

    /// Removes every handler of `owner`, methods and closures alike.
    void RemoveAll(const Trackable* owner);
    void Clear() {
        mHandlers.reset();
        mRemovedCount = 0;
        mPlaces.reset();
    }
    /// How many handlers a raise would call.
    std::size_t Count() const;

protected:
    /// The bytes of a pointer to a method, by which a handler is found again; zero for a closure.
    using MethodKey = std::array<std::uintptr_t, 2>;
    using Call = std::function<void(const void* const* arguments)>;

    void Append(const Trackable* owner, MethodKey method, Call call);
    void RemoveLatest(const Trackable* owner, MethodKey method);
    void CallAll(const void* const* arguments) const;

private:
    struct Handler {
        AnyRef owner;
        MethodKey method;
        Call call;
    };

    /// Lists at least this long are searched through `mPlaces`.
    static constexpr std::size_t kIndexedFrom = 32;

    std::vector<Handler>& Writable();
    /// Drops the handlers that were removed or whose owner is gone.
    void Clean();
    void BuildIndex();

    /// Shared with the raises under way, and copied when changed under one of them.
    std::shared_ptr<std::vector<Handler>> mHandlers;
    /// Of the handlers in the list, how many were removed since it was last cleaned.
    std::size_t mRemovedCount = 0;
    /// In a long list, where the handlers of each owner are, by the owner's id and in order: thousands of markers that
    /// follow one zoom may leave it one after the other. Made when such a list is first searched, kept up by additions,
    /// and dropped whenever the handlers move.
    std::unique_ptr<std::unordered_map<std::uint64_t, std::vector<std::size_t>>> mPlaces;
};

} // namespace Detail

/// A list of handlers, called in the order in which they were added.
///
/// A handler belongs to an owner and is never called once that is destroyed. The same one may be added twice, and
/// `Remove` takes the latest. A raise walks the list as it was at its start and allocates nothing; raises nest; an
/// exception ends the raise and reaches whoever raised. A handler may ignore the arguments by taking none.
template <class... Args>
class Event : public Detail::HandlerList {
public:
    /// `handler` is a method of `owner`, or a closure.
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            Append(owner, std::bit_cast<MethodKey>(handler), [owner, handler](const void* const* arguments) {
                if constexpr (std::is_invocable_v<Handler, Owner*, Args...>)
                    Unpack(arguments, std::index_sequence_for<Args...>(), handler, owner);
                else
                    (owner->*handler)();
            });
        } else {
            Append(owner, {}, [handler = std::move(handler)](const void* const* arguments) {
                if constexpr (std::is_invocable_v<Handler, Args...>)
                    Unpack(arguments, std::index_sequence_for<Args...>(), handler);
                else
                    handler();
            });
        }
    }

    template <class Method>
    void Remove(const Trackable* owner, Method method) {
        RemoveLatest(owner, std::bit_cast<MethodKey>(method));
    }

    void Raise(Args... args) const {
        const void* const arguments[] = {std::addressof(args)..., nullptr};
        CallAll(arguments);
    }

private:
    template <std::size_t... Index, class... Callee>
    static void Unpack([[maybe_unused]] const void* const* arguments, std::index_sequence<Index...>,
                       const Callee&... callee) {
        std::invoke(callee..., *static_cast<std::remove_reference_t<Args>*>(const_cast<void*>(arguments[Index]))...);
    }
};

} // namespace Engine
