#pragma once

#include "engine/base/Color.h"

#include <vector>

namespace Engine {

/// A colour that varies from 0 to 1, with separate keys, in rising order, for its hue and its alpha. White by default.
struct Gradient {
    struct ColorKey {
        Color color = Colors::kWhite;
        float time = 0;

        bool operator==(const ColorKey&) const = default;
    };

    struct AlphaKey {
        float alpha = 1;
        float time = 0;

        bool operator==(const AlphaKey&) const = default;
    };

    std::vector<ColorKey> colorKeys{{Colors::kWhite, 0}, {Colors::kWhite, 1}};
    std::vector<AlphaKey> alphaKeys{{1, 0}, {1, 1}};

    /// Constant outside the keys.
    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;
};

} // namespace Engine
