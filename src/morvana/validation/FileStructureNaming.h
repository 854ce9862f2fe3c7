#pragma once

#include <array>
#include <string>

namespace Morvana {

/// The names that a building model and an environment model must give to their nodes.
struct FileStructureNaming {
    std::string EDITOR = "EDITOR";
    std::string AXONOMETRIE = "ROOT_AXONOMETRIE";
    std::string AXONOMETRIE_CACHE = "CACHEAXO";
    std::string AXONOMETRIE_COLLIDER = "COLLIDERAXO";
    std::string AXONOMETRIE_FLUX = "FLECHEAXO";
    std::string AXONOMETRIE_FLUX_FLECHES = "FLECHEAXO";
    std::string AXONOMETRIE_FLUX_COLONNES = "FLECHEAXO";

    std::string PROJECT = "ROOT_BATIMENT_PROJET";
    std::string PROJECT_BATIMENT = "BATIMENT";
    std::string PROJECT_BATIMENT_MOBS = "MOBS_";
    std::string PROJECT_BATIMENT_PERSOS = "PERSOS_";
    std::string PROJECT_BATIMENT_VEGET = "VEGET_";
    std::string PROJECT_BATIMENT_INT = "INT_";
    std::string PROJECT_BATIMENT_EXT = "EXT_";
    std::string PROJECT_BATIMENT_CACHE = "CACHE_";
    std::string PROJECT_BATIMENT_VITRES = "VITRES_";
    std::string PROJECT_COLLIDER = "COLLIDERS_BAT";
    std::string PROJECT_FLUX = "FLUX";
    std::string PROJECT_HIGHLIGHT_CFG_LOTS = "HIGHLIGHT_CFG";
    std::string PROJECT_HIGHLIGHT_Dispo = "HIGHLIGHT_Dispo";
    std::string PROJECT_HIGHLIGHT_Structure = "HIGHLIGHT_Structure";
    std::string PROJECT_INFO = "INFO";
    std::string PROJECT_MOBILIERS_LOW = "MOBILIERS_LOW";
    std::string PROJECT_POI = "POI";

    std::string ENVIRONNEMENT_COLLIDERS_ENV = "COLLIDERS_ENV";
    std::string ENVIRONNEMENT_COLLIDERS_ENV_PIETON = "COL_PIETON";
    std::string ENVIRONNEMENT_COLLIDERS_ENV_SOLS_ENV = "COL_SOLS_ENV";
    std::string ENVIRONNEMENT_COLLIDERS_ENV_SOLS_PROJET = "COL_SOLS_PROJET";
    std::string ENVIRONNEMENT_MOBS_ENV = "MOBS_ENV";
    std::string ENVIRONNEMENT_PERSOS_ENV = "PERSOS_ENV";
    std::string ENVIRONNEMENT_SOLS_ENV = "SOLS_ENV";
    std::string ENVIRONNEMENT_SOLS_PROJET = "SOLS_PROJET";

    std::string LEVEL_INFERIOR = "SS";
    std::string LEVEL_SUPERIOR = "R";
    std::string LEVEL_TOP = "TT";

    std::string FILE_VVE = "MODEL_VVE";
    std::string FILE_VVI = "MODEL_VVI";
    std::string FILE_ENV = "MODEL_ENV";

    std::string REGEX_PATTERN =
        "^([A-Za-z]+)(?:_([A-Za-z0-9]+)(?:_([A-Za-z0-9]+)(?:_([A-Za-z0-9]+)(?:_([A-Za-z0-9]+))?)?)?)$";

    static const FileStructureNaming V1;
};

/// Gives the rule set in force.
struct FileStructureNamingFactory {
    static constexpr const FileStructureNaming& Default = FileStructureNaming::V1;
};

enum class LevelClass { Upper, Lower, Roof, Unsupported };

/// A node's name taken apart by a rule set: a family word, a floor code and qualifiers, as in "BAT_R1_A".
class NodeName {
public:
    NodeName(const FileStructureNaming& naming, std::string_view name);

    bool Matches() const { return !Part(1).empty(); }
    /// From 1 to 5. Empty when the name is shorter, or does not match.
    const std::string& Part(int number) const { return mParts.at(number - 1); }

    /// A basement's code is looked for in part 3, so "BAT_A_SS1" is one and "BAT_SS1" is not.
    LevelClass Level() const { return mLevel; }
    /// What the floor's layer is called: "R1_A" for "BAT_R1_A", "SS1" for "BAT_A_SS1". Empty when unsupported.
    std::string LevelCode() const;
    /// Parts 2 and 3, by which the nodes of one floor are related to each other.
    std::string ShortCode() const { return Join(2, 3); }

private:
    std::string Join(int first, int last) const;

    std::array<std::string, 5> mParts;
    LevelClass mLevel = LevelClass::Unsupported;
};

} // namespace Morvana
