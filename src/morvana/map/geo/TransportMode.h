#pragma once

namespace Morvana {

enum class TransportMode { FOOT_WALKING, DRIVING_CAR, CYCLING_REGULAR };

/// What the routing service calls a mode.
constexpr const char* ProfileOf(TransportMode mode) {
    if (mode == TransportMode::CYCLING_REGULAR)
        return "cycling-regular";
    return mode == TransportMode::DRIVING_CAR ? "driving-car" : "foot-walking";
}

} // namespace Morvana
