/*
 * Makes the animator, clip player and spline container types known through a single
 * `RegisterTypes` call.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/SplineContainer.h"

namespace Engine {

void RegisterAnimation() {
    RegisterTypes<Animator, ClipPlayer, SplineContainer>();
}

} // namespace Engine
