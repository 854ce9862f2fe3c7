/*
 * Fills the parts of one label: image, texts and toggle. The raw text is stored, and
 * RefreshLocalization derives the shown text from it whenever the text or the language changes.
 * Clicks travel the other way, from the toggle through OnClicked to the callback that the label's
 * owner has set.
 */
#include "morvana/building/labels/PointOfInterestOverlay2item.h"

#include "engine/base/text/Text.h"
#include "engine/locale/Localization.h"
#include "morvana/building/internal/FitToSprite.h"

using namespace Engine;

namespace Morvana {

void PointOfInterestOverlay2item::OnEnabled() {
    Localization::Get().changed.Add(this, &PointOfInterestOverlay2item::RefreshLocalization);
    // The language may have changed while it was out of sight.
    if (mPoiTextValue)
        RefreshLocalization();
}

void PointOfInterestOverlay2item::OnDisabled() {
    Localization::Get().changed.Remove(this, &PointOfInterestOverlay2item::RefreshLocalization);
}

Shared<Sprite> PointOfInterestOverlay2item::PoiSprite() const {
    return mPoiImage ? mPoiImage->GetSprite() : nullptr;
}

void PointOfInterestOverlay2item::SetPoiSprite(Shared<Sprite> sprite) {
    if (!mPoiImage)
        return;
    mPoiImage->SetSprite(sprite);
    // The image's object is switched as a whole, so a sprite set later also brings it back.
    mPoiImage->GetObject().SetActive(bool(sprite));
    FitToSprite(*mPoiImage);
}

void PointOfInterestOverlay2item::SetPoiText(const std::string& text) {
    // An unset value differs from every string, so the first call refreshes even for an empty text
    // and hides the text parts. Setting the same text again does nothing.
    if (std::exchange(mPoiTextValue, text) != text)
        RefreshLocalization();
}

// Pieces are removed in list order, each from what the last one left. Removing "#1" from "Gate#1"
// leaves "Gate", and that is what gets translated. Whether the parts show depends on this stripped
// text, not on its translation.
void PointOfInterestOverlay2item::RefreshLocalization() {
    std::string text = PoiText();
    for (const std::string& piece : stringToReplace)
        if (!piece.empty())
            text = Text::Replace(text, piece, "");
    for (const Ref<Label>& label : {mPoiText, mPoiTextRich}) {
        if (!label)
            continue;
        label->SetText(localizeText ? Localization::Get().Translate(text) : text);
        label->GetObject().SetActive(!text.empty());
    }
}

Toggle* PointOfInterestOverlay2item::FindToggle() {
    // Inactive objects are searched too, because the label may be switched off when its state is
    // read or set. A toggle once found is kept; while there is none, each call searches again.
    if (!mToggle)
        mToggle = GetObject().GetInChildren<Toggle>(Search::IncludeInactive);
    return mToggle.Get();
}

void PointOfInterestOverlay2item::SetToggleGroup(ToggleGroup* group) {
    if (FindToggle())
        mToggle->SetGroup(group);
    else
        Log::Warning("No toggle group found for poi {}", GetObject().Name());
}

bool PointOfInterestOverlay2item::State() {
    return FindToggle() && mToggle->IsOn();
}

void PointOfInterestOverlay2item::SetState(bool on) {
    if (FindToggle())
        mToggle->SetOn(on);
}

void PointOfInterestOverlay2item::OnClicked(bool on) const {
    // The callback is optional: a label used without an owner simply ignores clicks.
    if (onPoiClickAction)
        onPoiClickAction(on);
}

void PointOfInterestOverlay2item::Describe(Type<PointOfInterestOverlay2item>& type) {
    using Self = PointOfInterestOverlay2item;
    type.Setting("mCanvas", &Self::mCanvas)
        .Setting("mPoiImage", &Self::mPoiImage)
        .Setting("mPoiText", &Self::mPoiText)
        .Setting("mPoiTextRich", &Self::mPoiTextRich)
        .Setting("stringToReplace", &Self::stringToReplace)
        .Setting("mRectLine", &Self::mRectLine)
        .Setting("localizeText", &Self::localizeText)
        .Property("PoiSprite", &Self::PoiSprite, &Self::SetPoiSprite)
        .Property("PoiText", &Self::PoiText, &Self::SetPoiText)
        .Property("State", &Self::State, &Self::SetState)
        .Property("Alpha", &Self::Alpha, &Self::SetAlpha)
        .Property("BlocksRaycasts", &Self::BlocksRaycasts, &Self::SetBlocksRaycasts)
        .Operation("OnClicked", &Self::OnClicked)
        .Operation("RefreshLocalization", &Self::RefreshLocalization);
}

} // namespace Morvana
