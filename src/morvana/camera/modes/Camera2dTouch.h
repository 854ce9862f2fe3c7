#pragma once

#include "morvana/camera/gestures/GestureDriven.h"
#include "morvana/toolbox/maths/Ranges.h"

namespace Morvana {

/// Pans, zooms and rolls an orthographic camera over a flat view. Let go, it springs back into a rectangle that lies
/// around its start in the XY plane of its parent.
class Camera2dTouch : public GestureDriven {
public:
    bool enableRotate = true;
    int minTouchNumber = 2; ///< Pointers needed to pan; the right button always does.
    RangeFloat orthographicSizeRange{1, 10};
    float velocityPanFactor = 0.9f; ///< The coasting's decay per frame.
    bool allowMouseWheel = true;
    float mouseWheelSpeed = 1;
    bool invertMouseWheel = false;
    bool clampedPosition = true;           ///< A note for authors: the view springs back whatever it says.
    Engine::Vector2 clampedExtend{10, 10}; ///< The rectangle's whole size.
    float bouncePositionElasticity = 0.1f; ///< Seconds.

    void UpdatePosition(Engine::Vector2 deltaNormalizedScreenPosition);
    void UpdateRotation(float deltaRotation);
    /// Multiplies the view's size, about a point given in fractions of the screen from its centre.
    void UpdateZoom(float deltaZoom, Engine::Vector2 zoomPoint);
    void ProcessMouseWheel(float wheel, const Engine::Pointer& mousePointer);
    void ProcessMouseWheel(float wheel, Engine::Vector2 position, Engine::Vector2 screenSize);

    static void Describe(Engine::Type<Camera2dTouch>& type);

private:
    std::optional<Needs> NeededGesture() const override { return Needs::Everything; }
    void OnEnabled() override;
    void OnFrame() override;
    void OnGestureStep() override;
    void OnWheel(float wheel, const Engine::Pointer& mouse) override;

    /// False when the view is inside its rectangle.
    bool SpringBack();
    /// In world units.
    Engine::Vector2 ViewSize() const;

    bool mIsInit = false;
    Engine::Rect mClampedLocalRect;
    Engine::Vector3 mVelocity;
    Engine::Vector3 mPreviousPosition;
    Engine::Vector2 mBouncePositionVelocity;
};

} // namespace Morvana
