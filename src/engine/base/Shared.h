#pragma once

#include "engine/base/Ref.h"

#include <memory>

namespace Engine {

/// The part of `Shared` that does not depend on the target's type.
class AnyShared {
public:
    AnyShared() = default;
    explicit AnyShared(std::shared_ptr<Trackable> target) : mTarget(std::move(target)) {}

    Trackable* Target() const { return mTarget.get(); }
    explicit operator bool() const { return mTarget != nullptr; }

    bool operator==(const AnyShared&) const = default;
    bool operator==(const Trackable* other) const { return Target() == other; }
    std::strong_ordering operator<=>(const AnyShared& other) const { return Id() <=> other.Id(); }
    std::uint64_t Id() const { return mTarget ? mTarget->Id() : 0; }

private:
    std::shared_ptr<Trackable> mTarget;
};

/// A counted handle to an asset, which goes with its last user. Using an empty one throws.
template <class T>
class Shared : public AnyShared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    Shared(T* target) : AnyShared(target ? target->shared_from_this() : nullptr) {}
    Shared(T& target) : Shared(&target) {}

    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    Shared(std::shared_ptr<Derived> target) : AnyShared(std::move(target)) {}

    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    Shared(const Shared<Derived>& other) : AnyShared(other) {}

    /// Empty when the target is of another class.
    template <class Derived>
    Shared<Derived> As() const {
        return dynamic_cast<Derived*>(Target());
    }

    T* Get() const { return static_cast<T*>(Target()); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!Target())
            Detail::ThrowEmptyReference(typeid(T*));
        return Get();
    }
};

} // namespace Engine

template <class T>
struct std::hash<Engine::Shared<T>> {
    std::size_t operator()(const Engine::Shared<T>& shared) const noexcept { return shared.Id(); }
};
