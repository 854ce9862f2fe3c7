#pragma once

#include "engine/base/Shared.h"

#include <string>

namespace Engine {

class TypeInfo;

template <class T>
class Type;

/// The base of whatever content can refer to: objects, components and assets.
class Entity : public Trackable {
public:
    /// The description of its most derived class.
    const TypeInfo& GetType() const;

    /// Where it is, for messages.
    virtual std::string Address() const = 0;

    /// A handle that keeps it alive, for those that are counted; empty for objects and components.
    virtual AnyShared Owner() { return {}; }

    /// Called after fields were written by name (by a wired call, a script or a snapshot) and not through a setter.
    virtual void OnEdited() {}

private:
    friend class TypeInfo;

    mutable const TypeInfo* mType = nullptr;
};

} // namespace Engine
