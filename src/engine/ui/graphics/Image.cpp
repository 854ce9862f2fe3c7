/*
 * Builds textured rectangles for sprites and plain textures. Parts of a rectangle are described as
 * shares from 0 to 1, so that one description can be applied both to the place on screen and to
 * the texture coordinates. Slices alone use different shares for the two, which keeps the borders'
 * size while the middle stretches. Setting another sprite or mode also marks the layout, because
 * Sizes depends on both.
 */
#include "engine/ui/graphics/Image.h"

namespace Engine {
namespace {

constexpr float kReferencePixelsPerUnit = 100;

Vector2 PointIn(const Rect& rect, Vector2 shares) {
    return rect.Min() + rect.Size() * shares;
}

// For example, the shares {0.5, 0, 0.5, 1} of {10, 0, 100, 50} give its right half, {60, 0, 50,
// 50}.
Rect PartOf(const Rect& rect, const Rect& shares) {
    return {PointIn(rect, shares.Min()), rect.Size() * shares.Size()};
}

Rect FitInside(const Rect& rect, Vector2 proportions) {
    // Proportions without a size would divide by zero below, so the rectangle is kept whole.
    if (proportions.x <= 0 || proportions.y <= 0)
        return rect;
    // The tighter axis decides: a square picture of 50 in 200 by 100 is scaled by min(4, 2) = 2
    // and becomes 100 by 100.
    const Vector2 size = proportions * std::min(rect.width / proportions.x, rect.height / proportions.y);
    return {rect.Center() - size / 2, size};
}

// The picture is uncovered in place: a fill of 0.3 to the left shows the shares from 0.7 to 1.
Rect StraightFill(FillDirection direction, float amount) {
    const float rest = 1 - amount;
    if (direction == FillDirection::Right || direction == FillDirection::Left)
        return {direction == FillDirection::Left ? rest : 0, 0, amount, 1};
    return {0, direction == FillDirection::Down ? rest : 0, 1, amount};
}

/// A fan from the centre to the rectangle's edge, an eighth of a turn to a triangle.
void AddRoundFill(UiMesh& mesh, const Rect& rect, const Rect& uv, Color32 color, float amount, bool clockwise) {
    const auto add = [&](Vector2 shares) { return mesh.AddVertex(PointIn(rect, shares), color, PointIn(uv, shares)); };
    const auto addOnEdge = [&](float turns) {
        const Vector2 direction{std::sin(turns * 2 * kPi) * (clockwise ? 1.f : -1.f), std::cos(turns * 2 * kPi)};
        // Dividing by the larger component pushes the point from the circle out to the edge: an
        // eighth of a turn gives exactly the corner (1, 1). Steps of an eighth therefore meet each
        // corner they pass.
        return add(Vector2{0.5f, 0.5f} + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    const uint32_t center = add({0.5f, 0.5f});
    addOnEdge(0);
    // An amount of 0.3 gives three triangles, ending at 0.125, 0.25 and 0.3; an amount of 0 gives
    // none.
    for (int eighth = 0; float(eighth) / 8 < amount; ++eighth) {
        const uint32_t next = addOnEdge(std::min(float(eighth + 1) / 8, amount));
        mesh.AddTriangle(center, next - 1, next);
    }
}

/// The four cuts along one axis, as shares of a length; borders too wide for it shrink together.
std::array<float, 4> Cuts(float length, float low, float high) {
    // Length 100 with borders 20 and 30 is cut at 0, 0.2, 0.7 and 1. Length 40 counts as 50, so
    // the cuts are 0, 0.4, 0.4 and 1 and the middle is empty.
    const float whole = std::max(length, low + high);
    return whole > 0 ? std::array{0.f, low / whole, 1 - high / whole, 1.f} : std::array{0.f, 0.f, 1.f, 1.f};
}

} // namespace

void Image::SetSprite(Shared<Sprite> sprite) {
    if (Change(mSprite, std::move(sprite)))
        InvalidateLayout();
}

void Image::SetMode(ImageMode mode) {
    if (Change(mMode, mode))
        InvalidateLayout();
}

Texture* Image::ShownTexture() const {
    return mSprite ? mSprite->texture.Get() : nullptr;
}

LayoutSizes Image::Sizes(Axis axis) const {
    if (!mSprite)
        return {};
    const int i = int(axis);
    // A sliced sprite asks only for its two borders on this axis, at `i` and `i + 2`, since its
    // middle can shrink to nothing.
    const float pixels =
        mMode == ImageMode::Sliced ? mSprite->border[i] + mSprite->border[i + 2] : mSprite->rect.Size()[i];
    return {.preferred = pixels * UnitsPerPixel()};
}

void Image::BuildMesh(UiMesh& mesh) {
    Rect rect = SnappedRect(mesh);
    const Color32 color = GetColor().ToColor32();
    if (color.a == 0)
        return;
    if (mMode == ImageMode::Sliced && mSprite)
        return AddSlices(mesh, rect);
    if (mPreserveAspect && mSprite)
        rect = FitInside(rect, mSprite->rect.Size());
    if (mMode != ImageMode::Filled)
        return mesh.AddRect(rect, color, SpriteUv());
    // Relies on the two round directions being the last in the enum.
    if (mFillDirection >= FillDirection::Clockwise)
        return AddRoundFill(mesh, rect, SpriteUv(), color, mFillAmount, mFillDirection == FillDirection::Clockwise);
    // The same shares cut the place and the texture, so a partly filled picture is cropped, not
    // squeezed.
    const Rect shown = StraightFill(mFillDirection, mFillAmount);
    mesh.AddRect(PartOf(rect, shown), color, PartOf(SpriteUv(), shown));
}

void Image::AddSlices(UiMesh& mesh, const Rect& rect) const {
    const auto cut = [&](int axis, float length, float scale) {
        return Cuts(length, mSprite->border[axis] * scale, mSprite->border[axis + 2] * scale);
    };
    // Borders are measured in UI units on screen but in pixels within the sprite. A 30 pixel
    // sprite with borders of 10, drawn 100 units wide at one unit per pixel, is cut at 0.1 and 0.9
    // on screen and at a third and two thirds in the texture.
    const auto xs = cut(0, rect.width, UnitsPerPixel());
    const auto ys = cut(1, rect.height, UnitsPerPixel());
    const auto us = cut(0, mSprite->rect.width, 1);
    const auto vs = cut(1, mSprite->rect.height, 1);
    for (size_t row = 0; row < 3; ++row)
        for (size_t column = 0; column < 3; ++column)
            mesh.AddRect(PartOf(rect, Rect::FromCorners({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]})),
                         GetColor().ToColor32(),
                         PartOf(SpriteUv(), Rect::FromCorners({us[column], vs[row]}, {us[column + 1], vs[row + 1]})));
}

// Reads the sprite unchecked, so callers make sure that there is one. A sprite of 200 pixels per
// unit gives 0.5.
float Image::UnitsPerPixel() const {
    return mSprite->pixelsPerUnit > 0 ? kReferencePixelsPerUnit / mSprite->pixelsPerUnit : 1;
}

Rect Image::SpriteUv() const {
    const Texture* texture = ShownTexture();
    // A texture implies a sprite, which is why the sprite can be read below; an empty texture
    // would divide by zero.
    if (!texture || texture->Width() == 0 || texture->Height() == 0)
        return {0, 0, 1, 1};
    const Vector2 size{float(texture->Width()), float(texture->Height())};
    return {mSprite->rect.Min() / size, mSprite->rect.Size() / size};
}

void Image::Describe(Type<Image>& type) {
    type.Inherits<Graphic>()
        .Setting("sprite", &Image::GetSprite, &Image::SetSprite)
        .Setting("mode", &Image::Mode, &Image::SetMode)
        .Setting("preserveAspect", &Image::PreservesAspect, &Image::SetPreserveAspect)
        .Setting("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Setting("fillDirection", &Image::GetFillDirection, &Image::SetFillDirection);
}

void RawImage::SetNativeSize() {
    if (mTexture)
        GetRect().SetSize(Vector2{float(mTexture->Width()), float(mTexture->Height())} * mUvRect.Size());
}

// The mesh holds shares of the texture, not its size in pixels, so SetTexture needs no rebuild.
void RawImage::BuildMesh(UiMesh& mesh) {
    if (GetColor().a > 0)
        mesh.AddRect(SnappedRect(mesh), GetColor().ToColor32(), mUvRect);
}

void RawImage::Describe(Type<RawImage>& type) {
    type.Inherits<Graphic>()
        .Setting("texture", &RawImage::GetTexture, &RawImage::SetTexture)
        .Setting("uvRect", &RawImage::UvRect, &RawImage::SetUvRect)
        .Operation("SetNativeSize", &RawImage::SetNativeSize);
}

} // namespace Engine
