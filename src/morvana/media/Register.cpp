#include "morvana/media/Register.h"

#include "engine/reflect/Type.h"
#include "morvana/media/panorama/App360Loader.h"
#include "morvana/media/panorama/GyroscopeTouchBehaviour.h"

using namespace Engine;

namespace Morvana {

void RegisterMedia() {
    RegisterTypes<App360Loader, Cube360Behaviour, GyroscopeTouchBehaviour, GyroscopeBehaviour>();
}

} // namespace Morvana
