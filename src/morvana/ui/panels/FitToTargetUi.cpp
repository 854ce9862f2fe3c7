/*
 * Copies the target's pivot, size, position, rotation and scale to its own rectangle.
 */
#include "morvana/ui/panels/FitToTargetUi.h"

using namespace Engine;

namespace Morvana {

void FitToTargetUi::FitTo() {
    if (!target)
        return;
    Object& object = GetObject();
    const Object& followed = target->GetObject();
    UiRect& rect = UiRect::Of(object);
    // Anchors that meet in one point make the size delta equal the size itself.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot(target->Pivot());
    rect.SetSizeDelta(target->Size());
    object.SetPosition(followed.Position());
    object.SetRotation(followed.Rotation());
    // Divides out the parent's scale: a target at 2 under a parent at 4 gives 0.5.
    object.SetLocalScale(followed.WorldScale() / (object.Parent() ? object.Parent()->WorldScale() : kUnitScale));
}

void FitToTargetUi::Describe(Type<FitToTargetUi>& type) {
    type.Requires<UiRect>().Setting("target", &FitToTargetUi::target).Operation("FitTo", &FitToTargetUi::FitTo);
}

} // namespace Morvana
