#include "engine/Engine.h"

#include "engine/animation/Animation.h"
#include "engine/assets/Asset.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/physics/Physics.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Ui.h"
#include "engine/video/Video.h"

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
