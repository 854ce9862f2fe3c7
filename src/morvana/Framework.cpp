#include "morvana/Framework.h"

#include "engine/Engine.h"

namespace Morvana {

void RegisterFramework() {
    Engine::RegisterEngine();
}

} // namespace Morvana
