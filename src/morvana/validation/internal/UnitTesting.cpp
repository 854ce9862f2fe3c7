/*
 * Compares the parts of a building model by counting children and pairing level codes, and posts
 * the findings as lines on the calling module's card. The checks share Require() for nodes that
 * must exist and CheckCount() for comparing a node's children with the floors. Two of them start
 * at the project node, while the axonometry check starts at the building above it and reaches the
 * floors through the project. Lines are only added here: the caller clears the old ones before and
 * refreshes the count afterwards.
 */
#include "morvana/validation/internal/UnitTesting.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

using namespace Engine;

namespace Morvana::UnitTesting {

namespace {

using enum SceneModuleResultMessage::MessageType;

/// The child of that name; posts a line when it is missing.
Object* Require(AMorvanaSceneModule& sceneModule, Object& parent, const std::string& name,
                SceneModuleResultMessage::MessageType ifMissing) {
    Object* node = parent.FindChild(name);
    if (!node)
        sceneModule.CreateResultMessage("Le fichier n'a pas de noeud " + name, ifMissing, &parent);
    return node;
}

/// Whether a node has one child for each floor; posts a line when it has not.
bool CheckCount(AMorvanaSceneModule& sceneModule, Object& node, int floors) {
    // With 4 children for 5 floors, the line ends in "(4/5)".
    if (node.ChildCount() != floors)
        sceneModule.CreateResultMessage(
            fmt::format("Le noeud {} et le noeud {} n'ont pas le même nombre d'éléments ({}/{})", node.Name(),
                        sceneModule.Naming().PROJECT_BATIMENT, node.ChildCount(), floors),
            WARNING, &node);
    return node.ChildCount() == floors;
}

/// The short codes of the levels that find no partner in `pool`, where each can serve once.
std::vector<std::string> Unpaired(const std::vector<NodeName>& levels, std::vector<NodeName> pool) {
    // The pool is a copy, so erasing a used partner leaves the caller's list alone. Codes A, A, B
    // against a pool of A, B return {A}: the first A uses up the only partner.
    std::vector<std::string> codes;
    for (const NodeName& level : levels) {
        const auto partner = std::ranges::find(pool, level.ShortCode(), &NodeName::ShortCode);
        if (partner != pool.end())
            pool.erase(partner);
        else
            codes.push_back(level.ShortCode());
    }
    return codes;
}

} // namespace

std::vector<NodeName> GetLevels(const AMorvanaSceneModule& sceneModule, const Object* root) {
    std::vector<NodeName> levels;
    for (const Object* child : ChildrenOf(root))
        levels.emplace_back(sceneModule.Naming(), child->Name());
    return levels;
}

bool IsBuildingLevelsValid(AMorvanaSceneModule& sceneModule, Object& project) {
    const Object* building = Require(sceneModule, project, sceneModule.Naming().PROJECT_BATIMENT, ERROR);
    if (!building)
        return false;

    // An absent class reads as 0, because operator[] inserts a zero on first use. The lambda below
    // relies on this, so the map can't be const.
    std::map<LevelClass, int> counts;
    for (Object* floor : building->Children()) {
        const LevelClass level = NodeName(sceneModule.Naming(), floor->Name()).Level();
        ++counts[level];
        // An unsupported name only adds a warning; the function still returns true.
        if (level == LevelClass::Unsupported)
            sceneModule.CreateResultMessage(
                fmt::format("Le batiment contient un étage avec un nommage non pris en charge ({})", floor->Name()),
                WARNING, floor);
    }

    const auto report = [&](LevelClass level, std::string_view kind) {
        sceneModule.CreateResultMessage(fmt::format("Le batiment contient {} étage(s) {}", counts[level], kind),
                                        VERIFIED);
    };
    report(LevelClass::Upper, "supérieurs");
    report(LevelClass::Lower, "inférieurs");
    report(LevelClass::Roof, "de toit");
    // Exactly one roof is expected: none or several give a warning, but neither changes the
    // result.
    if (counts[LevelClass::Roof] == 0)
        sceneModule.CreateResultMessage("Le batiment ne contient pas d'étage correspondant au toit", WARNING);
    else if (counts[LevelClass::Roof] > 1)
        sceneModule.CreateResultMessage("Le batiment contient plusieurs étages correspondant au toit", WARNING);
    return true;
}

bool IsHighlightsCountMatchWithBuildingLevels(AMorvanaSceneModule& sceneModule, Object& project) {
    const FileStructureNaming& naming = sceneModule.Naming();
    Object* structure = Require(sceneModule, project, naming.PROJECT_HIGHLIGHT_Structure, WARNING);
    if (!structure)
        return false;

    const std::vector<NodeName> floors = GetLevels(sceneModule, project.FindChild(naming.PROJECT_BATIMENT));
    const std::vector<NodeName> highlights = GetLevels(sceneModule, structure);
    // The result is ignored on purpose of the rule below: only a floor without a partner makes the
    // check fail, not a differing count.
    CheckCount(sceneModule, *structure, int(floors.size()));

    // Pairing finds what the count can't. With floors A, B, C and highlights A, B, B the count
    // agrees at 3/3, yet C has no highlight and the second B has no floor.
    const std::vector<std::string> bareFloors = Unpaired(floors, highlights);
    for (const std::string& code : bareFloors)
        sceneModule.CreateResultMessage("Les Highlights n'a pas de noeud " + code, WARNING, structure);
    for (const std::string& code : Unpaired(highlights, floors))
        sceneModule.CreateResultMessage("Le Batiment n'a pas de noeud " + code + " pour les Highlights", WARNING,
                                        structure);
    return bareFloors.empty();
}

void IsAxonometryStructureValid(AMorvanaSceneModule& sceneModule, Object& building) {
    const FileStructureNaming& naming = sceneModule.Naming();
    Object* axonometry = Require(sceneModule, building, naming.AXONOMETRIE, WARNING);
    if (!axonometry)
        return;

    // Posts a line whether the node is found or not, and returns it so that the count check below
    // needs no second search.
    const auto lookFor = [&](const std::string& name) {
        Object* node = axonometry->FindChild(name);
        if (node)
            sceneModule.CreateResultMessage("Noeud " + name + " trouvé", VERIFIED);
        else
            sceneModule.CreateResultMessage("Noeud " + name + " introuvable", WARNING, axonometry);
        return node;
    };
    for (const std::string& name :
         {naming.AXONOMETRIE_FLUX, naming.AXONOMETRIE_FLUX_FLECHES, naming.AXONOMETRIE_FLUX_COLONNES})
        lookFor(name);

    const int floors = int(ChildrenOf(ChildOf(building.FindChild(naming.PROJECT), naming.PROJECT_BATIMENT)).size());
    // The count is compared only for a node that was found. The success line can print `floors` on
    // both sides, as in "(5/5)", because it is reached only when the counts are equal.
    for (const std::string& name : {naming.AXONOMETRIE_CACHE, naming.AXONOMETRIE_COLLIDER})
        if (Object* node = lookFor(name); node && CheckCount(sceneModule, *node, floors))
            sceneModule.CreateResultMessage(fmt::format("La structure {0} est validée ({1}/{1})", name, floors),
                                            VERIFIED);
}

} // namespace Morvana::UnitTesting
