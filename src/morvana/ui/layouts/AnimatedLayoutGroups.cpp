#include "morvana/ui/layouts/AnimatedLayoutGroups.h"

using namespace Engine;

namespace Morvana {

namespace {

/// The distance under which a child is put in its place at once.
constexpr float kSnapDistance = 0.5f;

Axis AxisOf(int axis) {
    return axis == 0 ? Axis::Horizontal : Axis::Vertical;
}

/// Low wins over high, as in the clamp that the stacking rules were written with.
float ClampLowFirst(float value, float low, float high) {
    return value < low ? low : std::min(value, high);
}

} // namespace

int AnimatedLayoutGroup::MotionCount() const {
    return int(std::ranges::count_if(crList, [](const CoroutineItem& item) { return item.cr.IsRunning(); }));
}

void AnimatedLayoutGroup::SetChildAlongAxis(UiRect* rect, int axis, float pos, float size) {
    if (!rect)
        return;
    rect->Drive(*this);
    if (disableAnimation) {
        rect->SetInsetAndSize(AxisOf(axis), pos, size);
        return;
    }
    const auto running = std::ranges::find_if(
        crList, [&](const CoroutineItem& item) { return item.IsSameTarget(*rect, axis) && item.cr.IsRunning(); });
    if (running != crList.end()) {
        if (running->IsSameValue(pos, size))
            return;
        running->cr.Stop();
        crList.erase(running);
    }
    crList.push_back({*rect, axis, pos, size, {}});
    const std::size_t slot = crList.size() - 1;
    RoutineHandle handle = Start(Motion(*rect, axis, pos, size));
    // A motion that ended in its first step has already forgotten its item.
    if (slot < crList.size() && crList[slot].IsSameTarget(*rect, axis))
        crList[slot].cr = handle;
    std::erase_if(crList, [&](const CoroutineItem& item) {
        return !item.rTarget || !item.rTarget->GetObject().IsWithin(GetObject()) || !item.cr.IsRunning();
    });
}

Routine AnimatedLayoutGroup::Motion(Ref<UiRect> rect, int axis, float pos, float size) {
    const Ref<UiRect> parent = rect->ParentRect();
    const Axis along = AxisOf(axis);
    float startInset = pos;
    float startSize = size;
    if (parent) {
        const Rect own = rect->LocalRect();
        const Vector3 corner =
            parent->GetObject().InverseTransformPoint(rect->GetObject().TransformPoint({own.x, own.Max().y, 0}));
        const Rect area = parent->LocalRect();
        startInset = axis == 0 ? corner.x - area.x : area.Max().y - corner.y;
        startSize = rect->SizeDelta()[axis];
    }
    if (std::abs(startInset - pos) > kSnapDistance || std::abs(startSize - size) > kSnapDistance) {
        AWAIT(Wait::NextFrame());
        for (float elapsed = Time::Delta();
             rect && parent && rect->GetObject().IsWithin(parent->GetObject()) && elapsed < animationTime;
             elapsed += Time::Delta()) {
            const float s = SmoothStep(0, 1, Clamp01(elapsed / animationTime));
            rect->SetInsetAndSize(along, Lerp(startInset, pos, s), Lerp(startSize, size, s));
            AWAIT(Wait::NextFrame());
        }
    }
    if (rect)
        rect->SetInsetAndSize(along, pos, size);
    Forget(rect.Get(), axis);
}

void AnimatedLayoutGroup::Forget(const UiRect* rect, int axis) {
    const auto item =
        std::ranges::find_if(crList, [&](const CoroutineItem& each) { return each.IsSameTarget(*rect, axis); });
    if (item != crList.end())
        crList.erase(item);
}

void AnimatedLayoutGroup::OnDisabled() {
    // A motion cut short must not count as heading for its target when the group comes back.
    StopRoutines();
    crList.clear();
    LayoutGroup::OnDisabled();
}

void AnimatedLayoutGroup::Describe(Type<AnimatedLayoutGroup>& type) {
    type.Inherits<LayoutGroup>()
        .Setting("animationTime", &AnimatedLayoutGroup::animationTime, &AnimatedLayoutGroup::SetAnimationTime)
        .Setting("disableAnimation", &AnimatedLayoutGroup::disableAnimation, &AnimatedLayoutGroup::SetDisableAnimation)
        .Property("motionCount", &AnimatedLayoutGroup::MotionCount);
}

LayoutSizes AnimatedHorizontalOrVerticalLayoutGroup::SizesOf(const UiRect& child, int axis) const {
    LayoutSizes sizes = Layout::SizesOf(child.GetObject(), AxisOf(axis));
    if (axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight)
        sizes.flexible = std::max(sizes.flexible, 1.f);
    return sizes;
}

LayoutSizes AnimatedHorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) const {
    const float padding = GetPadding().Sum(AxisOf(axis));
    const bool across = isVertical == (axis == 0);
    LayoutSizes total{padding, padding, 0};
    const std::vector<UiRect*> children = Children();
    for (const UiRect* child : children) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        if (across)
            total = {std::max(total.min, sizes.min + padding), std::max(total.preferred, sizes.preferred + padding),
                     std::max(total.flexible, sizes.flexible)};
        else
            total = {total.min + sizes.min + m_Spacing, total.preferred + sizes.preferred + m_Spacing,
                     total.flexible + sizes.flexible};
    }
    if (!across && !children.empty()) {
        total.min -= m_Spacing;
        total.preferred -= m_Spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void AnimatedHorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const Axis which = AxisOf(axis);
    const float room = GetRect().Size(which);
    const float padding = GetPadding().Sum(which);
    const std::vector<UiRect*> children = Children();
    if (isVertical == (axis == 0)) {
        for (UiRect* child : children) {
            const LayoutSizes sizes = SizesOf(*child, axis);
            const float size = ClampLowFirst(room - padding, sizes.min, sizes.flexible > 0 ? room : sizes.preferred);
            SetChildAlongAxis(child, axis, StartOffset(which, size), size);
        }
        return;
    }
    const LayoutSizes total = CalcAlongAxis(axis, isVertical);
    float position = GetPadding().Start(which);
    if (total.flexible == 0 && total.preferred < room)
        position = StartOffset(which, total.preferred - padding);
    const float blend = total.min != total.preferred ? Clamp01((room - total.min) / (total.preferred - total.min)) : 0;
    const float share = room > total.preferred && total.flexible > 0 ? (room - total.preferred) / total.flexible : 0;
    for (UiRect* child : children) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        const float size = sizes.min + (sizes.preferred - sizes.min) * blend + sizes.flexible * share;
        SetChildAlongAxis(child, axis, position, size);
        position += size + m_Spacing;
    }
}

void AnimatedHorizontalOrVerticalLayoutGroup::Describe(Type<AnimatedHorizontalOrVerticalLayoutGroup>& type) {
    using Group = AnimatedHorizontalOrVerticalLayoutGroup;
    type.Inherits<AnimatedLayoutGroup>()
        .Setting("spacing", &Group::m_Spacing, &Group::SetSpacing)
        .Setting("childForceExpandWidth", &Group::m_ChildForceExpandWidth, &Group::SetChildForceExpandWidth)
        .Setting("childForceExpandHeight", &Group::m_ChildForceExpandHeight, &Group::SetChildForceExpandHeight);
}

LayoutSizes AnimatedVerticalLayoutGroup::MeasureChildren(Axis axis) {
    // The base adds the padding back.
    const LayoutSizes total = CalcAlongAxis(IndexOf(axis), true);
    const float padding = GetPadding().Sum(axis);
    return {total.min - padding, total.preferred - padding, total.flexible};
}

void AnimatedVerticalLayoutGroup::Arrange(Axis axis) {
    SetChildrenAlongAxis(IndexOf(axis), true);
}

void AnimatedVerticalLayoutGroup::Describe(Type<AnimatedVerticalLayoutGroup>& type) {
    type.Inherits<AnimatedHorizontalOrVerticalLayoutGroup>();
}

} // namespace Morvana
