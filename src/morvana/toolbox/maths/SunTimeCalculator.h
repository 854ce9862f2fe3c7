#pragma once

#include <chrono>

/// Where the sun stands, by the low-precision solar formulas: good for aiming a light, not a telescope.
namespace Morvana::SunTimeCalculator {

/// In degrees; the azimuth runs from north towards east.
struct SunPos {
    float altitude = 0;
    float azimuth = 0;
    float rightAscension = 0;
    float hourAngle = 0;
    float declination = 0;
};

/// North and east are positive.
SunPos CalculateSunPosition(std::chrono::sys_time<std::chrono::milliseconds> dateTimeUtc, float latitude,
                            float longitude);

/// Brings an angle into [0, 2π].
float CorrectAngle(float angleInRadians);

} // namespace Morvana::SunTimeCalculator
