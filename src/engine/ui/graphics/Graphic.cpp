/*
 * Keeps a graphic's mesh and rebuilds it only when it is asked for after a change. Setters merely
 * mark it stale; MeshAt compares the remembered rectangle, pixel size and atlas generation with
 * the present ones, and Rebuild then runs the derived class's BuildMesh followed by the enabled
 * effects. The tint stands apart: it is worked out from the clock at each call, so a fade needs no
 * rebuild.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/base/ScopeGuard.h"
#include "engine/scene/ForEachEnabled.h"
#include "engine/ui/canvas/CanvasMesh.h"
#include "engine/ui/internal/text/GlyphAtlas.h"

#include <algorithm>

namespace Engine {
namespace {

double Now(bool unscaled) {
    return unscaled ? Time::UnscaledNow() : Time::Now();
}

// At least 1, whichever is larger. The last pixel size starts at 0, which makes the first ratio
// infinite, so the first call never counts as at rest.
float Ratio(float a, float b) {
    return std::max(a, b) / std::min(a, b);
}

void CheckTriangles(const UiMesh& mesh) {
    if (mesh.indices.size() % 3 != 0 ||
        std::ranges::any_of(mesh.indices, [&](uint32_t index) { return index >= mesh.vertices.size(); }))
        throw std::out_of_range("its mesh has a triangle without three vertices");
}

} // namespace

Color Graphic::Tint() const {
    const float progress = mTint.seconds > 0 ? Progress(float(Now(mTint.unscaled) - mTint.start), mTint.seconds) : 1;
    return progress < 1 ? Lerp(mTint.from, mTint.to, progress) : mTint.to;
}

void Graphic::CrossFadeTint(Color tint, float seconds, bool ignoreTimeScale) {
    // The tint now showing becomes the new start, so a fade from 1 to 0 that is interrupted
    // halfway goes on from 0.5 without a jump.
    mTint = {Tint(), tint, Now(ignoreTimeScale), seconds, ignoreTimeScale};
}

void Graphic::CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) {
    // Builds on the colour that a running fade is heading for, so that colour is still reached,
    // though in the new time.
    CrossFadeTint(mTint.to.WithAlpha(alpha), seconds, ignoreTimeScale);
}

UiRect& Graphic::GetRect() const {
    if (!mRect)
        mRect = UiRect::Of(GetObject());
    return *mRect;
}

const UiMesh& Graphic::MeshAt(float pixelSize) {
    const bool glyphsLost = mMesh.hasGlyphs && mAtlasGeneration != GlyphAtlas::Get().Generation();
    // The pixel size is tested first because the test also records it, which has to happen at each
    // call. Version 0 means never built.
    if (NeedsOtherPixelSize(pixelSize) || mMeshVersion == 0)
        Rebuild(pixelSize);
    else if (mMeshIsStale || glyphsLost || mMeshRect != GetRect().LocalRect())
        Rebuild(mMesh.pixelSize);
    return mMesh;
}

/// While the graphic is being scaled its mesh is merely stretched, up to a point; at rest it is made exact.
bool Graphic::NeedsOtherPixelSize(float pixelSize) {
    constexpr float kSame = 1.001f;
    constexpr float kMostStretch = 1.5f;
    // With a mesh made for 1.0, a first call at 1.2 keeps it, as 1.2 is within the stretch; a
    // second at 1.2 is at rest and rebuilds.
    const bool atRest = Ratio(std::exchange(mLastPixelSize, pixelSize), pixelSize) < kSame;
    return Ratio(mMesh.pixelSize, pixelSize) > (atRest ? kSame : kMostStretch);
}

void Graphic::Rebuild(float pixelSize) {
    // Lowered before building, so that an invalidation during the build survives it, and a build
    // that fails is not repeated until something changes.
    mMeshIsStale = false;
    mMeshVersion = ++UiCounters::Get().meshesBuilt;
    mMeshRect = GetRect().LocalRect();
    // Noted before building: if the atlas moves on meanwhile, the next MeshAt sees the difference
    // and builds the glyphs again.
    mAtlasGeneration = GlyphAtlas::Get().Generation();
    mMesh.Clear();
    mMesh.pixelSize = pixelSize;
    Guarded([&] {
        // Empties the mesh if the build, an effect or the check throws, so no half-made mesh is
        // left; hence the dismissal comes last.
        ScopeGuard discard([&] { mMesh.Clear(); });
        BuildMesh(mMesh);
        ForEachEnabled<MeshEffect>(GetObject(), [&](MeshEffect& effect) { effect.ModifyMesh(mMesh); });
        CheckTriangles(mMesh);
        discard.Dismiss();
    });
}

Rect Graphic::SnappedRect(const UiMesh& mesh) const {
    const Rect rect = GetRect().LocalRect();
    // A thin length becomes at least one pixel instead of rounding away, while zero stays zero.
    const auto snap = [&](float length) { return length > 0 ? std::max(mesh.Snap(length), mesh.pixelSize) : 0; };
    return {rect.x, rect.y, snap(rect.width), snap(rect.height)};
}

void Graphic::InvalidateLayout() {
    if (IsActiveAndEnabled())
        Layout::MarkDirty(GetObject());
}

void Graphic::OnEnabled() {
    // Marked directly, so that it does not depend on what IsActiveAndEnabled gives while the
    // component is being switched.
    Layout::MarkDirty(GetObject());
}

void Graphic::OnDisabled() {
    Layout::MarkDirty(GetObject());
}

void Graphic::Describe(Type<Graphic>& type) {
    type.Requires<UiRect>()
        .Setting("color", &Graphic::GetColor, &Graphic::SetColor)
        .Setting("raycastTarget", &Graphic::raycastTarget);
}

void MeshEffect::InvalidateMesh() {
    if (Graphic* graphic = GetObject().Get<Graphic>())
        graphic->InvalidateMesh();
}

void MeshEffect::Describe(Type<MeshEffect>& type) {
    type.Operation("InvalidateMesh", &MeshEffect::InvalidateMesh);
}

} // namespace Engine
