/*
 * Makes the video player known to the engine's type registry.
 */
#include "engine/video/Register.h"

#include "engine/video/VideoPlayer.h"

namespace Engine {

void RegisterVideo() {
    RegisterTypes<VideoPlayer>();
}

} // namespace Engine
