/*
 * Runs the registration of the engine and then of the framework's libraries, from the toolbox to
 * the map, as one straight sequence.
 */
#include "morvana/Framework.h"

#include "engine/Engine.h"
#include "morvana/bindings/Register.h"
#include "morvana/building/Register.h"
#include "morvana/cache/CacheFactory.h"
#include "morvana/camera/Register.h"
#include "morvana/data/Register.h"
#include "morvana/glue/Register.h"
#include "morvana/map/Map.h"
#include "morvana/media/Register.h"
#include "morvana/motion/Register.h"
#include "morvana/plugins/Register.h"
#include "morvana/render/Register.h"
#include "morvana/shell/Shell.h"
#include "morvana/toolbox/Register.h"
#include "morvana/ui/Register.h"

namespace Morvana {

void RegisterFramework() {
    // The engine goes first, ahead of the libraries built on it. Nothing here guards against a
    // second call, which would run all the registrations again.
    Engine::RegisterEngine();
    RegisterToolbox();
    RegisterData();
    RegisterBindings();
    RegisterGlue();
    RegisterSceneRendering();
    RegisterUiToolkit();
    RegisterPlugins();
    RegisterCameras();
    RegisterMotion();
    RegisterBuilding();
    RegisterMedia();
    RegisterCaches();
    RegisterShell();
    RegisterMap();
}

} // namespace Morvana
