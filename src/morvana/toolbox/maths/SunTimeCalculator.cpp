#include "morvana/toolbox/maths/SunTimeCalculator.h"

#include "engine/base/Maths.h"

using namespace Engine;

namespace Morvana::SunTimeCalculator {

namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kDaysPerCentury = 36525;

/// Days from noon on 1 January 2000 to the start of a date.
float DayNumber(std::chrono::year_month_day date) {
    const int year = int(date.year());
    const int month = int(unsigned(date.month()));
    const int day = int(unsigned(date.day()));
    return float(275 * month / 9 + 367 * year - 7 * (year + (month + 9) / 12) / 4 + day) - 730531.5f;
}

float EclipticLongitude(float centuries) {
    const float meanLongitude = CorrectAngle((280.466f + 36000.77f * centuries) * kDegreesToRadians);
    const float anomaly = CorrectAngle((357.529f + 35999.05f * centuries) * kDegreesToRadians);
    const float centre = (1.915f - 0.005f * centuries) * std::sin(anomaly) + 0.02f * std::sin(2 * anomaly);
    return CorrectAngle(meanLongitude + centre * kDegreesToRadians);
}

} // namespace

SunPos CalculateSunPosition(std::chrono::sys_time<std::chrono::milliseconds> dateTimeUtc, float latitude,
                            float longitude) {
    const auto midnight = std::chrono::floor<std::chrono::days>(dateTimeUtc);
    const float hours = std::chrono::duration<float, std::ratio<3600>>(dateTimeUtc - midnight).count();
    const float days = DayNumber(midnight);
    const float siderealHours = 6.6974f + 2400.0513f * (days / kDaysPerCentury) + 1.0027379f * hours;
    const float centuries = (days + hours / 24) / kDaysPerCentury;

    const float ecliptic = EclipticLongitude(centuries);
    const float obliquity = (23.439f - 0.013f * centuries) * kDegreesToRadians;
    const float rightAscension = std::atan2(std::cos(obliquity) * std::sin(ecliptic), std::cos(ecliptic));
    const float declination = std::asin(std::sin(obliquity) * std::sin(rightAscension));

    float hourAngle = CorrectAngle((15 * siderealHours + longitude) * kDegreesToRadians) - rightAscension;
    if (hourAngle > kPi)
        hourAngle -= kTurn;

    const float place = latitude * kDegreesToRadians;
    const float height =
        std::sin(place) * std::sin(declination) + std::cos(place) * std::cos(declination) * std::cos(hourAngle);
    const float north = std::cos(place) * std::tan(declination) - std::sin(place) * std::cos(hourAngle);
    const float azimuth = CorrectAngle(std::atan2(-std::sin(hourAngle), north));
    return {std::asin(Clamp(height, -1, 1)) * kRadiansToDegrees, azimuth * kRadiansToDegrees,
            rightAscension * kRadiansToDegrees, hourAngle * kRadiansToDegrees, declination * kRadiansToDegrees};
}

float CorrectAngle(float angleInRadians) {
    if (angleInRadians < 0)
        return kTurn - std::fmod(-angleInRadians, kTurn);
    return angleInRadians > kTurn ? std::fmod(angleInRadians, kTurn) : angleInRadians;
}

} // namespace Morvana::SunTimeCalculator
