#pragma once

#include "engine/reflect/Type.h"

namespace Morvana {

/// A vector of three integers, whose arithmetic wraps around on overflow. Content writes it as a list.
struct IntVector3 {
    int x = 0;
    int y = 0;
    int z = 0;

    static const IntVector3 zero, one, forward, back, up, down, left, right;

    constexpr IntVector3() = default;
    constexpr IntVector3(int x, int y, int z = 0) : x(x), y(y), z(z) {}
    /// Cuts towards zero.
    explicit IntVector3(Engine::Vector3 vector);
    explicit operator Engine::Vector3() const { return {float(x), float(y), float(z)}; }

    /// A key that is no axis is logged; it reads as 0 and changes nothing.
    int operator[](int key) const;
    void Set(int key, int value);

    static IntVector3 Scale(IntVector3 a, IntVector3 b);
    static int DistanceSquared(IntVector3 a, IntVector3 b);
    static float Distance(IntVector3 a, IntVector3 b);
    static IntVector3 Min(IntVector3 lhs, IntVector3 rhs);
    static IntVector3 Max(IntVector3 lhs, IntVector3 rhs);
    static IntVector3 Clamp(IntVector3 value, IntVector3 min, IntVector3 max);

    IntVector3 operator+(IntVector3 other) const;
    IntVector3 operator-(IntVector3 other) const { return *this + other * -1; }
    IntVector3 operator*(int factor) const { return Scale(*this, {factor, factor, factor}); }
    friend IntVector3 operator*(int factor, IntVector3 vector) { return vector * factor; }
    bool operator==(const IntVector3&) const = default;

    int GetHashCode() const { return x ^ (y << 8) ^ (z << 16); }
    std::string ToString() const;

    void ReadFrom(const Engine::Json& json, Engine::Reader& reader);
    Engine::Json WriteTo(Engine::Writer&) const { return Engine::Json::Array{x, y, z}; }
};

/// The same with two, mostly for sizes in pixels.
struct IntVector2 {
    int x = 0;
    int y = 0;

    static const IntVector2 zero, one, up, down, left, right;

    constexpr IntVector2() = default;
    constexpr IntVector2(int x, int y) : x(x), y(y) {}
    explicit IntVector2(Engine::Vector2 vector) : IntVector2(Flat(IntVector3(Engine::Vector3(vector)))) {}
    explicit operator Engine::Vector2() const { return {float(x), float(y)}; }

    int operator[](int key) const;
    void Set(int key, int value);

    static IntVector2 Scale(IntVector2 a, IntVector2 b) { return Flat(IntVector3::Scale(a.Deep(), b.Deep())); }
    static int DistanceSquared(IntVector2 a, IntVector2 b) { return IntVector3::DistanceSquared(a.Deep(), b.Deep()); }
    static float Distance(IntVector2 a, IntVector2 b) { return IntVector3::Distance(a.Deep(), b.Deep()); }
    static IntVector2 Min(IntVector2 lhs, IntVector2 rhs) { return Flat(IntVector3::Min(lhs.Deep(), rhs.Deep())); }
    static IntVector2 Max(IntVector2 lhs, IntVector2 rhs) { return Flat(IntVector3::Max(lhs.Deep(), rhs.Deep())); }
    static IntVector2 Clamp(IntVector2 value, IntVector2 min, IntVector2 max);

    IntVector2 operator+(IntVector2 other) const { return Flat(Deep() + other.Deep()); }
    IntVector2 operator-(IntVector2 other) const { return Flat(Deep() - other.Deep()); }
    IntVector2 operator*(int factor) const { return Flat(Deep() * factor); }
    friend IntVector2 operator*(int factor, IntVector2 vector) { return vector * factor; }
    bool operator==(const IntVector2&) const = default;

    int GetHashCode() const { return Deep().GetHashCode(); }
    std::string ToString() const;

    void ReadFrom(const Engine::Json& json, Engine::Reader& reader);
    Engine::Json WriteTo(Engine::Writer&) const { return Engine::Json::Array{x, y}; }

private:
    IntVector3 Deep() const { return {x, y}; }
    static IntVector2 Flat(IntVector3 vector) { return {vector.x, vector.y}; }
};

inline constexpr IntVector3 IntVector3::zero{0, 0, 0}, IntVector3::one{1, 1, 1}, IntVector3::forward{0, 0, 1},
    IntVector3::back{0, 0, -1}, IntVector3::up{0, 1, 0}, IntVector3::down{0, -1, 0}, IntVector3::left{-1, 0, 0},
    IntVector3::right{1, 0, 0};

inline constexpr IntVector2 IntVector2::zero{0, 0}, IntVector2::one{1, 1}, IntVector2::up{0, 1},
    IntVector2::down{0, -1}, IntVector2::left{-1, 0}, IntVector2::right{1, 0};

} // namespace Morvana
