/*
 * Roots a tree at a nameless, inactive object that knows its keeper.
 */
#include "engine/scene/Hierarchy.h"

namespace Engine {

Hierarchy::Hierarchy(Trackable& keeper) : mTop(new Object("")) {
    mTop->mKeeper = &keeper;
    mTop->StoreActive(false);
}

Hierarchy::~Hierarchy() = default;

} // namespace Engine
