#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WiredEvent.h"

namespace Engine {

/// Offers the pointer events of its object to wired calls and listeners, ahead of the object's other handlers.
///
/// It only stops the kinds of event that something listens to; the others go on to the parents.
class PointerTrigger : public Component {
public:
    WiredEvent<> onDown;
    WiredEvent<> onUp;
    WiredEvent<> onClick;
    WiredEvent<> onEnter;
    WiredEvent<> onExit;
    WiredEvent<> onBeginDrag;
    WiredEvent<> onDrag;
    WiredEvent<> onEndDrag;
    /// Once a pointer has stayed down and still for `kLongPressSeconds`; the press then ends in no click.
    WiredEvent<> onLongPress;

    static constexpr double kLongPressSeconds = 0.5;

    void Fire(WiredEvent<> PointerTrigger::*event) { (this->*event).Raise(); }

    static void Describe(Type<PointerTrigger>& type);
};

} // namespace Engine
