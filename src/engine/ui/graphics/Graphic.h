#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/graphics/UiMesh.h"

namespace Engine {

class Texture;

/// The base of everything that a canvas draws: a coloured mesh in a rectangle, rebuilt only after a change. An object
/// has one graphic at most.
class Graphic : public Component {
public:
    /// Whether pointers hit the rectangle.
    bool raycastTarget = true;

    Color GetColor() const { return mColor; }
    void SetColor(Color color) { Change(mColor, color); }

    /// Multiplies the colour when drawing, without a rebuild: for press feedback and fades.
    Color Tint() const;
    /// Moves the tint, or only its alpha, to a value; a new fade takes over a running one.
    void CrossFadeTint(Color tint, float seconds, bool ignoreTimeScale = true);
    void CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale = true);

    UiRect& GetRect() const;
    /// Has the mesh rebuilt before it is next drawn.
    void InvalidateMesh() { mMeshIsStale = true; }

    /// The mesh with its effects, for a screen whose pixels are this large in the graphic's units.
    const UiMesh& MeshAt(float pixelSize);
    uint64_t MeshVersion() const { return mMeshVersion; }
    /// What the mesh's texture coordinates refer to; without a texture it is plain.
    virtual Texture* ShownTexture() const { return nullptr; }
    /// Whether it may be moved by a fraction of a pixel to make its edges crisp.
    virtual bool SnapsToPixels() const { return true; }

    static void Describe(Type<Graphic>& type);

protected:
    /// Fills the empty mesh, in the object's own space.
    virtual void BuildMesh(UiMesh& mesh) = 0;

    /// Stores a setting that the mesh depends on; true when it differs from what it was.
    template <class T>
    bool Change(T& setting, std::type_identity_t<T> value) {
        if (setting == value)
            return false;
        setting = std::move(value);
        InvalidateMesh();
        return true;
    }
    /// The local rectangle, its size rounded to the mesh's pixels.
    Rect SnappedRect(const UiMesh& mesh) const;
    /// For graphics whose wish for room has changed.
    void InvalidateLayout();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Fade {
        Color from = Colors::kWhite;
        Color to = Colors::kWhite;
        double start = 0;
        float seconds = 0;
        bool unscaled = true;
    };

    bool NeedsOtherPixelSize(float pixelSize);
    void Rebuild(float pixelSize);

    Color mColor = Colors::kWhite;
    Fade mTint;
    mutable Ref<UiRect> mRect;

    UiMesh mMesh;
    bool mMeshIsStale = true;
    uint64_t mMeshVersion = 0;
    Rect mMeshRect;
    int mAtlasGeneration = 0;
    float mLastPixelSize = 0;
};

/// The base of components that alter the mesh of their object's graphic each time it is built, in their order.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;
    /// To be called after changing a setting of the effect.
    void InvalidateMesh();

    static void Describe(Type<MeshEffect>& type);

protected:
    void OnEnabled() override { InvalidateMesh(); }
    void OnDisabled() override { InvalidateMesh(); }
    void OnEdited() override { InvalidateMesh(); }
};

} // namespace Engine
