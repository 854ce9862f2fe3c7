#include "morvana/data/variables/UiVariables.h"

using namespace Engine;

namespace Morvana {

namespace {

struct Size {
    float UiLayoutElementDataItem::*field;
    float (LayoutElement::*get)() const;
    void (LayoutElement::*set)(float);
};

using Item = UiLayoutElementDataItem;

constexpr Size kSizes[] = {
    {&Item::m_MinWidth, &LayoutElement::MinWidth, &LayoutElement::SetMinWidth},
    {&Item::m_MinHeight, &LayoutElement::MinHeight, &LayoutElement::SetMinHeight},
    {&Item::m_PreferredWidth, &LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth},
    {&Item::m_PreferredHeight, &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight},
    {&Item::m_FlexibleWidth, &LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth},
    {&Item::m_FlexibleHeight, &LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight}};

} // namespace

void TextSettingsDataItem::Describe(Type<TextSettingsDataItem>& type) {
    type.Setting("font", &TextSettingsDataItem::font)
        .Setting("size", &TextSettingsDataItem::size)
        .Setting("style", &TextSettingsDataItem::style)
        .Setting("alignment", &TextSettingsDataItem::alignment);
}

void TextSettingsData::ApplyLayout(Label& label) const {
    if (Value().font)
        label.SetFont(Value().font);
    if (Value().size != -1)
        label.SetFontSize(float(Value().size));
}

void TextSettingsData::Describe(Type<TextSettingsData>& type) {
    type.Inherits<BaseVariable>().Operation("ApplyLayout", &TextSettingsData::ApplyLayout);
}

UiLayoutElementDataItem::UiLayoutElementDataItem(const LayoutElement& layoutElement)
    : m_IgnoreLayout(layoutElement.IgnoreLayout()) {
    for (const Size& size : kSizes)
        this->*size.field = (layoutElement.*size.get)();
}

void UiLayoutElementDataItem::CopyToLayout(LayoutElement& layoutElement) const {
    layoutElement.SetIgnoreLayout(m_IgnoreLayout);
    for (const Size& size : kSizes)
        (layoutElement.*size.set)(this->*size.field);
}

void UiLayoutElementDataItem::LerpLayout(LayoutElement& layoutElement, const Item& from, const Item& to, float t) {
    Item blend = t < 0.5f ? from : to;
    for (const Size& size : kSizes)
        blend.*size.field = Lerp(from.*size.field, to.*size.field, t);
    blend.CopyToLayout(layoutElement);
}

void UiLayoutElementDataItem::Describe(Type<UiLayoutElementDataItem>& type) {
    type.Setting("m_IgnoreLayout", &UiLayoutElementDataItem::m_IgnoreLayout)
        .Setting("m_MinWidth", &UiLayoutElementDataItem::m_MinWidth)
        .Setting("m_MinHeight", &UiLayoutElementDataItem::m_MinHeight)
        .Setting("m_PreferredWidth", &UiLayoutElementDataItem::m_PreferredWidth)
        .Setting("m_PreferredHeight", &UiLayoutElementDataItem::m_PreferredHeight)
        .Setting("m_FlexibleWidth", &UiLayoutElementDataItem::m_FlexibleWidth)
        .Setting("m_FlexibleHeight", &UiLayoutElementDataItem::m_FlexibleHeight);
}

void uiLayoutElementData::LerpLayout(LayoutElement& layoutElement, const uiLayoutElementData& from,
                                     const uiLayoutElementData& to, float t) {
    Item::LerpLayout(layoutElement, from.Value(), to.Value(), t);
}

void uiLayoutElementData::Describe(Type<uiLayoutElementData>& type) {
    type.Inherits<BaseVariable>().Operation("ApplyLayout", &uiLayoutElementData::ApplyLayout);
}

} // namespace Morvana
