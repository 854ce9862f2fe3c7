#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/canvas/CanvasGroup.h"

// Steps that the routines which swap scenes have in common.
namespace Morvana {

/// A load that fails is logged, and leaves the active scene as it was.
Engine::Routine LoadAndActivate(std::string name, bool additive, bool setAsMainScene);
Engine::Routine UnloadIfLoaded(std::string name);
/// Lasts as long as the fade.
Engine::Routine FadePanel(Engine::Ref<Engine::CanvasGroup> panel, float alpha, float seconds);

} // namespace Morvana
