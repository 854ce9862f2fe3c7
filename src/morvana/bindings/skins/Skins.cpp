/*
 * Applies variables to the graphic or rectangle they drive. RefreshSkin checks mBindingData and
 * mBindingTarget before it calls ProcessBinding, so the methods here use both unchecked.
 */
#include "morvana/bindings/skins/Skins.h"

using namespace Engine;

namespace Morvana {

void SkinUiGraphics::ProcessBinding() {
    c = overrideAlpha ? mBindingData->Value().WithAlpha(alpha) : mBindingData->Value();
    mBindingTarget->SetColor(c);
}

void SkinUiGraphics::Describe(Type<SkinUiGraphics>& type) {
    type.Inherits<SkinUiBindingBase>()
        .Setting("overrideAlpha", &SkinUiGraphics::overrideAlpha)
        .Setting("alpha", &SkinUiGraphics::alpha);
}

void SkinUiLayout::Describe(Type<SkinUiLayout>& type) {
    type.Inherits<SkinUiBindingBase>().Requires<LayoutElement>();
}

void SkinUiLineThickness::ProcessBinding() {
    UiRect& rect = *mBindingTarget;
    // Equal anchors mean that the rectangle is not stretched along that axis, so its size there is
    // the thickness. Anchors from (0, 0.5) to (1, 0.5) are equal in y, so the height is set. With
    // both axes stretched, or neither, no axis is the thin one and the size stays as it is.
    const bool isThinInX = Approximately(rect.AnchorMin().x, rect.AnchorMax().x);
    const bool isThinInY = Approximately(rect.AnchorMin().y, rect.AnchorMax().y);
    if (isThinInX == isThinInY)
        Log::Warning("Thickness cannot be set for Sceneobject : (bad anchor){}", GetObject().Name());
    else
        rect.SetSize(isThinInX ? Axis::Horizontal : Axis::Vertical, mBindingData->Value());
}

void SkinUiLineThickness::Describe(Type<SkinUiLineThickness>& type) {
    type.Inherits<SkinUiBindingBase>().Requires<UiRect>();
}

} // namespace Morvana
