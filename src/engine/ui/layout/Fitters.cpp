#include "engine/ui/layout/Fitters.h"

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

void ContentFitter::Arrange(Axis axis) {
    const Fit fit = axis == Axis::Horizontal ? mWidth : mHeight;
    if (fit == Fit::None || LayoutGroup::Places(GetObject()))
        return;
    const LayoutSizes wish = Layout::SizesOf(GetObject(), axis);
    GetRect().SetSize(axis, fit == Fit::Min ? wish.min : wish.preferred);
}

void ContentFitter::Describe(Type<ContentFitter>& type) {
    type.Inherits<LayoutComponent>()
        .Unique()
        .Setting("width", &ContentFitter::mWidth, &ContentFitter::SetWidth)
        .Setting("height", &ContentFitter::mHeight, &ContentFitter::SetHeight);
}

void AspectFitter::SetRatio(float ratio) {
    if (ratio > 0 && std::isfinite(ratio))
        Change(mRatio, ratio);
}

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
        MarkDirty(); // Widths are settled before heights, so a new height takes another round.
    }
}

void AspectFitter::FitParent() {
    UiRect& rect = GetRect();
    const UiRect* parent = rect.ParentRect();
    if (!parent)
        return;
    const Vector2 room = parent->Size();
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
