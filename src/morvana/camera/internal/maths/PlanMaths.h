#pragma once

#include "engine/base/Maths.h"

namespace Morvana {

/// The move that brings a view of `viewSize`, centred on `position`, back inside `bounds`. A view that is too large
/// is centred on them. Less than a thousandth on an axis counts as nothing.
Engine::Vector2 SpringBackOffset(Engine::Vector2 position, Engine::Vector2 viewSize, const Engine::Rect& bounds);

} // namespace Morvana
