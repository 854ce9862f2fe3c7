#pragma once

#include "engine/base/Ref.h"

namespace Engine {

class Object;

/// The keyboard focus: one object at most has it.
namespace Focus {

Ref<Object> Current();
/// Tells the focus handlers of the old object and of the new; null only takes the focus away.
void MoveTo(Object* object);
/// Gives the focus to the nearest object from `pressed` upwards that accepts it, or else to none.
void FollowPress(Object* pressed);
/// Goes to the next object that accepts the focus and is not covered, in the order of the hierarchy.
void MoveOn(bool backwards = false);
/// Whether the Tab key put the focus where it is, in which case widgets show it.
bool IsFromKeyboard();

/// Hands this frame's keys to the focused object. Run by the frame loop.
void DeliverKeys();

} // namespace Focus

} // namespace Engine
