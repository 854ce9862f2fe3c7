#pragma once

#include "engine/device/Device.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Runtime.h"

namespace Bench {

namespace Detail {

/// Sizes the screen before the run starts.
struct ScreenSize {
    ScreenSize(int width, int height) {
        Engine::Device::Current().screenWidth = width;
        Engine::Device::Current().screenHeight = height;
    }
};

} // namespace Detail

/// A run of the engine on a screen of that size, whose frames are stepped and drawn as the application's are.
class DrawnScreen : private Detail::ScreenSize {
public:
    DrawnScreen(int width, int height) : ScreenSize(width, height) {}

    void Frame() {
        runtime.Step();
        Engine::Rendering::Get().DrawFrame();
    }

    Engine::Runtime runtime;
};

} // namespace Bench
