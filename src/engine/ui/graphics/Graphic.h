#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/graphics/UiMesh.h"

namespace Engine {

class Texture;

/// The base of everything that a canvas draws: a coloured mesh in a rectangle, rebuilt only after a change.
class Graphic : public Component, public RectListener {
public:
    /// Whether pointers hit the rectangle.
    bool raycastTarget = true;

    Color GetColor() const { return mColor; }
    void SetColor(Color color);

    /// Multiplies the colour when drawing, without a rebuild: for press feedback and fades.
    Color Tint() const;
    void SetTint(Color tint);
    /// Moves the tint, or only its alpha, to a value; a new fade takes over a running one.
    void CrossFadeTint(Color tint, float seconds, bool ignoreTimeScale = true);
    void CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale = true);

    UiRect& GetRect() const;
    /// Has the mesh rebuilt before it is next drawn.
    void InvalidateMesh();

    static void Describe(Type<Graphic>& type);

protected:
    /// Fills the empty mesh, in the object's own space.
    virtual void BuildMesh(UiMesh& mesh) = 0;

private:
    Color mColor;
};

} // namespace Engine
