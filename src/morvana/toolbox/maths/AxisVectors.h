#pragma once

#include "engine/scene/Object.h"

namespace Morvana {

/// One signed axis of space, chosen by an author. A value that is no axis counts as +X.
struct AxisVector3 {
    enum class AxisEnum { AxisX, AxisY, AxisZ, InvertAxisX, InvertAxisY, InvertAxisZ };

    AxisEnum axis = AxisEnum::AxisX;

    Engine::Vector3 ToVector3() const;
    /// That axis of an object, in world space.
    Engine::Vector3 ToVector3(const Engine::Object& target) const { return target.TransformDirection(ToVector3()); }
    operator Engine::Vector3() const { return ToVector3(); }

    /// Nothing for a value that is no axis.
    std::optional<AxisVector3> Inverted() const;
    AxisVector3 PositiveAxis() const;
    AxisVector3 NegativeAxis() const;

    static void Describe(Engine::Type<AxisVector3>& type);
};

/// The same in the plane.
struct AxisVector2 {
    enum class AxisEnum { AxisX, AxisY, InvertAxisX, InvertAxisY };

    AxisEnum axis = AxisEnum::AxisX;

    Engine::Vector2 ToVector2() const;
    operator Engine::Vector2() const { return ToVector2(); }

    static void Describe(Engine::Type<AxisVector2>& type);
};

} // namespace Morvana
