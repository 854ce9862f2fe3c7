#pragma once

namespace Engine {

/// Registers the layers and gestures, and the step that applies input at the start of each frame.
void RegisterInput();

} // namespace Engine
