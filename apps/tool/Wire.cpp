#include "Command.h"
#include "engine/locale/Localization.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/files/SceneWriter.h"
#include "morvana/validation/SceneWizard.h"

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

int Wire(const Arguments& arguments) {
    const Runtime runtime(Runtime::Mode::Authoring);
    const std::string& file = arguments.at("SCENE");
    const Scene& scene = Scenes::LoadFile(file);
    // A product may keep its site in a scene of its own, which it loads beside the main one.
    const std::string siteFile = arguments.contains("--environment-scene") ? arguments.at("--environment-scene") : "";
    const Scene& site = siteFile.empty() ? scene : Scenes::LoadFile(siteFile, LoadMode::Additive);
    AddProductTerms();

    Morvana::SceneWizard wizard(ObjectOption(arguments, "--building", scene),
                                ObjectOption(arguments, "--environment", site));
    const bool writes = arguments.contains("--write");
    const bool isSound = wizard.Test() && (!writes || wizard.Process());
    fmt::print("{}\n", wizard.Report());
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
         {"--environment", "The path of the environment model's object", Command::Parameter::Optional},
         {"--environment-scene", "The scene's file that holds the environment, when SCENE does not",
          Command::Parameter::Optional},
         {"--write", "Wire the scene and save it, unless there is an error", Command::Parameter::Flag}},
        &Wire};
}

} // namespace Tool
