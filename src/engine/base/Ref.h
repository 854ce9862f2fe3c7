#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Engine {

class AnyRef;
class Trackable;

namespace Detail {

/// What the references to one target share; it outlives the target.
struct Anchor {
    union {
        Trackable* target = nullptr;
        /// While unused, the next free one.
        Anchor* nextFree;
    };
    std::uint64_t id = 0;
    std::uint32_t users = 0;
    /// The target's own: see `Trackable::Mark`. It takes what would be padding.
    bool mark = false;
};

static_assert(sizeof(Anchor) == 24);

/// What an empty reference reads its target's mark from, so that a loop over references reads without a branch.
inline constinit const Anchor kNoAnchor{};

[[noreturn]] void ThrowEmptyReference(const std::type_info& pointerType);

} // namespace Detail

/// The base of whatever a `Ref` can point to or an event handler can belong to. For the main thread only.
class Trackable {
public:
    Trackable();
    /// A copy is a new individual: references stay with the original.
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable();

    /// Rises with each creation and is never reused.
    std::uint64_t Id() const { return mAnchor->id; }
    bool IsAlive() const { return mAnchor->target != nullptr; }

protected:
    /// Empties every reference now, ahead of the destructor.
    void Expire() { mAnchor->target = nullptr; }

    /// A flag whose meaning is the class's own, kept in what its references share: a loop over thousands of
    /// references reads it there, side by side, without reaching the targets. False at first.
    bool Mark() const { return mAnchor->mark; }
    void SetMark(bool mark) { mAnchor->mark = mark; }
    /// The same through a reference to an instance of the class, whose target is there.
    static void SetMark(const AnyRef& reference, bool mark);

private:
    friend class AnyRef;

    Detail::Anchor* mAnchor;
};

/// The part of `Ref` that does not depend on the target's type.
class AnyRef {
public:
    AnyRef() = default;
    explicit AnyRef(const Trackable* target) : mAnchor(target ? target->mAnchor : nullptr) { Hold(); }
    AnyRef(const AnyRef& other) : mAnchor(other.mAnchor) { Hold(); }
    AnyRef(AnyRef&& other) noexcept : mAnchor(std::exchange(other.mAnchor, nullptr)) {}
    ~AnyRef();

    AnyRef& operator=(AnyRef other) noexcept {
        std::swap(mAnchor, other.mAnchor);
        return *this;
    }

    Trackable* Target() const { return mAnchor ? mAnchor->target : nullptr; }
    explicit operator bool() const { return Target() != nullptr; }

    /// Its target's `Mark`, without reaching the target. Meaningless once the target is gone.
    bool TargetMark() const { return (mAnchor ? mAnchor : &Detail::kNoAnchor)->mark; }

    /// The target's id, also once it is destroyed; 0 if there never was one.
    std::uint64_t Id() const { return mAnchor ? mAnchor->id : 0; }

    bool operator==(const AnyRef& other) const { return mAnchor == other.mAnchor; }
    bool operator==(const Trackable* other) const { return Target() == other; }
    std::strong_ordering operator<=>(const AnyRef& other) const { return Id() <=> other.Id(); }

private:
    friend class Trackable;

    void Hold() const {
        if (mAnchor)
            ++mAnchor->users;
    }

    Detail::Anchor* mAnchor = nullptr;
};

/// A weak handle. Once its target is destroyed it tests false and equals `nullptr`, yet keeps its place as a map key.
/// Using an empty one throws.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : AnyRef(target) {}
    Ref(T& target) : AnyRef(&target) {}

    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    Ref(const Ref<Derived>& other) : AnyRef(other) {}

    T* Get() const { return static_cast<T*>(Target()); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!Target())
            Detail::ThrowEmptyReference(typeid(T*));
        return Get();
    }
};

inline void Trackable::SetMark(const AnyRef& reference, bool mark) {
    reference.mAnchor->mark = mark;
}

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& reference) const noexcept { return reference.Id(); }
};
