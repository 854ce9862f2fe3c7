#include "engine/scene/Hierarchy.h"

namespace Engine {

Hierarchy::Hierarchy(Trackable& keeper) : mTop(new Object("")) {
    mTop->mKeeper = &keeper;
    mTop->mIsActive = false;
}

Hierarchy::~Hierarchy() = default;

} // namespace Engine
