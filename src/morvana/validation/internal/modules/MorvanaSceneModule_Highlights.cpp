/*
 * Groups the highlights as layer objects and makes their parent node the sole target of the
 * palette binding. Test() reports on the two scene components involved, and Process() does the
 * work and sums it up in one verdict.
 */
#include "morvana/validation/internal/modules/MorvanaSceneModule_Highlights.h"

#include "engine/scene/Scene.h"
#include "morvana/building/highlights/PaletteHighlightBinding.h"
#include "morvana/validation/modules/MorvanaSceneModule_LayerController.h"

using namespace Engine;

namespace Morvana {

using Floors = MorvanaSceneModule_LayerController;

MorvanaSceneModule_Highlights::MorvanaSceneModule_Highlights()
    : AMorvanaSceneModule(
          {"Highlights", 2, "Description du module pour les Highlights", CardColor(251, 182, 182), "Highlights"}) {}

void MorvanaSceneModule_Highlights::Test() {
    ClearResultMessages();
    ReportComponent("LayerController", Floors::GetLayerController());
    ReportComponent("PaletteHighlightBinding", GetPaletteHighlightBinding());
    RefreshResultMessageCount();
}

void MorvanaSceneModule_Highlights::Process() {
    const std::string& name = Naming().PROJECT_HIGHLIGHT_Structure;
    Object* structure = ChildOf(ProjectNode(), name);
    // Removed before the children are added, so highlights from an earlier run don't stay in the
    // group.
    Floors::RemoveGroup(name);
    for (Object* highlight : ChildrenOf(structure))
        Floors::AddObject(*highlight, name);

    PaletteHighlightBinding* binding = GetPaletteHighlightBinding();
    // Both are needed: if either is missing, the binding keeps its former targets and the verdict
    // is negative.
    if (structure && binding) {
        binding->ClearTargets();
        binding->AddNewTarget(structure);
    }
    WriteSummary({Verdict("highlights", structure && binding)});
}

PaletteHighlightBinding* MorvanaSceneModule_Highlights::GetPaletteHighlightBinding() {
    // A scene may hold several bindings, so the object's name picks the one meant here. The
    // axonometry module uses the same lookup for its palette's reference.
    for (PaletteHighlightBinding* binding : Scenes::FindAll<PaletteHighlightBinding>())
        if (binding->GetObject().Name() == "LayerHighlights")
            return binding;
    return nullptr;
}

} // namespace Morvana
