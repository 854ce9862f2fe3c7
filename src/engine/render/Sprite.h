#pragma once

#include "engine/base/Maths.h"
#include "engine/render/Texture.h"

namespace Engine {

/// A part of a texture, as the UI shows it. Where a sprite is expected, a picture file stands for the whole of it.
class Sprite : public Asset {
public:
    Shared<Texture> texture;
    Rect rect; ///< In pixels, from the bottom left; content may leave it out for the whole texture.
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border; ///< What slicing leaves unstretched, in pixels: left, bottom, right, top.
    float pixelsPerUnit = 100;

    /// Over the whole texture, and named after it.
    static Shared<Sprite> Of(Shared<Texture> texture);

    static void Describe(Type<Sprite>& type);

private:
    void OnLoaded() override;
};

} // namespace Engine
