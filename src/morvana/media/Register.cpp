#include "morvana/media/Register.h"

#include "engine/reflect/Type.h"
#include "morvana/media/panorama/App360Loader.h"
#include "morvana/media/panorama/App360LoaderWithSphere.h"
#include "morvana/media/panorama/CustomSO.h"
#include "morvana/media/panorama/GyroscopeTouchBehaviour.h"

using namespace Engine;

namespace Morvana {

void RegisterMedia() {
    RegisterTypes<App360Loader, Cube360Behaviour, App360LoaderWithSphere, Sphere360Behaviour, CustomSO>();
    RegisterTypes<GyroscopeTouchBehaviour, GyroscopeBehaviour>();
}

} // namespace Morvana
