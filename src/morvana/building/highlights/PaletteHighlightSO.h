#pragma once

#include "engine/locale/TermSource.h"
#include "morvana/data/References.h"

namespace Morvana {

/// The colours by which parts of a building are told apart, each with its line in the legend.
class PaletteHighlightSO : public Engine::Asset {
public:
    struct PaletteData {
        std::string id;
        ColorReference colorUI;
        ColorReference colorMaterial;
        std::string keyLocation; ///< The legend's term.

        static void Describe(Engine::Type<PaletteData>& type);
    };

    /// Where the legend's terms are; without it, among the global ones.
    Engine::Shared<Engine::TermSource> sourceLocation;
    std::vector<PaletteData> palette;

    /// The first entry of that id, or none.
    PaletteData* Find(std::string_view id);

    // An unknown id is magenta, and "UNKNOWN".
    Engine::Color ColorUi(std::string_view id);
    Engine::Color ColorMaterial(std::string_view id);
    std::string Legend(std::string_view id);

    // A negative `alpha` keeps that of the colour copied.
    void CopyColorUiToMaterial(int index, float alpha);
    void CopyColorMaterialToUi(int index, float alpha);

    static void Describe(Engine::Type<PaletteHighlightSO>& type);
};

} // namespace Morvana
