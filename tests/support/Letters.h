#pragma once

#include "engine/image/Bitmap.h"

#include <string>

namespace Testing {

/// Pictures that say which way up they are: a letter of 5 by 7 cells, none of which reads the same mirrored or
/// turned, dark on a plain background, in a square of 7 by 7 cells.
namespace Letters {

/// The letters that can be read; N, E, S and W can also be drawn.
inline constexpr std::string_view kAlphabet = "FRLPJGQ";

Engine::Bitmap Face(char letter, Engine::Color32 background, int side = 70);

/// Draws `letter` into `picture`, in the square of `side` pixels whose lower left corner is at (x, y).
void Draw(Engine::Bitmap& picture, char letter, int x, int y, int side, Engine::Color32 ink = {20, 20, 20, 255});

/// The letter shown in a square of a picture, read from the centres of its cells; '?' for none, and for one that
/// is mirrored or turned.
char Read(const Engine::Bitmap& picture, int x, int y, int side);

} // namespace Letters

} // namespace Testing
