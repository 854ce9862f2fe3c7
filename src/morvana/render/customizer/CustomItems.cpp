/*
 * Supplies what the UI shows for an item, either as fixed placeholders or from the fields of an
 * authored asset. The authored kinds share preview, tint, texts and list entry through their base,
 * and each adds the object name from the material or blueprint it wraps. The object kind can also
 * place itself in the scene.
 */
#include "morvana/render/customizer/CustomItems.h"

#include "engine/locale/Localization.h"

using namespace Engine;

namespace Morvana {

Task<std::string> EmptyMorvanaCustomItemInfo::GetObjectNameAsync() {
    co_return "no object name";
}

Task<Shared<Sprite>> EmptyMorvanaCustomItemInfo::GetItemPreviewAsync() {
    // Built at the first request and kept, so later requests share one sprite.
    if (!mSprite) {
        // The bitmap starts all red, then the diagonal (0,0) and (1,1) turns white, which leaves
        // (1,0) and (0,1) red.
        Bitmap chequer(2, 2, Colors::kRed.ToColor32());
        chequer.At(0, 0) = chequer.At(1, 1) = Colors::kWhite.ToColor32();
        mSprite = Sprite::Of(MakeAsset<Texture>(std::move(chequer)));
    }
    co_return mSprite;
}

Task<Color> EmptyMorvanaCustomItemInfo::GetItemPreviewTintAsync() {
    co_return Colors::kWhite;
}

Task<std::string> EmptyMorvanaCustomItemInfo::GetItemNameAsync() {
    co_return "no name";
}

Task<std::string> EmptyMorvanaCustomItemInfo::GetItemDescriptionAsync() {
    co_return "No Description";
}

Task<Prototype<>> EmptyMorvanaCustomItemInfo::GetUiBlueprintAsync() {
    co_return nullptr;
}

Task<Shared<Sprite>> AMorvanaCustomItem::GetItemPreviewAsync() {
    co_return preview;
}

Task<Color> AMorvanaCustomItem::GetItemPreviewTintAsync() {
    co_return previewTint.Value();
}

Task<std::string> AMorvanaCustomItem::GetItemNameAsync() {
    co_return DisplayText(objectName);
}

Task<std::string> AMorvanaCustomItem::GetItemDescriptionAsync() {
    co_return DisplayText(description);
}

Task<Prototype<>> AMorvanaCustomItem::GetUiBlueprintAsync() {
    co_return uiBlueprintOverride;
}

// Translated at each request and not stored, so an entry that asks again after a language change
// gets the new text.
std::string AMorvanaCustomItem::DisplayText(const std::string& text) const {
    return useLocalization ? Localization::Get().Translate(text) : text;
}

void AMorvanaCustomItem::Describe(Type<AMorvanaCustomItem>& type) {
    type.Setting("preview", &AMorvanaCustomItem::preview)
        .Setting("previewTint", &AMorvanaCustomItem::previewTint)
        .Setting("objectName", &AMorvanaCustomItem::objectName)
        .Setting("description", &AMorvanaCustomItem::description)
        .Setting("useLocalization", &AMorvanaCustomItem::useLocalization)
        .Setting("uiBlueprintOverride", &AMorvanaCustomItem::uiBlueprintOverride);
}

// Taken from the asset and not from the display name, so it does not vary with the language. The
// material must be set.
Task<std::string> MorvanaCustomMaterialItem::GetObjectNameAsync() {
    co_return material->Name();
}

void MorvanaCustomMaterialItem::Describe(Type<MorvanaCustomMaterialItem>& type) {
    type.Inherits<AMorvanaCustomItem>().Setting("material", &MorvanaCustomMaterialItem::material);
}

// The position offset is added along the parent's axes and is not turned by `rotation`: position
// (1,0,0) with offset (0,2,0) gives (1,2,0) for whatever rotation is passed. The rotation offset
// is multiplied on the right, so it acts in the item's own frame before `rotation` does.
Object& MorvanaCustomGoItem::Instanciate(Object* parent, Vector3 position, Quaternion rotation) const {
    return blueprintObject.Instantiate(parent, [&](Object& instance) {
        instance.SetLocalPosition(position + positionOffset);
        instance.SetLocalRotation(rotation * Quaternion::Euler(rotationOffset));
    });
}

Task<std::string> MorvanaCustomGoItem::GetObjectNameAsync() {
    co_return blueprintObject->Name();
}

void MorvanaCustomGoItem::Describe(Type<MorvanaCustomGoItem>& type) {
    type.Inherits<AMorvanaCustomItem>()
        .Setting("size", &MorvanaCustomGoItem::size)
        .Setting("positionOffset", &MorvanaCustomGoItem::positionOffset)
        .Setting("rotationOffset", &MorvanaCustomGoItem::rotationOffset)
        .Setting("blueprintObject", &MorvanaCustomGoItem::blueprintObject);
}

} // namespace Morvana
