/*
 * Measures children and places them in a row or a column. Along the stacking axis, both passes
 * take the children's wishes from WishesAlong and add them up in Total, so the room asked for and
 * the room handed out follow the same rules. Across it, each child is sized by itself, and the
 * group asks for the largest wish.
 */
#include "engine/ui/layout/StackLayout.h"

namespace Engine {

namespace {

LayoutSizes Largest(const std::vector<UiRect*>& children, Axis axis) {
    // Starting from 0 rather than -1 gives an empty group a size of zero, and keeps unset wishes
    // from showing through.
    LayoutSizes largest{0, 0, 0};
    for (const UiRect* child : children) {
        const LayoutSizes wish = Layout::SizesOf(child->GetObject(), axis);
        largest = {std::max(largest.min, wish.min), std::max(largest.preferred, wish.preferred),
                   std::max(largest.flexible, wish.flexible)};
    }
    return largest;
}

} // namespace

StackLayout::StackLayout(Axis axis, bool stretch, Alignment align) : mAxis(axis), mStretch(stretch) {
    SetAlign(align);
}

std::vector<LayoutSizes> StackLayout::WishesAlong(const std::vector<UiRect*>& children) const {
    if (mEqual) {
        const LayoutSizes largest = Largest(children, mAxis);
        // Equal wishes with a share of 1 each get equal sizes, whether room is short or spare.
        return std::vector(children.size(), LayoutSizes{largest.min, largest.preferred, 1});
    }
    std::vector<LayoutSizes> wishes;
    for (const UiRect* child : children) {
        LayoutSizes wish = Layout::SizesOf(child->GetObject(), mAxis);
        if (mExpand)
            wish.flexible = std::max(wish.flexible, 1.f);
        wishes.push_back(wish);
    }
    return wishes;
}

LayoutSizes StackLayout::Total(const std::vector<LayoutSizes>& wishes) const {
    // Without the test for empty, the unsigned size() - 1 would wrap round to a huge number.
    const float gaps = wishes.empty() ? 0 : mSpacing * float(wishes.size() - 1);
    LayoutSizes total{gaps, gaps, 0};
    for (const LayoutSizes& wish : wishes)
        total = {total.min + wish.min, total.preferred + wish.preferred, total.flexible + wish.flexible};
    return total;
}

// A group never asks for spare room itself: that a child is flexible inside it says nothing about the group.
LayoutSizes StackLayout::MeasureChildren(Axis axis) {
    const LayoutSizes sizes = axis == mAxis ? Total(WishesAlong(Children())) : Largest(Children(), axis);
    return {sizes.min, sizes.preferred, -1};
}

void StackLayout::Arrange(Axis axis) {
    if (axis == mAxis)
        ArrangeAlong();
    else
        ArrangeAcross(axis);
}

void StackLayout::ArrangeAlong() {
    std::vector<UiRect*> children = Children();
    // Reversed before the wishes are gathered, because wishes and children are paired by index
    // below.
    if (mReverse)
        std::ranges::reverse(children);
    const std::vector<LayoutSizes> wishes = WishesAlong(children);
    const LayoutSizes total = Total(wishes);

    const float room = InnerSize(mAxis);
    const float spare = std::max(0.f, room - total.preferred);
    // Two children with minimum 20 and preferred 60, spaced by 10, total 50 and 130. A room of 90
    // lies halfway, so each gets 40, and 40 + 10 + 40 fills it. The gaps are in both totals and so
    // do not shrink.
    const float towardsPreferred = InverseLerp(total.min, total.preferred, room);
    const float perFlexible = total.flexible > 0 ? spare / total.flexible : 0;

    // Flexible children use up the spare room, so the run starts at the padding. Otherwise it is
    // as long as the preferred total, or the room if that is less, and the alignment shifts it:
    // with a room of 100 and a total of 60, 40 is left to share out.
    float inset = StartOffset(mAxis, total.flexible > 0 ? room : room - spare);
    for (std::size_t index = 0; index < children.size(); ++index) {
        const LayoutSizes& wish = wishes[index];
        const float size = Lerp(wish.min, wish.preferred, towardsPreferred) + wish.flexible * perFlexible;
        children[index]->SetInsetAndSize(mAxis, inset, size);
        inset += size + mSpacing;
    }
}

void StackLayout::ArrangeAcross(Axis axis) {
    const float room = InnerSize(axis);
    for (UiRect* child : Children()) {
        const LayoutSizes wish = Layout::SizesOf(child->GetObject(), axis);
        // Stretched or flexible children take the whole room, others stop at their preferred size.
        // The minimum holds even when the room is smaller, so such a child sticks out.
        const float size = Clamp(room, wish.min, mStretch || wish.flexible > 0 ? kInfinity : wish.preferred);
        child->SetInsetAndSize(axis, StartOffset(axis, size), size);
    }
}

void StackLayout::Describe(Type<StackLayout>& type) {
    type.Inherits<LayoutGroup>()
        .Setting("spacing", &StackLayout::mSpacing, &StackLayout::SetSpacing)
        .Setting("stretch", &StackLayout::mStretch, &StackLayout::SetStretch)
        .Setting("equal", &StackLayout::mEqual, &StackLayout::SetEqual)
        .Setting("expand", &StackLayout::mExpand, &StackLayout::SetExpand)
        .Setting("reverse", &StackLayout::mReverse, &StackLayout::SetReverse);
}

} // namespace Engine
