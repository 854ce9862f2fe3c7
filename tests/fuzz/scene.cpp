// A scene file, as a product's content holds it: its objects, their templates and the settings of their components.

#include "engine/scene/Scene.h"
#include "engine/device/Device.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/files/SceneWriter.h"
#include "fuzz/Fuzzing.h"
#include "morvana/Register.h"

using namespace Engine;

namespace {

/// A run in which scenes are read and built, but no component wakes.
struct Authoring {
    Authoring() {
        Fuzzing::Environment::Get();
        Morvana::RegisterFramework();
        runtime.emplace(Runtime::Mode::Authoring);
    }

    std::optional<Runtime> runtime;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Authoring authoring;
    const std::string folder = Fuzzing::Environment::Get().Home() / "product";
    const std::string file = Paths::Join(folder, "scenes/Input.json");
    Files::Write(file, Fuzzing::AsText(data, size));
    // What an authoring tool saves of a scene loads as the same scene, or saving it loses what it holds.
    std::optional<Json> written;
    try {
        Scene& scene = Scenes::LoadFile(file, LoadMode::Additive);
        written = SceneWriter::Write(scene);
        Scenes::Unload(scene);
    } catch (const ContentError&) {
    }
    if (written)
        Fuzzing::ExpectReloadsAsSaved(*written, folder, "scene",
                                      [](Scene& scene) { return SceneWriter::Write(scene); });
    // Each input starts with nothing of this content loaded.
    Fuzzing::UnmountContentAt(folder);
    return 0;
}
