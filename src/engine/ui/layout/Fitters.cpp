/*
 * Sizes a rectangle from its own content, or holds it at a ratio of width to height. Layout calls
 * Arrange once per axis, widths first. ContentFitter reads the combined wishes of its object, cuts
 * them to the room in the parent if margins are set, and compares the parent's size on each frame.
 * AspectFitter is a source as well as a controller: where one side follows from the other, Arrange
 * applies the very size that Sizes reports.
 */
#include "engine/ui/layout/Fitters.h"

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

void ContentFitter::Arrange(Axis axis) {
    const Fit fit = axis == Axis::Horizontal ? mWidth : mHeight;
    if (fit == Fit::None || LayoutGroup::Places(GetObject()))
        return;
    const LayoutSizes wish = Layout::SizesOf(GetObject(), axis);
    // SizesOf returns nothing negative, so an object whose sources state no wish shrinks to 0
    // here.
    float size = fit == Fit::Min ? wish.min : wish.preferred;
    if (mWithin) {
        size = std::min(size, RoomInParent(axis));
        if (const UiRect* parent = GetRect().ParentRect())
            mParentSize = parent->Size();
    }
    GetRect().SetSize(axis, size);
}

// Two unset values compare equal, but unset differs from margins of zero: the first lifts the
// limit, the second holds the rectangle to the parent's edges.
void ContentFitter::SetWithin(std::optional<Margins> margins) {
    const auto sides = [](const std::optional<Margins>& m) {
        return m ? std::optional(Vector4(m->left, m->top, m->right, m->bottom)) : std::nullopt;
    };
    if (sides(margins) == sides(mWithin))
        return;
    mWithin = margins;
    MarkDirty();
}

void ContentFitter::OnFrame() {
    if (!mWithin)
        return;
    const UiRect* parent = GetRect().ParentRect();
    if (parent && parent->Size() != mParentSize)
        MarkDirty();
}

float ContentFitter::RoomInParent(Axis axis) const {
    const UiRect& rect = GetRect();
    const UiRect* parent = rect.ParentRect();
    if (!parent)
        return kInfinity;
    const int i = IndexOf(axis);
    const Rect area = parent->LocalRect();
    const bool across = axis == Axis::Horizontal;
    // Positions grow upwards along the vertical axis, so the bottom margin raises the low end and
    // the top margin lowers the high end.
    const float low = area.Min()[i] + (across ? mWithin->left : mWithin->bottom);
    const float high = area.Max()[i] - (across ? mWithin->right : mWithin->top);
    // The pivot stays put as the size changes; the rectangle grows from it in the shares the pivot gives.
    const float reference = Lerp(rect.AnchorMin()[i], rect.AnchorMax()[i], rect.Pivot()[i]);
    const float origin = area.Min()[i] + reference * area.Size()[i] + rect.AnchoredPosition()[i];
    const float pivot = rect.Pivot()[i];
    float room = kInfinity;
    // Only the share `pivot` of the size lies on the low side. With low 10, high 390, origin 100
    // and pivot 0.5, the low side allows 90 / 0.5 = 180 and the high side 290 / 0.5 = 580, so 180
    // is the limit. A pivot at an end grows one way only, and skipping the other side avoids a
    // division by zero.
    if (pivot > 0)
        room = std::min(room, (origin - low) / pivot);
    if (pivot < 1)
        room = std::min(room, (high - origin) / (1 - pivot));
    // A pivot that lies outside the margins gives a negative room, which becomes a size of 0.
    return std::max(room, 0.f);
}

void ContentFitter::Describe(Type<ContentFitter>& type) {
    type.Inherits<LayoutComponent>()
        .Unique()
        .Setting("width", &ContentFitter::mWidth, &ContentFitter::SetWidth)
        .Setting("height", &ContentFitter::mHeight, &ContentFitter::SetHeight)
        .Setting("within", &ContentFitter::Within, &ContentFitter::SetWithin);
}

// A refused ratio leaves the former one in place, which keeps the divisions by `mRatio` below
// finite. NaN fails the first test.
void AspectFitter::SetRatio(float ratio) {
    if (ratio > 0 && std::isfinite(ratio))
        Change(mRatio, ratio);
}

// At ratio 2, a width of 300 asks for a height of 150. The minimum and the flexible share stay at
// -1, so that other sources decide them.
LayoutSizes AspectFitter::Sizes(Axis axis) const {
    if (mMode == AspectMode::HeightFromWidth && axis == Axis::Vertical)
        return {-1, GetRect().Size().x / mRatio, -1};
    if (mMode == AspectMode::WidthFromHeight && axis == Axis::Horizontal)
        return {-1, GetRect().Size().y * mRatio, -1};
    return {};
}

void AspectFitter::Arrange(Axis axis) {
    UiRect& rect = GetRect();
    if (mMode == AspectMode::FitInParent || mMode == AspectMode::CoverParent) {
        FitParent();
    } else if (const float size = Sizes(axis).preferred; size >= 0) {
        rect.SetSize(axis, size);
    } else if (mMode == AspectMode::WidthFromHeight && std::abs(rect.Size().y * mRatio - rect.Size().x) > 0.01f) {
        // The tolerance ends the rounds once the width agrees with the height. MarkResized would
        // not do here, because it ignores a layout that is running.
        MarkDirty(); // Widths are settled before heights, so a new height takes another round.
    }
}

void AspectFitter::FitParent() {
    UiRect& rect = GetRect();
    const UiRect* parent = rect.ParentRect();
    if (!parent)
        return;
    const Vector2 room = parent->Size();
    // At ratio 2 in a room of 300 by 200, the full height would need a width of 400. Fitting
    // therefore takes the width and gives 300 by 150, while covering takes the height and gives
    // 400 by 200.
    const bool widthDecides = (room.y * mRatio > room.x) == (mMode == AspectMode::FitInParent);
    // Stretched over the parent, the rectangle hears of each change of the parent's size.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetAnchoredPosition({});
    rect.SetSize(widthDecides ? Vector2(room.x, room.x / mRatio) : Vector2(room.y * mRatio, room.y));
}

void AspectFitter::Describe(Type<AspectFitter>& type) {
    type.Inherits<LayoutComponent>()
        .Unique()
        .Setting("mode", &AspectFitter::mMode, &AspectFitter::SetMode)
        .Setting("ratio", &AspectFitter::Ratio, &AspectFitter::SetRatio);
}

} // namespace Engine
