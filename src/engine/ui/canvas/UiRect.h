#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"
#include "engine/ui/layout/Layout.h"

#include <array>
#include <optional>

namespace Engine {

class Camera;

/// The usual ways to hang a rectangle in its parent: at one of nine points, along one of six bars, or all over it.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    TopBar,
    MiddleBar,
    BottomBar,
    LeftBar,
    CenterBar,
    RightBar,
    Fill,
};

/// Where something goes in a rectangle that has room to spare.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The shares of the spare room that lie to the left and above: 0, 0.5 or 1.
Vector2 SharesOf(Alignment alignment);

/// Distances from the edges of a rectangle. In content: one number, or [left, top, right, bottom].
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    void ReadFrom(const Json& json, Reader& reader);
    Json WriteTo(Writer& writer) const;
};

/// Implemented by components that follow the size of their object's rectangle.
class RectListener {
public:
    /// Called on enabled components, inside the call that really changed the size, and once on the rectangle's first
    /// frame.
    virtual void OnRectResized() = 0;

protected:
    ~RectListener() = default;
};

/// Gives its object a rectangle that is placed and sized relative to the rectangle of its parent; y points up.
///
/// The anchors are fractions of the parent. The size is the span between them plus the size delta, and the anchored
/// position leads from them to the pivot, which is the object's origin: it is another view of the local position.
class UiRect : public Component {
public:
    /// The object's rectangle, which is added when it has none.
    static UiRect& Of(Object& object);

    // Writing anchors or the pivot keeps the anchored position and the size delta.
    Vector2 AnchorMin() const { return mAnchorMin; }
    Vector2 AnchorMax() const { return mAnchorMax; }
    Vector2 Pivot() const { return mPivot; }
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    /// Sets both anchors and puts the pivot on the same side. Along an axis that becomes stretched, it fits the parent.
    void SetAnchor(Anchor preset);

    Vector2 AnchoredPosition() const;
    Vector2 SizeDelta() const { return mSizeDelta; }
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 delta);
    void SetPlacement(Vector2 anchoredPosition, Vector2 sizeDelta);

    /// From the lower-left anchor to the lower-left corner, and from the upper-right anchor to the upper-right corner.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    void SetOffsets(Vector2 min, Vector2 max);
    /// Keeps this far from the parent's edges, on the sides where the rectangle is anchored.
    void SetMargins(Margins margins);

    Vector2 Size() const;
    float Size(Axis axis) const { return Size()[int(axis)]; }
    /// Gives the rectangle this size under its present anchors.
    void SetSize(Vector2 size);
    void SetSize(Axis axis, float size);
    /// Anchors the rectangle to its parent's left or top edge, `inset` away from it.
    void SetInsetAndSize(Axis axis, float inset, float size);

    /// Moves the object to its place, for one that has not been active yet and whose position is needed.
    void EnsurePlaced() const;
    /// The rectangle in the object's own space, whose origin is the pivot.
    Rect LocalRect() const;
    /// Lower left, upper left, upper right, lower right. Under an overlay canvas, world units are screen pixels.
    std::array<Vector3, 4> WorldCorners() const;
    /// The parent's rectangle, when it has one.
    UiRect* ParentRect() const;

    /// Records that a component sets this rectangle's placement, so that the authoring tools leave it alone; the last
    /// to drive it holds it until it lets go.
    void Drive(Component& driver) { mDriver = driver; }
    void Release(const Component& driver) {
        if (mDriver.Get() == &driver)
            mDriver = {};
    }
    const Component* Driver() const { return mDriver.Get(); }

    /// The camera through which the rectangle is seen: none under an overlay canvas.
    Camera* ViewCamera() const;
    /// Where a screen point falls on the rectangle's plane; nothing when the plane is behind the camera or edge-on.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint, const Camera* camera) const;
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const { return ScreenToLocal(screenPoint, ViewCamera()); }
    Vector2 LocalToScreen(Vector2 localPoint, const Camera* camera) const;
    Vector2 LocalToScreen(Vector2 localPoint) const { return LocalToScreen(localPoint, ViewCamera()); }
    bool ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const { return ContainsScreenPoint(screenPoint, ViewCamera()); }
    /// The box on the screen, in pixels, around the rectangle as seen through the camera.
    Rect ScreenRect(const Camera* camera) const;
    Rect ScreenRect() const { return ScreenRect(ViewCamera()); }
    /// What the rectangle hides of the screen, in pixels, while it is active: its own box where it draws, else what
    /// its active children hide. A row of buttons hides the buttons and not the gaps between them.
    void AddCoveredScreenRects(std::vector<Rect>& covered) const;

    static void Describe(Type<UiRect>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnParentChanged() override;

    Rect ParentArea() const;
    Vector2 AnchorPointIn(const Rect& parentArea) const;
    /// Applies a change of settings, unless nothing has needed the rectangle yet: loading moves no object.
    void Refresh();
    void Place(const Rect& parentArea);
    void AnnounceResize();

    Vector2 mAnchorMin{0.5f, 0.5f};
    Vector2 mAnchorMax{0.5f, 0.5f};
    Vector2 mPivot{0.5f, 0.5f};
    Vector2 mSizeDelta{0, 0};
    Vector2 mAnchoredPosition;

    // As last placed. A local position other than `mLocalPosition` was written from outside, and holds.
    bool mPlaced = false;
    Rect mRect;
    Vector2 mAnchorPoint;
    Vector2 mLocalPosition;
    Ref<Component> mDriver;
};

} // namespace Engine
