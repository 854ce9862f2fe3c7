#pragma once

#include "engine/base/Maths.h"
#include "engine/image/Bitmap.h"

#include <cstdint>
#include <functional>

namespace Sample {

/// A colour in linear light.
using Rgb = Engine::Vector3;

/// The colour that a designer writes as #RRGGBB.
Rgb Hex(uint32_t srgb);
Engine::Color32 ToPixel(Rgb color);

/// A number in [0, 1) that depends on nothing but the two given.
float Hash(int a, int b = 0);
/// Smooth noise in [0, 1) on a grid of cells that repeats with every whole step of u and v.
float Noise(float u, float v, int columns, int rows);
/// `Noise` with finer octaves added.
float Clouds(float u, float v, int columns, int rows);

/// A square picture made by asking for the colour at the centre of each pixel; u and v run from 0 to 1.
Engine::Bitmap PaintTexture(int size, const std::function<Rgb(float u, float v)>& colorAt);

} // namespace Sample
