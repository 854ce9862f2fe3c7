/*
 * Hands the animation component types to `RegisterTypes` in one call, so that a caller needs none
 * of their headers.
 */
#include "engine/animation/Register.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/SplineContainer.h"
#include "engine/animation/TimelineDirector.h"

namespace Engine {

void RegisterAnimation() {
    RegisterTypes<Animator, ClipPlayer, SplineContainer, TimelineDirector>();
}

} // namespace Engine
