#pragma once

#include "engine/scene/WiredEvent.h"

namespace Morvana {

using IntEvent = Engine::WiredEvent<int>;
using StringEvent = Engine::WiredEvent<const std::string&>;
using BoolEvent = Engine::WiredEvent<bool>;
using FloatEvent = Engine::WiredEvent<float>;
using Vector2Event = Engine::WiredEvent<Engine::Vector2>;
using Vector3Event = Engine::WiredEvent<Engine::Vector3>;
using Vector4Event = Engine::WiredEvent<Engine::Vector4>;

using IntIntEvent = Engine::WiredEvent<int, int>;
using IntStringEvent = Engine::WiredEvent<int, const std::string&>;
using IntBoolEvent = Engine::WiredEvent<int, bool>;
using IntFloatEvent = Engine::WiredEvent<int, float>;
using IntVector2Event = Engine::WiredEvent<int, Engine::Vector2>;
using IntVector3Event = Engine::WiredEvent<int, Engine::Vector3>;
using IntVector4Event = Engine::WiredEvent<int, Engine::Vector4>;

} // namespace Morvana
