#include "morvana/toolbox/maths/Ranges.h"

namespace Morvana {

namespace {

float WrapOnce(float angle) {
    return angle > 180 ? angle - 360 : angle < -180 ? angle + 360 : angle;
}

} // namespace

bool RangeFloat::InRange180(float angle) const {
    return InRange(WrapOnce(angle));
}

float RangeFloat::Clamp180(float angle) const {
    return Clamp(WrapOnce(angle));
}

float RangeFloat::ClampAngle360(float angle) {
    return Engine::Sign(angle) * Engine::Repeat(std::abs(angle), 360);
}

float RangeFloat::ClampAnglePositive360(float angle) {
    const float reduced = ClampAngle360(angle);
    return reduced < 0 ? reduced + 360 : reduced;
}

float RangeFloat::ClampAngle180(float angle) {
    return WrapOnce(ClampAngle360(angle));
}

int RangeInt::Repeat(int value) const {
    const float offset = Engine::Repeat(float(RangeInt(min, value).Range()), float(Range()));
    return int(unsigned(min) + unsigned(Engine::TruncateToInt(offset)));
}

} // namespace Morvana
