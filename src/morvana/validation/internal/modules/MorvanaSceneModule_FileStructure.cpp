/*
 * Checks a building file's floors and highlights with the UnitTesting functions, and sorts the
 * content of its floors by name prefix. Test() and Process() each work from `targetBat` and don't
 * depend on one another: the first posts findings, the second tags the editor objects and passes
 * the floors to SetFloor(). Process() expects the building to be set and lets exceptions through,
 * while OnClick_Process() logs them.
 */
#include "morvana/validation/internal/modules/MorvanaSceneModule_FileStructure.h"

#include "engine/base/Log.h"
#include "morvana/validation/internal/UnitTesting.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

MorvanaSceneModule_FileStructure::MorvanaSceneModule_FileStructure()
    : AMorvanaSceneModule({"Fichier 3D", 100,
                           "Description du module pour la vérification de la structure du fichier .fbx",
                           CardColor(152, 180, 255), "FileStructure"}) {}

void MorvanaSceneModule_FileStructure::Test() {
    ClearResultMessages();
    if (!targetBat) {
        // Posted before the throw, so the card states the cause whatever the caller does with the
        // exception.
        CreateResultMessage("Aucun fichier de disponible", MessageType::ERROR);
        throw std::invalid_argument("Pas de fichier 3D");
    }

    if (Object* project = ProjectNode()) {
        // Both checks run before either result is used, so a failure of the first doesn't hide the
        // findings of the second.
        const bool hasFloors = UnitTesting::IsBuildingLevelsValid(*this, *project);
        const bool hasHighlights = UnitTesting::IsHighlightsCountMatchWithBuildingLevels(*this, *project);
        WriteSummary({Verdict(hasFloors ? "batiment" : "bâtiment", hasFloors), Verdict("highlights", hasHighlights)});
    } else {
        CreateResultMessage("Le fichier n'a pas de noeud " + Naming().PROJECT, MessageType::ERROR, targetBat.Get());
        WriteSummary({});
    }
    RefreshResultMessageCount();
}

void MorvanaSceneModule_FileStructure::Process() {
    const FileStructureNaming& naming = Naming();
    const Object* project = targetBat->FindChild(naming.PROJECT);
    // Without a project node, the editor objects aren't tagged either, as the function returns
    // before it looks for them.
    if (!project) {
        Log::Info("Batiment projet null ? : {}", naming.PROJECT);
        return;
    }
    if (const Object* editor = targetBat->FindChild(naming.EDITOR))
        for (Object* object : editor->Subtree())
            object->SetTag("EditorOnly");
    for (Object* floor : ChildrenOf(project->FindChild(naming.PROJECT_BATIMENT)))
        SetFloor(*floor);
    if (!project->FindChild(naming.PROJECT_FLUX))
        Log::Info("Flux du projet null ? : {}/{}", naming.PROJECT, naming.PROJECT_FLUX);
}

void MorvanaSceneModule_FileStructure::OnClick_Process() {
    try {
        Process();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", Name(), error.what());
    }
}

void MorvanaSceneModule_FileStructure::SetFloor(Object& floor) {
    using Self = MorvanaSceneModule_FileStructure;
    struct Kind {
        std::string_view prefix;
        void (Self::*prepare)(Object&);
    };
    const FileStructureNaming& naming = Naming();
    // The first matching prefix wins, so a prefix that is the beginning of another must stand
    // after it. The handlers are virtual, and a call through these pointers still reaches a
    // derived class's override.
    const Kind kinds[] = {{naming.PROJECT_BATIMENT_INT, &Self::SetFloorInt},
                          {naming.PROJECT_BATIMENT_CACHE, &Self::SetFloorCache},
                          {naming.PROJECT_BATIMENT_VITRES, &Self::SetFloorVitres},
                          {naming.PROJECT_BATIMENT_EXT, &Self::SetFloorExt},
                          {naming.PROJECT_BATIMENT_MOBS, &Self::SetFloorMobs},
                          {naming.PROJECT_BATIMENT_PERSOS, &Self::SetFloorPersos},
                          {naming.PROJECT_BATIMENT_VEGET, &Self::SetFloorVeget}};

    for (Object* child : floor.Children()) {
        const Kind* kind =
            std::ranges::find_if(kinds, [&](const Kind& each) { return child->Name().starts_with(each.prefix); });
        if (kind != std::end(kinds))
            (this->*kind->prepare)(*child);
        else
            Log::Info("[SetFloor] {} est ignoré", child->Name());
    }
}

} // namespace Morvana
