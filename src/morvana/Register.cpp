/*
 * Gathers the registration functions of the engine and the framework's libraries behind one call,
 * so that a program need not know the separate libraries.
 */
#include "morvana/Register.h"

#include "engine/Register.h"
#include "morvana/bindings/Register.h"
#include "morvana/building/Register.h"
#include "morvana/cache/Register.h"
#include "morvana/camera/Register.h"
#include "morvana/data/Register.h"
#include "morvana/glue/Register.h"
#include "morvana/map/Register.h"
#include "morvana/media/Register.h"
#include "morvana/motion/Register.h"
#include "morvana/plugins/Register.h"
#include "morvana/render/Register.h"
#include "morvana/shell/Register.h"
#include "morvana/toolbox/Register.h"
#include "morvana/ui/Register.h"

namespace Morvana {

void RegisterFramework() {
    // The libraries build on the engine, so it leads. A new library needs its header included
    // above and its call added to this sequence.
    Engine::RegisterEngine();
    RegisterToolbox();
    RegisterData();
    RegisterBindings();
    RegisterGlue();
    RegisterRender();
    RegisterUi();
    RegisterPlugins();
    RegisterCamera();
    RegisterMotion();
    RegisterBuilding();
    RegisterMedia();
    RegisterCache();
    RegisterShell();
    RegisterMap();
}

} // namespace Morvana
