#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WiredEvent.h"
#include "engine/ui/events/Handlers.h"

namespace Engine {

/// Hands the drags that reach it over to the scene behind the UI: each one's pointer goes on moving the scene's
/// gestures under it from where it is, while the UI still hears it to its end (`TouchManager::HandOverToScene`).
///
/// It is the target of drags forwarded from a panel, so that some of them, such as those of two fingers, move the
/// view behind the panel. It takes no drag of its own.
class SceneHandOver : public Component, public DragHandler {
public:
    /// Raised with a drag's pointer when the scene took it.
    WiredEvent<int> onHandedOver;

    bool TakesDrag(const PointerEvent&) const override { return false; }
    void OnBeginDrag(PointerEvent& event) override;

    static void Describe(Type<SceneHandOver>& type);
};

} // namespace Engine
