#pragma once

#include <random>

namespace Town {

/// Random numbers that are the same with every standard library, so that the town is too.
class Dice {
public:
    explicit Dice(unsigned seed) : mEngine(seed) {}

    double Between(double low, double high) {
        return low + (high - low) * (static_cast<double>(mEngine()) / 4294967296.0);
    }
    bool Chance(double probability) { return Between(0, 1) < probability; }

private:
    std::mt19937 mEngine;
};

} // namespace Town
