/*
 * Computes each object's rectangle from its parent's and keeps it in step with the local position.
 * Setters store anchors, pivot, anchored position and size delta, then call Refresh, which places
 * the object again only if it was placed before. Place works out position and rectangle, passes
 * the rectangle down to placed children and tells listeners about a new size. A first query places
 * the object on demand, parents first. Screen conversions build on the resulting rectangle and the
 * object's world matrix.
 */
#include "engine/ui/canvas/UiRect.h"

#include "engine/ui/graphics/Graphic.h"

#include "engine/render/Camera.h"
#include "engine/scene/ForEachEnabled.h"
#include "engine/ui/canvas/Canvas.h"

namespace Engine {
namespace {

constexpr Vector2 kOnes{1, 1};

struct AnchorPair {
    Vector2 min;
    Vector2 max;
};

AnchorPair AnchorsOf(Anchor preset) {
    // The position within a group of three bars, in halves: TopBar gives 0, MiddleBar 0.5 and
    // BottomBar 1.
    const auto share = [&](Anchor first) { return float(int(preset) - int(first)) / 2; };
    if (preset < Anchor::TopBar) {
        // The cast relies on the first nine presets having the order of Alignment. Shares count
        // from the top while anchors count from the bottom, so y is flipped: BottomRight has
        // shares (1, 1) and gives (1, 0).
        const Vector2 point = Vector2{0, 1} + SharesOf(Alignment(preset)) * Vector2{1, -1};
        return {point, point};
    }
    if (preset < Anchor::LeftBar)
        return {{0, 1 - share(Anchor::TopBar)}, {1, 1 - share(Anchor::TopBar)}};
    if (preset < Anchor::Fill)
        return {{share(Anchor::LeftBar), 0}, {share(Anchor::LeftBar), 1}};
    return {{0, 0}, kOnes};
}

/// The getter of a shorthand, which content may write in place of the settings that it stands for.
template <class T>
std::optional<T> NeverSaved(const UiRect&) {
    return std::nullopt;
}

} // namespace

Vector2 SharesOf(Alignment alignment) {
    // The values run row by row in threes: Right is 5, so its column is 2 and its row 1, which
    // gives (1, 0.5).
    return {float(int(alignment) % 3) / 2, float(int(alignment) / 3) / 2}; // NOLINT(bugprone-integer-division): a row
}

void Margins::ReadFrom(const Json& json, Reader& reader) {
    Vector4 sides;
    if (json.IsNumber()) {
        ReadValue(json, sides.x, reader);
        sides.y = sides.z = sides.w = sides.x;
    } else {
        ReadValue(json, sides, reader);
    }
    *this = {sides.x, sides.y, sides.z, sides.w};
}

Json Margins::WriteTo(Writer& writer) const {
    return WriteValue(Vector4{left, top, right, bottom}, writer);
}

UiRect& UiRect::Of(Object& object) {
    return object.GetOrAdd<UiRect>();
}

void UiRect::SetAnchorMin(Vector2 anchor) {
    SetAnchors(anchor, mAnchorMax);
}

void UiRect::SetAnchorMax(Vector2 anchor) {
    SetAnchors(mAnchorMin, anchor);
}

void UiRect::SetAnchors(Vector2 min, Vector2 max) {
    // One non-finite component drops the whole call, so it cannot spread to the positions of the
    // object and its children.
    if (!IsFinite(min) || !IsFinite(max))
        return;
    mAnchorMin = min;
    mAnchorMax = max;
    Refresh();
}

void UiRect::SetPivot(Vector2 pivot) {
    if (!IsFinite(pivot))
        return;
    mPivot = pivot;
    Refresh();
}

void UiRect::SetAnchor(Anchor preset) {
    const auto [min, max] = AnchorsOf(preset);
    // Compares with the old anchors, so it must run before SetAnchors. An axis that was stretched
    // already keeps its size delta.
    for (int axis : {0, 1})
        if (min[axis] != max[axis] && mAnchorMin[axis] == mAnchorMax[axis])
            mSizeDelta[axis] = 0;
    // Written directly, since SetAnchors refreshes once for both. TopBar gives the pivot (0.5, 1).
    mPivot = (min + max) / 2;
    SetAnchors(min, max);
}

Vector2 UiRect::AnchoredPosition() const {
    const Vector2 local = GetObject().LocalPosition().XY();
    // While the object stands where it was last placed, the stored value is exact. Otherwise
    // something else moved it, and the value is derived from the anchor point of the last
    // placement.
    return local == mLocalPosition ? mAnchoredPosition : local - mAnchorPoint;
}

void UiRect::SetAnchoredPosition(Vector2 position) {
    SetPlacement(position, mSizeDelta);
}

void UiRect::SetSizeDelta(Vector2 delta) {
    SetPlacement(AnchoredPosition(), delta);
}

void UiRect::SetPlacement(Vector2 anchoredPosition, Vector2 sizeDelta) {
    if (!IsFinite(anchoredPosition) || !IsFinite(sizeDelta))
        return;
    mAnchoredPosition = anchoredPosition;
    mSizeDelta = sizeDelta;
    // Marks the present local position as known. Without this, a move made from outside would make
    // Place derive the anchored position from it and lose the new one.
    mLocalPosition = GetObject().LocalPosition().XY();
    Refresh();
}

Vector2 UiRect::OffsetMin() const {
    return AnchoredPosition() - mSizeDelta * mPivot;
}

Vector2 UiRect::OffsetMax() const {
    return AnchoredPosition() + mSizeDelta * (kOnes - mPivot);
}

void UiRect::SetOffsetMin(Vector2 offset) {
    SetOffsets(offset, OffsetMax());
}

void UiRect::SetOffsetMax(Vector2 offset) {
    SetOffsets(OffsetMin(), offset);
}

void UiRect::SetOffsets(Vector2 min, Vector2 max) {
    // The inverse of OffsetMin and OffsetMax: offsets 10 and 110 with pivot 0.5 give position 60
    // and delta 100, and 60 - 100 × 0.5 is 10 again.
    SetPlacement(min + (max - min) * mPivot, max - min);
}

void UiRect::SetMargins(Margins margins) {
    Vector2 min{margins.left, margins.bottom};
    Vector2 max{-margins.right, -margins.top};
    for (int axis : {0, 1}) {
        if (mAnchorMin[axis] != mAnchorMax[axis])
            continue;
        // An axis anchored at a point keeps its size, and the anchor weighs the two margins. With
        // margins 10 and 20, size 100 and anchor 0.5, the edges land at -55 and 45, so the centre
        // is 5 towards the smaller margin.
        min[axis] = Lerp(min[axis], max[axis] - mSizeDelta[axis], mAnchorMin[axis]);
        max[axis] = min[axis] + mSizeDelta[axis];
    }
    SetOffsets(min, max);
}

Vector2 UiRect::Size() const {
    return LocalRect().Size();
}

void UiRect::SetSize(Vector2 size) {
    // Takes off what the anchors already span: a width of 300 in a parent 400 wide, with anchors 0
    // and 1, needs a delta of -100.
    SetSizeDelta(size - ParentArea().Size() * (mAnchorMax - mAnchorMin));
}

void UiRect::SetSize(Axis axis, float size) {
    const int i = int(axis);
    Vector2 delta = mSizeDelta;
    delta[i] = size - ParentArea().Size()[i] * (mAnchorMax[i] - mAnchorMin[i]);
    SetSizeDelta(delta);
}

void UiRect::SetInsetAndSize(Axis axis, float inset, float size) {
    const int i = int(axis);
    const bool fromTop = axis == Axis::Vertical;
    Vector2 position = AnchoredPosition();
    Vector2 delta = mSizeDelta;
    mAnchorMin[i] = mAnchorMax[i] = fromTop ? 1 : 0;
    // Places the pivot so that the edge meets the inset: from the top with inset 10, size 40 and
    // pivot 0.5, it lies at -30 and the upper edge at -10. The other axis keeps its anchors and
    // placement.
    position[i] = fromTop ? -inset - size * (1 - mPivot.y) : inset + size * mPivot.x;
    delta[i] = size;
    SetPlacement(position, delta);
}

void UiRect::EnsurePlaced() const {
    // ParentArea asks the parent for its rectangle, which places the parent first, and so on
    // upwards.
    if (!mPlaced)
        const_cast<UiRect*>(this)->Place(ParentArea());
}

Rect UiRect::LocalRect() const {
    EnsurePlaced();
    return mRect;
}

std::array<Vector3, 4> UiRect::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [&](float x, float y) { return GetObject().TransformPoint({x, y, 0}); };
    return {corner(rect.x, rect.y), corner(rect.x, rect.Max().y), corner(rect.Max().x, rect.Max().y),
            corner(rect.Max().x, rect.y)};
}

UiRect* UiRect::ParentRect() const {
    Object* parent = GetObject().Parent();
    return parent ? parent->Get<UiRect>() : nullptr;
}

Camera* UiRect::ViewCamera() const {
    const Canvas* canvas = Canvas::RootOf(GetObject());
    return canvas ? canvas->ViewCamera() : nullptr;
}

std::optional<Vector2> UiRect::ScreenToLocal(Vector2 screenPoint, const Camera* camera) const {
    const Ray ray = camera ? camera->ScreenRay(screenPoint) : Ray{Vector3(screenPoint), kForward};
    // Solves ray.origin + t × direction = origin + x × right + y × up, which holds whatever the scale along z.
    const Matrix4& toWorld = GetObject().LocalToWorld();
    const Vector3 right = toWorld.columns[0].XYZ();
    const Vector3 up = toWorld.columns[1].XYZ();
    const Vector3 offset = ray.origin - toWorld.Position();
    const Vector3 normal = Cross(right, up);
    const float facing = Dot(ray.direction, normal);
    // The ray meets the plane at t = -Dot(offset, normal) / facing, so a positive quotient lies
    // behind the camera. Without a camera the plane may lie on either side of the ray's start.
    if (facing == 0 || (camera && Dot(offset, normal) / facing > 0))
        return std::nullopt;
    return Vector2{Dot(ray.direction, Cross(offset, up)), Dot(ray.direction, Cross(right, offset))} / facing;
}

Vector2 UiRect::LocalToScreen(Vector2 localPoint, const Camera* camera) const {
    const Vector3 world = GetObject().TransformPoint(Vector3(localPoint));
    return (camera ? camera->WorldToScreen(world) : world).XY();
}

Rect UiRect::ScreenRect(const Camera* camera) const {
    const Rect rect = LocalRect();
    return Rect::FromCorners(LocalToScreen(rect.Min(), camera), LocalToScreen(rect.Max(), camera));
}

void UiRect::AddCoveredScreenRects(std::vector<Rect>& covered) const {
    const Object& object = GetObject();
    if (!object.IsActiveInHierarchy())
        return;
    // A graphic's box stands for its whole subtree, so its children are not visited.
    if (object.Get<Graphic>())
        return covered.push_back(ScreenRect());
    for (const Object* child : object.Children())
        if (const UiRect* rect = child->Get<UiRect>())
            rect->AddCoveredScreenRects(covered);
}

bool UiRect::ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const {
    const Rect rect = LocalRect();
    const std::optional<Vector2> local = ScreenToLocal(screenPoint, camera);
    return local && rect.Contains(*local);
}

void UiRect::OnEnabled() {
    // Runs even if the object was placed before, since the parent's rectangle may have changed
    // meanwhile.
    Place(ParentArea());
    Layout::MarkDirty(GetObject());
}

void UiRect::OnDisabled() {
    Layout::MarkDirty(GetObject());
}

void UiRect::OnFirstFrame() {
    AnnounceResize();
}

void UiRect::OnParentChanged() {
    // A move that kept the world position has changed the local one, which now counts from the new anchors.
    const Rect parentArea = ParentArea();
    // Must precede Place, which derives the anchored position of a moved object from this point.
    mAnchorPoint = AnchorPointIn(parentArea);
    Place(parentArea);
}

Rect UiRect::ParentArea() const {
    const UiRect* parent = ParentRect();
    return parent ? parent->LocalRect() : Rect{};
}

Vector2 UiRect::AnchorPointIn(const Rect& parentArea) const {
    // With a parent from (-200, -100) to (200, 100), both anchors at (1, 1) give (200, 100);
    // anchors (0, 0) and (1, 1) with a centred pivot give (0, 0).
    return parentArea.Min() + parentArea.Size() * (mAnchorMin + (mAnchorMax - mAnchorMin) * mPivot);
}

void UiRect::Refresh() {
    if (mPlaced)
        Place(ParentArea());
}

void UiRect::Place(const Rect& parentArea) {
    Object& object = GetObject();
    // Set first, so that a query made during the steps below reads the stored rectangle and does
    // not start another placement.
    mPlaced = true;
    // Read before the anchor point is replaced, because a position written from outside counts
    // from the old one.
    mAnchoredPosition = AnchoredPosition();
    mAnchorPoint = AnchorPointIn(parentArea);
    mLocalPosition = mAnchorPoint + mAnchoredPosition;
    if (object.LocalPosition().XY() != mLocalPosition)
        object.SetLocalPosition(Vector3(mLocalPosition, object.LocalPosition().z));

    const Vector2 size = parentArea.Size() * (mAnchorMax - mAnchorMin) + mSizeDelta;
    const Rect before = std::exchange(mRect, Rect{-size * mPivot, size});
    // Children depend on this rectangle in local space and not on where the object stands, so a
    // mere move ends here.
    if (mRect == before)
        return;
    // By index, since a listener below may add or remove children.
    for (int i = 0; i < object.ChildCount(); ++i)
        if (UiRect* child = object.Child(i).Get<UiRect>(); child && child->mPlaced)
            child->Place(mRect);
    // Comes after the children, so listeners find them placed. A new pivot shifts the rectangle
    // but leaves its size, and is not announced.
    if (size != before.Size())
        AnnounceResize();
}

void UiRect::AnnounceResize() {
    ForEachEnabled<RectListener>(GetObject(), [](RectListener& listener) { listener.OnRectResized(); });
}

void UiRect::Describe(Type<UiRect>& type) {
    // The shorthands write other settings: "anchor" also replaces the pivot, and "margins" reads
    // the anchors and size delta present when it is applied.
    type.Unique()
        .Setting("anchor", &NeverSaved<Anchor>,
                 [](UiRect& rect, std::optional<Anchor> preset) { preset ? rect.SetAnchor(*preset) : void(); })
        .Setting("anchorMin", &UiRect::AnchorMin, &UiRect::SetAnchorMin)
        .Setting("anchorMax", &UiRect::AnchorMax, &UiRect::SetAnchorMax)
        .Setting("pivot", &UiRect::Pivot, &UiRect::SetPivot)
        .Setting("size", &UiRect::SizeDelta, &UiRect::SetSizeDelta)
        .Setting("position", &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition)
        .Setting("margins", &NeverSaved<Margins>,
                 [](UiRect& rect, std::optional<Margins> margins) { margins ? rect.SetMargins(*margins) : void(); })
        .Property("rect", &UiRect::LocalRect)
        .Property("drivenBy", [](const UiRect& rect) { return rect.Driver() ? rect.Driver()->Address() : ""; });
}

} // namespace Engine
