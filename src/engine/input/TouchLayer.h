#pragma once

#include "engine/base/maths/Shapes.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {

/// Answers whether a pointer lands on something of its own. It joins the end of the touch manager's list when created,
/// or its front when `inFront`.
class TouchLayer : public Component {
public:
    enum class Answer {
        Miss,    ///< The next layer is asked.
        Hit,     ///< This layer owns the pointer.
        Discard, ///< Nobody gets the pointer.
    };

    std::string displayName;
    /// For a layer over the others while it is on, such as that of a viewer that covers the screen: created after
    /// them, it must still be asked first.
    bool inFront = false;

    /// The base misses while the layer is disabled, and otherwise hits with no target.
    virtual Answer Hit(const Pointer& pointer, PointerHit& hit);
    /// Where a screen position looks into the scene, for a layer that sees one through a camera.
    virtual std::optional<Ray> ScreenRay(Vector2 /*position*/) const { return std::nullopt; }

    static void Describe(Type<TouchLayer>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

/// Catches every pointer that reaches it, for the gestures on its own object.
class FullScreenLayer : public TouchLayer {
public:
    Answer Hit(const Pointer& pointer, PointerHit& hit) override;

    static void Describe(Type<FullScreenLayer>& type);
};

} // namespace Engine
