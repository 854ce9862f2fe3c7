// An animator as a product's content gives it: its parameters, states, clips, transitions and layers, on an object
// whose state is kept while it is switched off. It is built, run, driven through every parameter and state, switched
// off and on, and what an authoring tool saves of it loads as the same animator.

#include "engine/animation/Animator.h"
#include "engine/base/Files.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/files/SceneWriter.h"
#include "fuzz/Fuzzing.h"
#include "morvana/Register.h"

using namespace Engine;

namespace {

struct Run {
    Run() {
        Fuzzing::Environment::Get();
        Morvana::RegisterFramework();
        Time::UseFixedStep(1.0 / 60);
        runtime.emplace(Runtime::Mode::Running);
    }

    void Step(int frames) {
        for (int frame = 0; frame < frames; ++frame)
            runtime->Step();
    }

    std::optional<Runtime> runtime;
};

/// The door with the animator, in a scene of its own.
std::string SceneOf(const Json& animator) {
    Json door = Json::Object{{"name", "Door"}};
    door.Set("components", Json::Array{animator, Json::Parse(R"({"type": "SaveAnimatorsState",
        "mTargetAnimatorList": [{"anim": "."}]})")});
    door.Set("children", Json::Parse(R"([{"name": "Leaf", "children": [{"name": "Handle"}]}, {"name": "Light"}])"));
    return Json(Json::Object{{"objects", Json::Array{door}}}).DumpIndented();
}

/// What an authoring tool saves of the scene, less the pose that the animator showed: that is of the run, not of the
/// content.
Json SavedContent(Scene& scene) {
    Json door = Json::Object{{"name", "Door"}};
    door.Set("components", SceneWriter::Write(scene)["objects"][0]["components"]);
    return Json::Object{{"objects", Json::Array{door}}};
}

/// Whatever a state machine is told, in a few frames each.
void Drive(Run& run, Animator& animator) {
    run.Step(2);
    for (int index = 0; index < animator.ParameterCount(); ++index) {
        const AnimatorParameter parameter = animator.GetParameter(index);
        switch (parameter.type) {
        case AnimatorParameterType::Trigger:
            animator.SetTrigger(parameter.name);
            break;
        case AnimatorParameterType::Bool:
            animator.SetBool(parameter.name, !animator.GetBool(parameter.name));
            break;
        case AnimatorParameterType::Int:
            animator.SetInt(parameter.name, animator.GetInt(parameter.name) + 1);
            break;
        case AnimatorParameterType::Float:
            animator.SetFloat(parameter.name, animator.GetFloat(parameter.name) * 2 - 0.5f);
            break;
        }
        run.Step(2);
    }
    for (int layer = 0; layer < animator.LayerCount(); ++layer) {
        const std::vector<Animator::State>& states = layer == 0 ? animator.states : animator.layers[layer - 1].states;
        for (const Animator::State& state : states) {
            animator.Play(state.name, layer, 0.5f);
            run.Step(1);
            animator.Hold(state.name, layer, 2.25f);
            run.Step(1);
        }
        animator.SetLayerWeight(layer, 0.5f);
        static_cast<void>(animator.GetCurrentStateInfo(layer));
    }
    animator.Restart();
    run.Step(30);
    // Kept while switched off, and put back when switched on.
    Object& door = animator.GetObject();
    door.SetActive(false);
    run.Step(1);
    door.SetActive(true);
    run.Step(5);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Run run;
    std::optional<Json> animator = Json::TryParse(Fuzzing::AsText(data, size));
    if (!animator || !animator->IsObject())
        return 0;
    animator->Set("type", "Animator");
    const std::string folder = Fuzzing::Environment::Get().Home() / "animated";
    const std::string file = Paths::Join(folder, "scenes/Door.json");
    Files::Write(file, SceneOf(*animator));

    std::optional<Json> written;
    try {
        Scene& scene = Scenes::LoadFile(file, LoadMode::Additive);
        if (Object* door = Scenes::FindObject("/Door"))
            if (Animator* loaded = door->Get<Animator>())
                Drive(run, *loaded);
        Scenes::Unload(scene);
        // What is saved of the animator as its content gave it.
        Scene& fresh = Scenes::LoadFile(file, LoadMode::Additive);
        written = SavedContent(fresh);
        Scenes::Unload(fresh);
    } catch (const ContentError&) {
    }
    if (written)
        Fuzzing::ExpectReloadsAsSaved(*written, folder, "animator", SavedContent);
    run.Step(1);
    Fuzzing::UnmountContentAt(folder);
    return 0;
}
