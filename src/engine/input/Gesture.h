#pragma once

#include "engine/base/Event.h"
#include "engine/base/maths/Shapes.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

/// How log lines name this library.
inline constexpr const char* kGestureLibraryName = "Touch";
inline constexpr const char* kGestureLibraryVersion = "1.0";

/// Follows the pointers that were pressed on its object or below it. Gestures never exclude one another.
class Gesture : public Component {
public:
    /// In the order of their presses. Their previous positions are those of the gesture's previous step.
    const std::vector<Pointer>& ActivePointers() const { return mPointers; }
    int PointerCount() const { return static_cast<int>(mPointers.size()); }

    /// The pointers' centre in pixels, now and at the previous step; it stays after the last release.
    Vector2 ScreenPosition() const { return mPosition; }
    Vector2 PreviousScreenPosition() const { return mPreviousPosition; }
    /// The same as fractions of the screen.
    Vector2 NormalizedPosition() const;
    Vector2 PreviousNormalizedPosition() const;
    Vector2 NormalizedDelta() const { return NormalizedPosition() - PreviousNormalizedPosition(); }

    /// Whether it takes a pointer that a drag on the UI hands to the scene (`TouchManager::HandOverToScene`).
    virtual bool TakesHandedOver() const { return true; }

protected:
    void OnDisabled() override;

    /// Called once in each frame with all of that frame's moves, while the pointers released in it are still active.
    /// Returns whether the moves were used up; if not, they add to the next frame's.
    virtual bool OnPointersMoved() = 0;
    /// The last pointer was released or cancelled, or the gesture was disabled.
    virtual void OnPointersGone(bool cancelled) = 0;

private:
    friend class TouchManager;

    void Take(const Pointer& pointer);
    void Follow(const std::vector<Pointer>& pointers);
    void FindCentre();

    std::vector<Pointer> mPointers;
    Vector2 mPosition;
    Vector2 mPreviousPosition;
};

/// Recognises a press and release of one pointer that stayed in place, with the left button for a mouse.
class TapGesture : public Gesture {
public:
    Event<> tapped;

    /// A pointer handed over from a drag is no tap.
    bool TakesHandedOver() const override { return false; }

    static void Describe(Type<TapGesture>& type);

private:
    bool OnPointersMoved() override;
    void OnPointersGone(bool cancelled) override;

    bool mSpoiled = false;
};

/// Recognises dragging, twisting and pinching on the screen. Fingers may come and go without a jump.
class TransformGesture : public Gesture {
public:
    bool translates = true;
    bool rotates = true;
    bool scales = true;

    /// Raised once the pointers have moved past the drag threshold, just before the first `transformed`.
    Event<> started;
    /// Raised once in each frame in which they moved.
    Event<> transformed;
    Event<> completed;

    /// Degrees since the previous step, counter-clockwise.
    float DeltaRotation() const { return mDeltaRotation; }
    /// The fingers' spread over that of the previous step.
    float DeltaScale() const { return mDeltaScale; }

    static void Describe(Type<TransformGesture>& type);

protected:
    /// Called in each step before its events; `starting` in the step that raises `started`.
    virtual void Measure(bool /*starting*/) {}

private:
    bool OnPointersMoved() override;
    void OnPointersGone(bool cancelled) override;

    float mDeltaRotation = 0;
    float mDeltaScale = 1;
    bool mStarted = false;
};

/// Recognises the same moves as its base, and tells them in the world: each step's move of the pointers' centre on a
/// plane that is fixed when the gesture starts, through the point that the first pointer pressed on.
///
/// The screen position is cast into the scene through the touch layer that the first pointer landed on; a layer that
/// sees no scene, and a ray that runs along the plane or meets it behind the eye, give no move.
class WorldTransformGesture : public TransformGesture {
public:
    enum class PlaneKind {
        FacingView, ///< Square to the direction in which the layer's object looks: a camera's view.
        Object,     ///< `planeNormal` is an axis of the gesture's object, as it stands at the start.
        World,      ///< `planeNormal` is in world axes.
    };

    PlaneKind plane = PlaneKind::FacingView;
    Vector3 planeNormal = kUp;

    /// The move in the world since the previous step, on the plane.
    Vector3 WorldDelta() const { return mWorldDelta; }
    /// Of length 1, pointing away from the view, so that turning by `DeltaRotation` about it follows the pointers.
    Vector3 PlaneNormal() const { return mPlane.normal; }
    /// The plane of the current or last gesture.
    const Plane& ProjectionPlane() const { return mPlane; }

    static void Describe(Type<WorldTransformGesture>& type);

private:
    void Measure(bool starting) override;
    std::optional<Ray> RayAt(Vector2 screenPosition) const;
    void ChoosePlane();

    Plane mPlane;
    Vector3 mWorldDelta;
};

} // namespace Engine
