/*
 * Looks up a palette entry's colours and translated legend by id, and copies one of its colours
 * over the other. An unknown id yields magenta or a fixed text instead of an error, so callers
 * need not check first. The copying methods go by index instead.
 */
#include "morvana/building/highlights/PaletteHighlightSO.h"

#include "engine/locale/Localization.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

namespace {

// A negative alpha keeps the source's own: -1 copies the colour unchanged, while 0.5 takes its
// other channels and sets alpha to 0.5.
void CopyColor(const ColorReference& from, ColorReference& to, float alpha) {
    to.Set(alpha < 0 ? from.Value() : from.Value().WithAlpha(alpha));
}

} // namespace

// The first entry with the id wins. The pointer leads into the palette itself, so callers can
// write through it, but should not hold it while entries are added or removed.
PaletteHighlightSO::PaletteData* PaletteHighlightSO::Find(std::string_view id) {
    const auto entry = std::ranges::find(palette, id, &PaletteData::id);
    return entry != palette.end() ? &*entry : nullptr;
}

Color PaletteHighlightSO::ColorUi(std::string_view id) {
    const PaletteData* entry = Find(id);
    return entry ? entry->colorUI.Value() : Colors::kMagenta;
}

Color PaletteHighlightSO::ColorMaterial(std::string_view id) {
    const PaletteData* entry = Find(id);
    return entry ? entry->colorMaterial.Value() : Colors::kMagenta;
}

std::string PaletteHighlightSO::Legend(std::string_view id) {
    const PaletteData* entry = Find(id);
    if (!entry)
        return "UNKNOWN";
    const Localization& localization = Localization::Get();
    const std::string& term = entry->keyLocation;
    // The palette's own source translates the term if there is one, and the shared localization
    // otherwise. Parameters in the result are looked up in the shared localization either way.
    return localization.ApplyParameters(sourceLocation ? sourceLocation->Translate(term) : localization.Translate(term),
                                        [&](std::string_view name) { return localization.Find(name); });
}

void PaletteHighlightSO::CopyColorUiToMaterial(int index, float alpha) {
    CopyColor(palette.at(index).colorUI, palette.at(index).colorMaterial, alpha);
}

void PaletteHighlightSO::CopyColorMaterialToUi(int index, float alpha) {
    CopyColor(palette.at(index).colorMaterial, palette.at(index).colorUI, alpha);
}

void PaletteHighlightSO::PaletteData::Describe(Type<PaletteData>& type) {
    type.Setting("id", &PaletteData::id)
        .Setting("colorUI", &PaletteData::colorUI)
        .Setting("colorMaterial", &PaletteData::colorMaterial)
        .Setting("keyLocation", &PaletteData::keyLocation);
}

void PaletteHighlightSO::Describe(Type<PaletteHighlightSO>& type) {
    type.Setting("sourceLocation", &PaletteHighlightSO::sourceLocation)
        .Setting("palette", &PaletteHighlightSO::palette)
        .Operation("CopyColorUiToMaterial", &PaletteHighlightSO::CopyColorUiToMaterial)
        .Operation("CopyColorMaterialToUi", &PaletteHighlightSO::CopyColorMaterialToUi);
}

} // namespace Morvana
