/*
 * Decides whether a pointer hits an image by the alpha of the sprite pixel beneath it.
 * IsRaycastLocationValid takes the screen point into the image's rectangle, maps it along both
 * axes to a texture pixel through SpritePixel, and accepts it when the alpha there is above zero.
 * When the texture has no readable pixels, GiveUp logs an error and destroys the component.
 */
#include "morvana/ui/shapes/ImageRaycastMask.h"

#include "engine/ui/graphics/Image.h"

using namespace Engine;

namespace Morvana {

namespace {

/// Which of a sprite's `pixels` lies `at` along a side of the image, when the borders keep their size.
float SpritePixel(float at, float length, float pixels, float lowBorder, float highBorder) {
    if (at < lowBorder)
        return at;
    // With a 50-pixel sprite, borders of 10 and an image 200 long, 5 stays 5, 195 becomes 45, and
    // 100, halfway through the middle, becomes 25.
    if (at > length - highBorder)
        return pixels - (length - at);
    return Lerp(lowBorder, pixels - highBorder, InverseLerp(lowBorder, length - highBorder, at));
}

} // namespace

bool ImageRaycastMask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) {
    const Image& image = *Ref(Get<Image>());
    const Rect rect = image.GetRect().LocalRect();
    const std::optional<Vector2> local = image.GetRect().ScreenToLocal(screenPoint, eventCamera);
    if (!local || *local != Max(rect.Min(), Min(*local, rect.Max())))
        return false;
    const Shared<Sprite>& sprite = image.GetSprite();
    if (!sprite)
        return true;
    if (!sprite->texture || sprite->texture->Pixels().Width() == 0) {
        GiveUp("Image texture not readable");
        return false;
    }

    const Bitmap& pixels = sprite->texture->Pixels();
    // Borders count only in sliced mode; with zero borders the whole side is stretched evenly.
    const Vector4 border = image.Mode() == ImageMode::Sliced ? sprite->border : Vector4{};
    const auto pixelAlong = [&](int axis, int textureSize) {
        const float spriteSize = sprite->rect.Size()[axis];
        const float inSprite =
            SpritePixel((*local - rect.Min())[axis], rect.Size()[axis], spriteSize, border[axis], border[axis + 2]);
        // The far edge would land one pixel past the sprite, so it is held to the last one.
        return Clamp(FloorToInt(sprite->rect.Min()[axis] + Clamp(inSprite, 0, spriteSize - 1)), 0, textureSize - 1);
    };
    return pixels.At(pixelAlong(0, pixels.Width()), pixelAlong(1, pixels.Height())).a > 0;
}

void ImageRaycastMask::OnFirstFrame() {
    if (!Ref(Get<Image>())->GetSprite())
        GiveUp("Image sprite not set");
}

void ImageRaycastMask::GiveUp(std::string_view reason) {
    Log::Error("{}", reason);
    SetEnabled(false);
    Destroy();
}

void ImageRaycastMask::Describe(Type<ImageRaycastMask>& type) {
    type.Requires<Image>();
}

} // namespace Morvana
