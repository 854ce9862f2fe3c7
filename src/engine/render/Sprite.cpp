/*
 * Makes sprites over whole textures, and on loading fills in a rectangle that was left out.
 */
#include "engine/render/Sprite.h"

namespace Engine {

Shared<Sprite> Sprite::Of(Shared<Texture> texture) {
    Shared<Sprite> sprite = MakeAsset<Sprite>();
    // Before the move below, which empties the pointer.
    sprite->SetName(texture->Name());
    sprite->texture = std::move(texture);
    sprite->OnLoaded();
    return sprite;
}

void Sprite::OnLoaded() {
    // A texture of 64 × 32 pixels gives {0, 0, 64, 32}; a rectangle already set stays.
    if (texture && rect == Rect())
        rect = {0, 0, float(texture->Width()), float(texture->Height())};
}

void Sprite::Describe(Type<Sprite>& type) {
    type.Setting("texture", &Sprite::texture)
        .Setting("rect", &Sprite::rect)
        .Setting("pivot", &Sprite::pivot)
        .Setting("border", &Sprite::border)
        .Setting("pixelsPerUnit", &Sprite::pixelsPerUnit);
}

} // namespace Engine
