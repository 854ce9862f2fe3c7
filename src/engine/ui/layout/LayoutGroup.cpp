/*
 * Decides which children a layout group places, and how much room the group asks for. Measure gets
 * the children's need from the derived class through MeasureChildren, adds the padding and keeps
 * the result per axis for Sizes to hand out. Children and Places share the test in TakesPart;
 * Children also demands a UiRect.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

namespace {

// The element's wish to be ignored counts only while the element is enabled.
bool TakesPart(const Object& child) {
    const LayoutElement* element = child.Get<LayoutElement>();
    return child.IsActiveInHierarchy() && !(element && element->IsEnabled() && element->IgnoreLayout());
}

} // namespace

void Padding::ReadFrom(const Json& json, Reader& reader) {
    if (json.IsInteger())
        left = top = right = bottom = json.AsInt();
    else if (json.Items().size() == 4 && std::ranges::all_of(json.Items(), &Json::IsInteger))
        *this = {json.Items()[0].AsInt(), json.Items()[1].AsInt(), json.Items()[2].AsInt(), json.Items()[3].AsInt()};
    else
        reader.FailExpecting("a whole number or [left, top, right, bottom]", json);
}

Json Padding::WriteTo(Writer&) const {
    if (left == top && top == right && right == bottom)
        return left;
    return Json::Array{left, top, right, bottom};
}

bool LayoutGroup::Places(const Object& child) {
    const LayoutGroup* group = child.Parent() ? child.Parent()->Get<LayoutGroup>() : nullptr;
    return group && group->IsEnabled() && TakesPart(child);
}

void LayoutGroup::Measure(Axis axis) {
    const LayoutSizes inner = MeasureChildren(axis);
    const float padding = mPadding.Sum(axis);
    // An inner {50, 30, -1} with 10 of padding becomes {60, 60, -1}: the preferred size is raised
    // to the minimum, and the flexible value is a share, not a length, so it gets no padding.
    mSizes[IndexOf(axis)] = {inner.min + padding, std::max(inner.min, inner.preferred) + padding, inner.flexible};
}

std::vector<UiRect*> LayoutGroup::Children() const {
    std::vector<UiRect*> children;
    for (const Object* child : GetObject().Children())
        if (UiRect* rect = child->Get<UiRect>(); rect && TakesPart(*child))
            children.push_back(rect);
    return children;
}

float LayoutGroup::AlignmentShare(Axis axis) const {
    return SharesOf(mAlign)[IndexOf(axis)];
}

float LayoutGroup::StartOffset(Axis axis, float size) const {
    // With 10 of left padding, 100 of inner room, a size of 40 and a share of 0.5, this gives 10 +
    // 60 * 0.5 = 40. A size beyond the room makes the offset smaller than the padding, unless the
    // share is 0.
    return mPadding.Start(axis) + (InnerSize(axis) - size) * AlignmentShare(axis);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Inherits<LayoutComponent>()
        .Unique()
        .Setting("padding", &LayoutGroup::mPadding, &LayoutGroup::SetPadding)
        .Setting("align", &LayoutGroup::mAlign, &LayoutGroup::SetAlign);
}

} // namespace Engine
