#include "engine/Engine.h"

#include "engine/assets/Asset.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Runtime.h"

namespace Engine {

void RegisterEngine() {
    // Within a stage of the frame, systems run in this order.
    RegisterAssets();
    RegisterScene();
    RegisterRender();
}

} // namespace Engine
