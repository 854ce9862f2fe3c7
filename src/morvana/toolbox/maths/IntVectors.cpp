#include "morvana/toolbox/maths/IntVectors.h"

#include "engine/base/Log.h"

using namespace Engine;

namespace Morvana {

namespace {

template <class Operation>
IntVector3 Combine(IntVector3 a, IntVector3 b, Operation operation) {
    return {int(operation(a.x, b.x)), int(operation(a.y, b.y)), int(operation(a.z, b.z))};
}

bool IsAxis(int key, int axes) {
    if (key < 0 || key >= axes)
        Log::Error("Invalid IntVector{} index value of: {}", axes, key);
    return key >= 0 && key < axes;
}

} // namespace

IntVector3::IntVector3(Vector3 vector)
    : IntVector3(TruncateToInt(vector.x), TruncateToInt(vector.y), TruncateToInt(vector.z)) {}

int IntVector3::operator[](int key) const {
    return IsAxis(key, 3) ? std::array{x, y, z}[key] : 0;
}

void IntVector3::Set(int key, int value) {
    if (IsAxis(key, 3))
        *std::array{&x, &y, &z}[key] = value;
}

IntVector3 IntVector3::Scale(IntVector3 a, IntVector3 b) {
    return Combine(a, b, std::multiplies<unsigned>());
}

int IntVector3::DistanceSquared(IntVector3 a, IntVector3 b) {
    const IntVector3 squares = Scale(b - a, b - a);
    return int(unsigned(squares.x) + unsigned(squares.y) + unsigned(squares.z));
}

float IntVector3::Distance(IntVector3 a, IntVector3 b) {
    return std::sqrt(float(DistanceSquared(a, b)));
}

IntVector3 IntVector3::Min(IntVector3 lhs, IntVector3 rhs) {
    return Combine(lhs, rhs, std::ranges::min);
}

IntVector3 IntVector3::Max(IntVector3 lhs, IntVector3 rhs) {
    return Combine(lhs, rhs, std::ranges::max);
}

IntVector3 IntVector3::Clamp(IntVector3 value, IntVector3 min, IntVector3 max) {
    return {Engine::Clamp(value.x, min.x, max.x), Engine::Clamp(value.y, min.y, max.y),
            Engine::Clamp(value.z, min.z, max.z)};
}

IntVector3 IntVector3::operator+(IntVector3 other) const {
    return Combine(*this, other, std::plus<unsigned>());
}

std::string IntVector3::ToString() const {
    return fmt::format("IntVector3({} {} {})", x, y, z);
}

void IntVector3::ReadFrom(const Json& json, Reader& reader) {
    std::array<int, 3> axes{};
    ReadValue(json, axes, reader);
    *this = {axes[0], axes[1], axes[2]};
}

int IntVector2::operator[](int key) const {
    return IsAxis(key, 2) ? Deep()[key] : 0;
}

void IntVector2::Set(int key, int value) {
    if (IsAxis(key, 2))
        (key == 0 ? x : y) = value;
}

IntVector2 IntVector2::Clamp(IntVector2 value, IntVector2 min, IntVector2 max) {
    return Flat(IntVector3::Clamp(value.Deep(), min.Deep(), max.Deep()));
}

std::string IntVector2::ToString() const {
    return fmt::format("IntVector2({} {})", x, y);
}

void IntVector2::ReadFrom(const Json& json, Reader& reader) {
    std::array<int, 2> axes{};
    ReadValue(json, axes, reader);
    *this = {axes[0], axes[1]};
}

} // namespace Morvana
