#include "Command.h"
#include "engine/base/text/Pattern.h"
#include "engine/locale/Localization.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/files/SceneWriter.h"
#include "morvana/building/labels/InfoPoiHelperBehaviour.h"
#include "morvana/validation/SceneWizard.h"
#include "morvana/validation/modules/MorvanaSceneModule_LayerController.h"

#include <fmt/format.h>

using namespace Engine;

namespace Tool {

namespace {

/// None when the option was left out.
Object* ObjectOption(const Arguments& arguments, const std::string& option, const Scene& scene) {
    if (!arguments.contains(option))
        return nullptr;
    const ObjectPath::Result found = ObjectPath::Follow(arguments.at(option), scene.Top(), scene.Top());
    if (!found.object)
        throw std::runtime_error(fmt::format("{}: {}", option, found.problem));
    return found.object;
}

/// No component wakes in authoring, so the product's terms do not add themselves.
void AddProductTerms() {
    for (const SceneTerms* terms : Scenes::FindAll<SceneTerms>())
        for (const Shared<TermSource>& source : terms->sources)
            Localization::Get().AddSource(source);
}

/// What a scene's file names that is not there, such as a node that the model lacks yet. True when there is nothing.
bool ListProblems(const std::string& file, const std::vector<std::string>& problems) {
    if (problems.empty())
        return true;
    fmt::print("{} names what is not there, which is left out of the cards below\n", file);
    for (const std::string& problem : problems)
        fmt::print("  {}\n", Pattern("\n").Replace(problem, "\n  "));
    fmt::print("\n");
    return false;
}

/// Faults that the cards do not count, since the scene works despite them, but not as the author meant.
void WarnOfOrderAndLabels(const Object* building) {
    std::fflush(stdout);
    const Morvana::FileStructureNaming& naming = Morvana::FileStructureNamingFactory::Default;
    const Object* floors = Morvana::ChildOf(Morvana::ChildOf(building, naming.PROJECT), naming.PROJECT_BATIMENT);
    for (const std::string& problem : Morvana::MorvanaSceneModule_LayerController::FloorOrderProblems(floors, naming))
        Log::Warning("{}", problem);
    for (const Morvana::InfoPoiHelperBehaviour* labels :
         Scenes::FindAll<Morvana::InfoPoiHelperBehaviour>(Search::IncludeInactive))
        for (const Morvana::InfoPoiHelperBehaviour::InfoPoiHelperBehaviourItem& branch : labels->mItems)
            for (const auto& [path, term] : branch.MissingTerms())
                Log::Warning("The point of interest {} gets no label: the product's terms have no \"{}\"", path, term);
}

int Wire(const Arguments& arguments) {
    const Runtime runtime(Runtime::Mode::Authoring);
    const std::string& file = arguments.at("SCENE");
    // A model that is still being named lacks what the scene refers to: the cards must list it all the same.
    std::vector<std::string> problems;
    const Scene& scene = Scenes::LoadFile(file, LoadMode::Replace, &problems);
    // A product may keep its site in a scene of its own, which it loads beside the main one.
    const std::string siteFile = arguments.contains("--environment-scene") ? arguments.at("--environment-scene") : "";
    std::vector<std::string> siteProblems;
    const Scene& site = siteFile.empty() ? scene : Scenes::LoadFile(siteFile, LoadMode::Additive, &siteProblems);
    AddProductTerms();
    const bool isSceneWhole = ListProblems(file, problems);
    const bool isWhole = ListProblems(siteFile, siteProblems) && isSceneWhole;

    Object* building = ObjectOption(arguments, "--building", scene);
    Morvana::SceneWizard wizard(building, ObjectOption(arguments, "--environment", site));
    const bool writes = arguments.contains("--write");
    const bool cardsAreSound = wizard.Test();
    const bool isSound = isWhole && cardsAreSound && (!writes || wizard.Process());
    fmt::print("{}\n", wizard.Report());
    WarnOfOrderAndLabels(building);
    if (!isSound) {
        fmt::print("{} has errors, and is left as it was\n", file);
        return 1;
    }
    if (writes) {
        SceneWriter::Save(scene, file);
        if (!siteFile.empty())
            SceneWriter::Save(site, siteFile);
    }
    fmt::print("{} {}\n", file, writes ? "is wired and saved" : "has no errors; --write wires it");
    return 0;
}

} // namespace

Command WireCommand() {
    return {
        "wire",
        "Check a building model's node names, and wire a scene's floors, colliders, highlights and exploded view to it",
        {{"SCENE", "The scene's file"},
         {"--building", "The path of the building model's object"},
         {"--environment", "The path of the environment model's object; without it only the building is wired",
          Command::Parameter::Optional},
         {"--environment-scene", "The scene's file that holds the environment, when SCENE does not",
          Command::Parameter::Optional},
         {"--write", "Wire the scene and save it, unless there is an error", Command::Parameter::Flag}},
        &Wire};
}

} // namespace Tool
