#include "morvana/toolbox/maths/AxisVectors.h"

using namespace Engine;

namespace Morvana {

Vector3 AxisVector3::ToVector3() const {
    constexpr Vector3 kVectors[] = {kRight, kUp, kForward, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
    return kVectors[unsigned(axis) < std::size(kVectors) ? int(axis) : 0];
}

std::optional<AxisVector3> AxisVector3::Inverted() const {
    return unsigned(axis) < 6 ? std::optional(AxisVector3{AxisEnum((int(axis) + 3) % 6)}) : std::nullopt;
}

AxisVector3 AxisVector3::PositiveAxis() const {
    return axis >= AxisEnum::InvertAxisX ? Inverted().value_or(*this) : *this;
}

AxisVector3 AxisVector3::NegativeAxis() const {
    return PositiveAxis().Inverted().value_or(*this);
}

void AxisVector3::Describe(Type<AxisVector3>& type) {
    type.Setting("axis", &AxisVector3::axis);
}

Vector2 AxisVector2::ToVector2() const {
    constexpr Vector2 kVectors[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    return kVectors[unsigned(axis) < std::size(kVectors) ? int(axis) : 0];
}

void AxisVector2::Describe(Type<AxisVector2>& type) {
    type.Setting("axis", &AxisVector2::axis);
}

} // namespace Morvana
