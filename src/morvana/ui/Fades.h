#pragma once

#include "engine/ui/canvas/CanvasGroup.h"

#include <functional>

namespace Morvana {

// The ways in which panels come and go. Each takes over from a fade that is running, and drops what that would have
// done at its end.

/// Activates the group's object and fades it in.
void FadeIn(Engine::CanvasGroup& group, float seconds);
/// `then` runs at the end, if `owner` still exists.
void FadeOut(Engine::CanvasGroup& group, float seconds, const Engine::Trackable& owner, std::function<void()> then);
void FadeOutAndDeactivate(Engine::CanvasGroup& group, float seconds);
void ShowAtOnce(Engine::CanvasGroup& group);
void HideAtOnce(Engine::CanvasGroup& group);

} // namespace Morvana
