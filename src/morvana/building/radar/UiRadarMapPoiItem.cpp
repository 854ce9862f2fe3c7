/*
 * Icons fill their parts from a point of interest and pass clicks up to the radar they sit in.
 * `Init` must come before a click, since it stores the target that `OnSelectPoi` can ask the icon
 * for.
 */
#include "morvana/building/radar/UiRadarMapPoiItem.h"

#include "morvana/building/radar/UiRadarMapBehaviour.h"

using namespace Engine;

namespace Morvana {

void UiRadarMapPoiItemBase::Init(const UiRadarMapPoiData& data) {
    mTarget = data.target;
    if (colorGraphics)
        colorGraphics->SetColor(data.color);
    if (itemImage)
        itemImage->SetSprite(data.image);
    if (itemText)
        itemText->SetText(data.text);
}

void UiRadarMapPoiItem::OnClick(PointerEvent&) {
    // The search is by class, so this icon belongs under a `UiRadarMapBehaviour`; the stereo radar
    // is not of that class and needs `UiRadarMapPoiItemVR`.
    Ref(GetObject().GetInParents<UiRadarMapBehaviour>())->OnSelectPoi(*this);
}

void UiRadarMapPoiItemVR::OnClick(PointerEvent&) {
    Ref(GetObject().GetInParents<UiRadarMapBehaviourVR>())->OnSelectPoi(*this);
}

void UiRadarMapPoiData::Describe(Type<UiRadarMapPoiData>& type) {
    type.Setting("target", &UiRadarMapPoiData::target)
        .Setting("color", &UiRadarMapPoiData::color)
        .Setting("image", &UiRadarMapPoiData::image)
        .Setting("text", &UiRadarMapPoiData::text);
}

void UiRadarMapPoiItemBase::Describe(Type<UiRadarMapPoiItemBase>& type) {
    type.Setting("colorGraphics", &UiRadarMapPoiItemBase::colorGraphics)
        .Setting("itemImage", &UiRadarMapPoiItemBase::itemImage)
        .Setting("itemText", &UiRadarMapPoiItemBase::itemText);
}

} // namespace Morvana
