/*
 * Lays a rectangle along a line between two points. SetLine turns screen points into a start, an
 * angle and a length in the parent's space and stores them; SetDirty applies the stored values to
 * the rectangle, and also runs after enabling and on a resize.
 */
#include "morvana/ui/shapes/UIRectLine.h"

using namespace Engine;

namespace Morvana {

void UIRectLine::SetLine(Vector2 screenStartPosition, Vector2 screenEndPostion) {
    const Ref parent(UiRect::Of(GetObject()).ParentRect());
    const std::optional<Vector2> start = parent->ScreenToLocal(screenStartPosition, nullptr);
    const std::optional<Vector2> end = parent->ScreenToLocal(screenEndPostion, nullptr);
    if (!start || !end)
        return;
    localStartPos = *start;
    // From (0, 0) to (30, 40) the angle is about 53.13 degrees and the length 50. With a
    // minDisplaySize of 50 the content stays off, as the length must exceed it.
    localRotation = SignedAngle({1, 0}, *end - *start);
    localDeltaX = Distance(*start, *end);
    SetDirty();
}

void UIRectLine::SetDirty() {
    // Values stored while the component is inactive are kept, and OnEnabled applies them.
    if (!IsActiveAndEnabled())
        return;
    UiRect& rect = UiRect::Of(GetObject());
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The pivot in the middle of the left side puts that end on the start point and makes the
    // rotation turn about it.
    rect.SetPivot({0, 0.5f});
    GetObject().SetLocalPosition(Vector3(localStartPos));
    GetObject().SetLocalEulerAngles({0, 0, localRotation});
    rect.SetSizeDelta({localDeltaX, rect.SizeDelta().y});
    if (content)
        content->SetActive(localDeltaX > minDisplaySize);
}

void UIRectLine::OnEnabled() {
    CallAfter(0, [this] { SetDirty(); });
}

void UIRectLine::Describe(Type<UIRectLine>& type) {
    type.Requires<UiRect>()
        .Setting("content", &UIRectLine::content)
        .Setting("minDisplaySize", &UIRectLine::minDisplaySize)
        .Setting("localStartPos", &UIRectLine::localStartPos)
        .Setting("localRotation", &UIRectLine::localRotation)
        .Setting("localDeltaX", &UIRectLine::localDeltaX)
        .Operation("SetLine", &UIRectLine::SetLine)
        .Operation("SetDirty", &UIRectLine::SetDirty);
}

} // namespace Morvana
