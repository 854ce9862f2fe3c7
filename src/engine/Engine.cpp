#include "engine/Engine.h"

#include "engine/assets/Asset.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Ui.h"

namespace Engine {

void RegisterEngine() {
    // Within a stage of the frame, systems run in this order.
    RegisterAssets();
    RegisterScene();
    RegisterUi();
    RegisterRender();
}

} // namespace Engine
