#pragma once

#include "engine/base/Maths.h"

/// Scales a size, keeping its shape, to fit inside a destination or to cover it. Rectangles come out centred.
namespace Morvana::RectHelpers {

Engine::Vector2 GetFitSize(Engine::Vector2 sourceSize, Engine::Vector2 destination);
Engine::Vector2 GetFillSize(Engine::Vector2 sourceSize, Engine::Vector2 destination);
Engine::Rect GetFitSize(const Engine::Rect& sourceSize, const Engine::Rect& destination);
Engine::Rect GetFillSize(const Engine::Rect& sourceSize, const Engine::Rect& destination);

} // namespace Morvana::RectHelpers
