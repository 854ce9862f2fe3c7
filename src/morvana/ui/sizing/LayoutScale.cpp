/*
 * Multiplies authored sizes by a shared variable. Creation captures the sizes once and writes them
 * scaled; a later change of the variable goes through RefreshScale, which writes again and lays
 * out at once. Each write starts from the captured values, so successive factors do not compound.
 */
#include "morvana/ui/sizing/LayoutScale.h"

using namespace Engine;

namespace Morvana {

void LayoutScale::RefreshScale() {
    // Before waking there is nothing captured to scale.
    if (!HasWoken())
        return;
    WriteSizes();
    if (UiRect* rect = GetObject().GetInParents<UiRect>())
        Layout::RebuildNow(rect->GetObject());
}

// A side of 5 at a scale of 1.3 comes to 6.5 and is returned as 6.
Padding LayoutScale::Scaled(Padding padding) const {
    // In single precision: 10 × 1.3 must give 13.
    for (int* side : {&padding.left, &padding.top, &padding.right, &padding.bottom})
        *side = TruncateToInt(float(*side) * Scale());
    return padding;
}

void LayoutScale::OnCreated() {
    // Must precede the first write, which overwrites the very values that are read here.
    Capture();
    if (!scale)
        return;
    scale->onChanged.Add(this, &LayoutScale::RefreshScale);
    WriteSizes();
}

void LayoutScale::Describe(Type<LayoutScale>& type) {
    type.Setting("scale", &LayoutScale::scale).Operation("RefreshScale", &LayoutScale::RefreshScale);
}

void MorvanaGridLayoutScale::Capture() {
    LayoutGroupScale::Capture();
    mCellSize = Target<GridLayout>().CellSize();
}

// Unlike the padding, the cells keep their fractions.
void MorvanaGridLayoutScale::WriteSizes() {
    LayoutGroupScale::WriteSizes();
    Target<GridLayout>().SetCellSize(mCellSize * Scale());
}

void MorvanaLayoutElementScale::Capture() {
    const LayoutElement& element = Target<LayoutElement>();
    mMin = {element.MinWidth(), element.MinHeight()};
    mPreferred = {element.PreferredWidth(), element.PreferredHeight()};
}

void MorvanaLayoutElementScale::WriteSizes() {
    LayoutElement& element = Target<LayoutElement>();
    element.SetMinWidth(mMin.x * Scale());
    element.SetMinHeight(mMin.y * Scale());
    element.SetPreferredWidth(mPreferred.x * Scale());
    element.SetPreferredHeight(mPreferred.y * Scale());
}

} // namespace Morvana
