#include "engine/Register.h"

#include "engine/animation/Register.h"
#include "engine/assets/Register.h"
#include "engine/audio/Register.h"
#include "engine/input/Register.h"
#include "engine/locale/Register.h"
#include "engine/physics/Register.h"
#include "engine/render/Register.h"
#include "engine/scene/Register.h"
#include "engine/ui/Register.h"
#include "engine/video/Register.h"

namespace Engine {

void RegisterEngine() {
    // Within a stage of the frame, systems run in this order.
    RegisterAssets();
    RegisterScene();
    RegisterPhysics();
    RegisterAnimation();
    RegisterAudio();
    RegisterVideo();
    RegisterLocale();
    RegisterInput();
    RegisterUi();
    RegisterRender();
}

} // namespace Engine
