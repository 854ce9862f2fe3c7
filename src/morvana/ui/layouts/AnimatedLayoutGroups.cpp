/*
 * Computes where the children of a row or column belong and lets them, and the cells of a grid,
 * ease towards their places. Arranging ends in SetChildAlongAxis, which starts a routine for a
 * child and axis, keeps the one already under way to the same place, or replaces it. The shared
 * list crList records these motions; a motion takes itself off the list when it ends, and
 * disabling the group stops and forgets them all. Measuring and arranging use the same
 * CalcAlongAxis, so the size a group asks for matches the one it hands out.
 */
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
    // A low of 80 and a high of 60 turn 50 into 80; std::clamp is undefined for such a pair.
    return value < low ? low : std::min(value, high);
}

} // namespace

template <class Group>
int ChildMotions<Group>::MotionCount() const {
    return int(std::ranges::count_if(crList, [](const CoroutineItem& item) { return item.cr.IsRunning(); }));
}

// Layout may call this again and again with unchanged results. A motion with exactly the same goal
// is left running, since restarting it would begin the easing anew each time; one with another
// goal is stopped, and its successor starts from wherever the child stands at that moment.
template <class Group>
void ChildMotions<Group>::SetChildAlongAxis(UiRect* rect, int axis, float pos, float size) {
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
    // Recorded before the start, because a child that is already close to its place finishes
    // inside Start, and Forget has to find the item by then.
    crList.push_back({*rect, axis, pos, size, {}});
    const std::size_t slot = crList.size() - 1;
    RoutineHandle handle = this->Start(Motion(*rect, axis, pos, size));
    // A motion that ended in its first step has already forgotten its item.
    if (slot < crList.size() && crList[slot].IsSameTarget(*rect, axis))
        crList[slot].cr = handle;
    // Sweeps out what no motion will remove itself: items of destroyed children, of children moved
    // out of this group and of routines that were stopped.
    std::erase_if(crList, [&](const CoroutineItem& item) {
        return !item.rTarget || !item.rTarget->GetObject().IsWithin(this->GetObject()) || !item.cr.IsRunning();
    });
}

// The child is held by a reference that empties on destruction, and is tested again after each
// wait, because it may be gone by the next frame.
template <class Group>
Routine ChildMotions<Group>::Motion(Ref<UiRect> rect, int axis, float pos, float size) {
    const Ref<UiRect> parent = rect->ParentRect();
    const Axis along = AxisOf(axis);
    // Without a parent the start equals the goal, so the child is placed at once.
    float startInset = pos;
    float startSize = size;
    if (parent) {
        const Rect own = rect->LocalRect();
        // The child's top left corner in the parent's space. As y grows upwards, the top inset is
        // measured down from the parent's upper edge: an edge at 50 and a corner at 20 give an
        // inset of 30.
        const Vector3 corner =
            parent->GetObject().InverseTransformPoint(rect->GetObject().TransformPoint({own.x, own.Max().y, 0}));
        const Rect area = parent->LocalRect();
        startInset = axis == 0 ? corner.x - area.x : area.Max().y - corner.y;
        startSize = rect->SizeDelta()[axis];
    }
    // Both the inset and the size must be within the snap distance to skip the glide; an inset off
    // by 0.3 with a size off by 2 still animates.
    if (std::abs(startInset - pos) > kSnapDistance || std::abs(startSize - size) > kSnapDistance) {
        AWAIT(Wait::NextFrame());
        // One frame has passed already, so its time is counted. An animation time of zero fails
        // the condition on entry, which also keeps the division below from meeting a zero. Halfway
        // through, a child gliding from 100 to 20 stands at 60.
        for (float elapsed = Time::Delta();
             rect && parent && rect->GetObject().IsWithin(parent->GetObject()) && elapsed < animationTime;
             elapsed += Time::Delta()) {
            const float s = SmoothStep(0, 1, Clamp01(elapsed / animationTime));
            rect->SetInsetAndSize(along, Lerp(startInset, pos, s), Lerp(startSize, size, s));
            AWAIT(Wait::NextFrame());
        }
    }
    // The last step of the loop stays short of the full share, so the exact goal is written here.
    if (rect)
        rect->SetInsetAndSize(along, pos, size);
    Forget(rect.Get(), axis);
}

template <class Group>
void ChildMotions<Group>::Forget(const UiRect* rect, int axis) {
    // A child destroyed meanwhile has left an empty reference, which still finds its item.
    const auto item = std::ranges::find_if(
        crList, [&](const CoroutineItem& each) { return each.rTarget.Get() == rect && each.axis == axis; });
    if (item != crList.end())
        crList.erase(item);
}

template <class Group>
void ChildMotions<Group>::OnDisabled() {
    // A motion cut short must not count as heading for its target when the group comes back.
    this->StopRoutines();
    crList.clear();
    Group::OnDisabled();
}

template <class Group>
void ChildMotions<Group>::Describe(Type<ChildMotions>& type) {
    type.template Inherits<Group>()
        .Setting("animationTime", &ChildMotions::animationTime, &ChildMotions::SetAnimationTime)
        .Setting("disableAnimation", &ChildMotions::disableAnimation, &ChildMotions::SetDisableAnimation)
        .Property("motionCount", &ChildMotions::MotionCount);
}

// The template's members are defined in this source file, so a group type used as its base
// elsewhere needs an instantiation here, or linking fails.
template class ChildMotions<LayoutGroup>;
template class ChildMotions<GridLayout>;

void AnimatedLayoutGroup::Describe(Type<AnimatedLayoutGroup>& type) {
    type.Inherits<ChildMotions<LayoutGroup>>();
}

void AnimatedGridLayout::Describe(Type<AnimatedGridLayout>& type) {
    type.Inherits<ChildMotions<GridLayout>>();
}

// Forced expansion raises the flexible size to at least 1, so a child that asks for no extra room
// still takes a share; a larger value of its own is kept.
LayoutSizes AnimatedHorizontalOrVerticalLayoutGroup::SizesOf(const UiRect& child, int axis) const {
    LayoutSizes sizes = Layout::SizesOf(child.GetObject(), AxisOf(axis));
    if (axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight)
        sizes.flexible = std::max(sizes.flexible, 1.f);
    return sizes;
}

LayoutSizes AnimatedHorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) const {
    const float padding = GetPadding().Sum(AxisOf(axis));
    // True on the axis where the children lie side by side rather than in sequence: the width of a
    // column and the height of a row. There the largest child decides; on the other axis the sizes
    // add up.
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
    // The loop added a gap after every child, one too many. Children of 30 and 50 with a spacing
    // of 10 and a padding of 20 come to 120, less 10 is 110. An empty group keeps just its
    // padding.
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
            // In a room of 200 with a padding of 20, a child with minimum 50 and preferred 100
            // gets 100, or 180 if it is flexible.
            const float size = ClampLowFirst(room - padding, sizes.min, sizes.flexible > 0 ? room : sizes.preferred);
            SetChildAlongAxis(child, axis, StartOffset(which, size), size);
        }
        return;
    }
    const LayoutSizes total = CalcAlongAxis(axis, isVertical);
    float position = GetPadding().Start(which);
    // With no flexible child the surplus goes to nobody, so the block as a whole is shifted by the
    // alignment offset.
    if (total.flexible == 0 && total.preferred < room)
        position = StartOffset(which, total.preferred - padding);
    // Between minimum and preferred all children grow by the same fraction: totals of 100 and 200
    // in a room of 150 give 0.5, and a child of 40 to 80 gets 60. Equal totals would divide by
    // zero and use 0.
    const float blend = total.min != total.preferred ? Clamp01((room - total.min) / (total.preferred - total.min)) : 0;
    // Room beyond the preferred total is split by flexible weight: 300 against 200 with a total
    // weight of 2 gives 50 per unit.
    const float share = room > total.preferred && total.flexible > 0 ? (room - total.preferred) / total.flexible : 0;
    for (UiRect* child : children) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        const float size = sizes.min + (sizes.preferred - sizes.min) * blend + sizes.flexible * share;
        SetChildAlongAxis(child, axis, position, size);
        position += size + m_Spacing;
    }
}

LayoutSizes AnimatedHorizontalOrVerticalLayoutGroup::InnerSizes(Axis axis, bool isVertical) const {
    // The base adds the padding back.
    const LayoutSizes total = CalcAlongAxis(IndexOf(axis), isVertical);
    const float padding = GetPadding().Sum(axis);
    return {total.min - padding, total.preferred - padding, total.flexible};
}

void AnimatedHorizontalOrVerticalLayoutGroup::Describe(Type<AnimatedHorizontalOrVerticalLayoutGroup>& type) {
    using Group = AnimatedHorizontalOrVerticalLayoutGroup;
    type.Inherits<AnimatedLayoutGroup>()
        .Setting("spacing", &Group::m_Spacing, &Group::SetSpacing)
        .Setting("childForceExpandWidth", &Group::m_ChildForceExpandWidth, &Group::SetChildForceExpandWidth)
        .Setting("childForceExpandHeight", &Group::m_ChildForceExpandHeight, &Group::SetChildForceExpandHeight);
}

LayoutSizes AnimatedHorizontalLayoutGroup::MeasureChildren(Axis axis) {
    return InnerSizes(axis, false);
}

void AnimatedHorizontalLayoutGroup::Arrange(Axis axis) {
    SetChildrenAlongAxis(IndexOf(axis), false);
}

void AnimatedHorizontalLayoutGroup::Describe(Type<AnimatedHorizontalLayoutGroup>& type) {
    type.Inherits<AnimatedHorizontalOrVerticalLayoutGroup>();
}

LayoutSizes AnimatedVerticalLayoutGroup::MeasureChildren(Axis axis) {
    return InnerSizes(axis, true);
}

void AnimatedVerticalLayoutGroup::Arrange(Axis axis) {
    SetChildrenAlongAxis(IndexOf(axis), true);
}

void AnimatedVerticalLayoutGroup::Describe(Type<AnimatedVerticalLayoutGroup>& type) {
    type.Inherits<AnimatedHorizontalOrVerticalLayoutGroup>();
}

} // namespace Morvana
