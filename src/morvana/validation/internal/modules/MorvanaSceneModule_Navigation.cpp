/*
 * Prepares collider nodes as ground in two steps that share `mFound`. `Test` looks the nodes up,
 * reports on them and stores them; `Process` then changes the stored objects and writes one
 * verdict for the environment and one for the building. Without a `Test` before it, `Process` has
 * empty lists and both verdicts are negative.
 */
#include "morvana/validation/internal/modules/MorvanaSceneModule_Navigation.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "morvana/validation/modules/MorvanaSceneModule_LayerController.h"

#include <fmt/format.h>

#include <algorithm>

using namespace Engine;

namespace Morvana {

MorvanaSceneModule_Navigation::MorvanaSceneModule_Navigation()
    : AMorvanaSceneModule(
          {"Navigation", 5, "Description du module pour les caméras", CardColor(249, 131, 241), "Navigation"}) {}

void MorvanaSceneModule_Navigation::Test() {
    // The lists below only grow, so a repeated run would otherwise hold every node twice.
    mFound = {};
    ClearResultMessages();
    ReportComponent("LayerController", MorvanaSceneModule_LayerController::GetLayerController());
    // A building may come without a site: its own colliders are then all the ground there is.
    if (targetEnv)
        TestEnvironment();
    else
        CreateResultMessage("La target Environnement n'est pas trouvée", MessageType::WARNING);
    // Runs with or without an environment.
    TestBuilding();
    RefreshResultMessageCount();
}

void MorvanaSceneModule_Navigation::TestEnvironment() {
    const FileStructureNaming& naming = Naming();
    ReportNode(naming.FILE_ENV, true);
    const Object* colliders = targetEnv->FindChild(naming.ENVIRONNEMENT_COLLIDERS_ENV);
    // Leaving here keeps `grounds` empty, which later makes the environment's verdict negative.
    if (!ReportNode(naming.ENVIRONNEMENT_COLLIDERS_ENV, colliders))
        return;
    for (const std::string& name :
         {naming.ENVIRONNEMENT_COLLIDERS_ENV_PIETON, naming.ENVIRONNEMENT_COLLIDERS_ENV_SOLS_ENV,
          naming.ENVIRONNEMENT_COLLIDERS_ENV_SOLS_PROJET}) {
        // A missing child is stored as an empty reference on purpose: it spoils the verdict in
        // `Process`, while the others are still converted.
        const Node& ground = mFound.grounds.emplace_back(colliders->FindChild(name));
        ReportNode(name, ground.Get(), MessageType::WARNING);
    }
}

void MorvanaSceneModule_Navigation::TestBuilding() {
    const FileStructureNaming& naming = Naming();
    const Object* colliders = ChildOf(ProjectNode(), naming.PROJECT_COLLIDER);
    // The chain stops at the first missing node, so its descendants are not reported as well.
    if (!ReportNode(naming.FILE_VVE + " ou " + naming.FILE_VVI, targetBat.Get()) ||
        !ReportNode(naming.PROJECT, ProjectNode()) || !ReportNode(naming.PROJECT_COLLIDER, colliders))
        return;

    // Keeps the objects rather than their shapes, because `Process` changes the components on
    // them.
    for (const MeshShape* shape : colliders->GetAllInChildren<MeshShape>())
        mFound.buildingMeshes.emplace_back(shape->GetObject());
    if (const std::size_t count = mFound.buildingMeshes.size())
        CreateResultMessage(fmt::format("Le noeud {} contient {} collider(s)", naming.PROJECT_COLLIDER, count),
                            MessageType::VERIFIED);
    else
        CreateResultMessage(fmt::format("Le noeud {} ne contient pas de collider", naming.PROJECT_COLLIDER),
                            MessageType::ERROR);
}

// Each half depends on its own target only; one that is missing leaves its nodes untouched and its
// verdict negative.
void MorvanaSceneModule_Navigation::Process() {
    const bool environmentIsCorrect = targetEnv && SetNavigationColliders(mFound.grounds);
    const bool buildingIsCorrect = targetBat && SetNavigationColliders(mFound.buildingMeshes);
    WriteSummary({Verdict("environnement", environmentIsCorrect), Verdict("batiment", buildingIsCorrect)});
}

bool MorvanaSceneModule_Navigation::SetNavigationColliders(std::span<const Node> nodes) {
    for (const Node& node : nodes)
        SetNavigationCollider(node.Get());
    // `all_of` is true for an empty list, hence the separate test. With one of three nodes
    // missing, two are converted and the result is false.
    return !nodes.empty() && std::ranges::all_of(nodes, &Node::Get);
}

void MorvanaSceneModule_Navigation::SetNavigationCollider(Object* target) {
    if (!target)
        return;
    // Looked up before the object is touched, so a failure here leaves it as it was.
    const int floor = RequiredLayer("Floor");
    if (MeshRenderer* renderer = target->Get<MeshRenderer>())
        renderer->DestroyNow();
    // A second run finds no renderer to destroy and reuses the collider, so repeating it is
    // harmless.
    target->GetOrAdd<MeshCollider>();
    target->SetLayer(floor);
}

} // namespace Morvana
