/*
 * Makes the full-screen layer and the gesture types known to the engine, and has queued input
 * applied in the Input stage.
 */
#include "engine/input/Register.h"

#include "engine/input/Gesture.h"
#include "engine/input/Input.h"
#include "engine/input/TouchLayer.h"
#include "engine/scene/Runtime.h"

namespace Engine {

void RegisterInput() {
    RegisterTypes<FullScreenLayer, TapGesture, TransformGesture, WorldTransformGesture>();
    Runtime::AddSystem(Stage::Input, [] { Input::Get().Update(); });
}

} // namespace Engine
