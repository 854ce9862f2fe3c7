#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Camera;

enum class CanvasMode {
    Overlay, ///< Over everything, filling the screen; world units are pixels from the lower left.
    Camera,  ///< In front of a camera, filling its view.
    World,   ///< A flat object of the scene.
};

/// The root of a tree of UI: draws the graphics below it in sibling order and sizes its rectangle to the screen.
///
/// A canvas inside another one takes the mode of the outermost; with `overrideSorting` it is drawn in its own order.
class Canvas : public Component {
public:
    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> camera;
    float planeDistance = 1;
    /// Canvases of a higher order are drawn later and hit first.
    int sortOrder = 0;
    bool overrideSorting = false;
    /// Whether pointers can hit the graphics of this canvas.
    bool receivesPointers = true;

    /// The outermost canvas on or above the object.
    static Canvas* RootOf(const Object& object);

    /// Pixels per UI unit.
    float ScaleFactor() const { return mScaleFactor; }
    void SetScaleFactor(float factor);

    /// The camera through which the canvas is seen: none for an overlay.
    Camera* ViewCamera() const;

    static void Describe(Type<Canvas>& type);

private:
    float mScaleFactor = 1;
};

/// Fits every canvas to its screen and runs the layout that is due, so that rectangles can be measured at once.
void UpdateCanvases();

} // namespace Engine
