#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Engine {

class Camera;
class CanvasMesh;

enum class CanvasMode {
    Overlay, ///< Over everything, filling the screen; world units are pixels from the lower left.
    Camera,  ///< In front of a camera, filling its view.
    World,   ///< A flat object of the scene.
};

/// The root of a tree of UI: draws the graphics below it in sibling order and sizes its rectangle to the screen.
///
/// A canvas inside another one takes the mode of the outermost; with `overrideSorting` it is drawn in its own order.
class Canvas final : public Component {
public:
    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> camera;
    float planeDistance = 1;
    /// Canvases of a higher order are drawn later and hit first.
    int sortOrder = 0;
    bool overrideSorting = false;
    /// Whether pointers can hit the graphics of this canvas.
    bool receivesPointers = true;

    Canvas();
    ~Canvas() override;

    /// The enabled canvases that are drawn on their own, from back to front.
    static std::vector<Ref<Canvas>> InDrawOrder();
    /// The outermost canvas on or above the object.
    static Canvas* RootOf(const Object& object);

    /// Pixels per UI unit.
    float ScaleFactor() const { return mScaleFactor; }
    void SetScaleFactor(float factor);

    /// The camera through which the canvas is seen: none for an overlay.
    Camera* ViewCamera() const;

    bool IsRoot() const { return RootOf(GetObject()) == this; }
    /// Also true in camera mode for as long as there is no camera.
    bool IsOverlay() const;
    /// Whether this camera, or for none the overlay, shows the canvas.
    bool IsShownBy(const Camera* viewer) const;
    /// From the world into the plane of the canvas, in pixels from its lower-left corner.
    Matrix4 WorldToPixels() const;
    /// Makes a root canvas fill the screen or its camera's view.
    void Fit();
    CanvasMesh& GetMesh() { return *mMesh; }

    static void Describe(Type<Canvas>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    const Canvas& Root() const { return *RootOf(GetObject()); }

    float mScaleFactor = 1;
    std::unique_ptr<CanvasMesh> mMesh;
};

/// Sizes the UI of its canvas in points: one unit is as large on every screen, whatever the density.
class CanvasScaler : public Component {
public:
    /// Pixels per UI unit. Until it is set, and again at 0, it follows the screen's density.
    float ScaleFactor() const;
    void SetScaleFactor(float factor);

    static void Describe(Type<CanvasScaler>& type);

private:
    void OnEnabled() override;
    void OnFrame() override;

    float mFixedFactor = 0;
    float mAppliedFactor = 0;
};

/// Fits every canvas to its screen and runs the layout that is due, so that rectangles can be measured at once.
void UpdateCanvases();

} // namespace Engine
