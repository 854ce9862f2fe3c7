#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

enum class ImageMode {
    Simple,
    Sliced, ///< The sprite's borders keep their size.
    Filled, ///< Only a share of the picture is shown.
};

/// Which way a filled image grows; the round ones start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

/// Shows a sprite in its rectangle, or without one a plain colour.
class Image : public Graphic, public LayoutSource {
public:
    const Shared<Sprite>& GetSprite() const { return mSprite; }
    void SetSprite(Shared<Sprite> sprite);
    ImageMode Mode() const { return mMode; }
    void SetMode(ImageMode mode);
    /// Whether the picture is centred in the rectangle at its own proportions. Sliced images ignore it.
    bool PreservesAspect() const { return mPreserveAspect; }
    void SetPreserveAspect(bool preserve) { Change(mPreserveAspect, preserve); }
    /// From 0 to 1.
    float FillAmount() const { return mFillAmount; }
    void SetFillAmount(float amount) { Change(mFillAmount, amount > 0 ? Clamp01(amount) : 0); }
    FillDirection GetFillDirection() const { return mFillDirection; }
    void SetFillDirection(FillDirection direction) { Change(mFillDirection, direction); }

    Texture* ShownTexture() const override;
    LayoutSizes Sizes(Axis axis) const override;

    static void Describe(Type<Image>& type);

private:
    void BuildMesh(UiMesh& mesh) override;
    void AddSlices(UiMesh& mesh, const Rect& rect) const;
    /// UI units for each pixel of the sprite.
    float UnitsPerPixel() const;
    Rect SpriteUv() const;

    Shared<Sprite> mSprite;
    ImageMode mMode = ImageMode::Simple;
    bool mPreserveAspect = false;
    float mFillAmount = 1;
    FillDirection mFillDirection = FillDirection::Right;
};

/// Shows a texture, or a part of it, in its rectangle.
class RawImage : public Graphic {
public:
    const Shared<Texture>& GetTexture() const { return mTexture; }
    void SetTexture(Shared<Texture> texture) { mTexture = std::move(texture); }
    Rect UvRect() const { return mUvRect; }
    void SetUvRect(Rect uv) { Change(mUvRect, uv); }

    /// Makes the rectangle one unit for each pixel shown.
    void SetNativeSize();

    Texture* ShownTexture() const override { return mTexture.Get(); }

    static void Describe(Type<RawImage>& type);

private:
    void BuildMesh(UiMesh& mesh) override;

    Shared<Texture> mTexture;
    Rect mUvRect{0, 0, 1, 1};
};

} // namespace Engine
