/*
 * Holds the node names of rule set V1 and splits a node's name into parts to derive its floor. The
 * constructor fills the parts by the pattern and classes the level from them, and `LevelCode` then
 * joins the parts that the class calls for.
 */
#include "morvana/validation/FileStructureNaming.h"

#include "engine/base/text/Pattern.h"

using namespace Engine;

namespace Morvana {

// Fields left out here keep the defaults of the header. Those given must follow the order of
// declaration.
const FileStructureNaming FileStructureNaming::V1{
    .AXONOMETRIE = "AXONOMETRIE",
    .AXONOMETRIE_FLUX = "FLUXAXO",
    .AXONOMETRIE_FLUX_FLECHES = "FLECHESAXO",
    .AXONOMETRIE_FLUX_COLONNES = "COLONNESAXO",
    .PROJECT = "BATIMENT_PROJET",
    .PROJECT_HIGHLIGHT_CFG_LOTS = "HIGHLIGHT_CFG_LOTS",
    .PROJECT_HIGHLIGHT_Dispo = "HIGHLIGHT_STATUTS",
    .PROJECT_HIGHLIGHT_Structure = "HIGHLIGHT_STRUCTURE",
    .ENVIRONNEMENT_MOBS_ENV = "MOBILIERS",
    .ENVIRONNEMENT_PERSOS_ENV = "ENV_PERSOS",
    .ENVIRONNEMENT_SOLS_ENV = "SOLS_ENVIRONNEMENT",
};

NodeName::NodeName(const FileStructureNaming& naming, std::string_view name) {
    if (const std::optional<Pattern::Match> match = Pattern(naming.REGEX_PATTERN).Find(name))
        for (std::size_t index = 0; index < mParts.size(); ++index)
            mParts[index] = (*match)[index + 1];

    // The first test that holds wins, so "BAT_R1_SS1" is an upper floor. Without a match the parts
    // are empty and the level stays unsupported.
    if (Part(2).starts_with(naming.LEVEL_SUPERIOR))
        mLevel = LevelClass::Upper;
    else if (Part(3).starts_with(naming.LEVEL_INFERIOR))
        mLevel = LevelClass::Lower;
    else if (Part(2).starts_with(naming.LEVEL_TOP))
        mLevel = LevelClass::Roof;
}

std::string NodeName::LevelCode() const {
    switch (mLevel) {
    case LevelClass::Upper:
        return Join(2, 5);
    case LevelClass::Lower:
        return Join(3, 5);
    case LevelClass::Roof:
        // A roof's code stops at part 3: "BAT_TT_A_B" gives "TT_A".
        return Join(2, 3);
    default:
        return {};
    }
}

std::string NodeName::Join(int first, int last) const {
    std::string code = Part(first);
    for (int number = first + 1; number <= last; ++number)
        if (!Part(number).empty())
            code += "_" + Part(number);
    return code;
}

} // namespace Morvana
