/*
 * Shows a named symbol as one glyph. SetIcon looks the name up as a ligature of the icon font and
 * keeps the index, from which BuildMesh draws.
 */
#include "engine/ui/text/Icon.h"

#include "engine/base/Log.h"
#include "engine/ui/internal/text/GlyphAtlas.h"

namespace Engine {

void Icon::SetIcon(std::string name) {
    if (!Change(mName, std::move(name)))
        return;
    mGlyph = FontLibrary::Get().Icons().face->Ligature(mName);
    // An empty name also gives 0, but is a plain way to show nothing and is not logged.
    if (mGlyph == 0 && !mName.empty())
        Log::Error("{}: there is no icon named \"{}\"", GetObject().Path(), mName);
}

void Icon::SetSize(float size) {
    if (Change(mSize, size))
        InvalidateLayout();
}

void Icon::BuildMesh(UiMesh& mesh) {
    if (mGlyph == 0)
        return;
    const Rect rect = GetRect().LocalRect();
    const float size = mesh.Snap(mSize > 0 ? mSize : std::min(rect.width, rect.height));
    // The font's square stands on the baseline.
    const Vector2 pen{mesh.Snap((rect.width - size) / 2), (rect.height - size) / 2};
    GlyphAtlas::Get().AddGlyph(mesh, FontLibrary::Get().Icons(), mGlyph, size, rect.Min(), pen, GetColor().ToColor32());
}

void Icon::Describe(Type<Icon>& type) {
    type.Inherits<Graphic>()
        .Setting("icon", &Icon::GetIcon, &Icon::SetIcon)
        .Setting("size", &Icon::Size, &Icon::SetSize);
}

} // namespace Engine
