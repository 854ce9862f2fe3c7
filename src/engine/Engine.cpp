#include "engine/Engine.h"

namespace Engine {

void RegisterEngine() {
    // Each library registers only its own types, so the order does not matter.
}

} // namespace Engine
