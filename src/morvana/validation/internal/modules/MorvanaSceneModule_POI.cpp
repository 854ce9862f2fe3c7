/*
 * `Test` finds the node that holds the points, and `Process` replaces their group in the floor
 * model. The layers must be in the model before that, since a point whose name finds none is
 * skipped.
 */
#include "morvana/validation/internal/modules/MorvanaSceneModule_POI.h"

#include "morvana/validation/modules/MorvanaSceneModule_LayerController.h"

using namespace Engine;

namespace Morvana {

using Floors = MorvanaSceneModule_LayerController;

MorvanaSceneModule_POI::MorvanaSceneModule_POI()
    : AMorvanaSceneModule({"POI", 1, "Description du module pour les POI", CardColor(76, 180, 189), "Poi"}) {}

void MorvanaSceneModule_POI::Test() {
    ClearResultMessages();
    ReportComponent("LayerController", Floors::GetLayerController());
    mProject = ProjectNode();
    mPoints = ChildOf(mProject.Get(), Naming().PROJECT_POI);
    if (ReportNode(Naming().PROJECT, mProject.Get()))
        ReportNode(Naming().PROJECT_POI, mPoints.Get());
    RefreshResultMessageCount();
}

void MorvanaSceneModule_POI::Process() {
    // Old items go first, so that a repeated run does not list a point twice.
    if (mProject)
        Floors::RemoveGroup(Naming().PROJECT_POI);
    for (Object* point : ChildrenOf(mPoints.Get()))
        Floors::AddObject(*point, Naming().PROJECT_POI);
    WriteSummary({Verdict("POI", mPoints.Get())});
}

} // namespace Morvana
