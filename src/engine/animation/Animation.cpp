#include "engine/animation/Animation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SplineContainer.h"

namespace Engine {

void RegisterAnimation() {
    RegisterTypes<Animator, SplineContainer>();
}

} // namespace Engine
