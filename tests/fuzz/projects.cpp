// A saved project of the configurator's file manager, as the persistent data folder holds it, in the clear and
// enciphered: opened, its choices applied, saved again and opened again. A file that cannot be read is refused with a
// logged error and changes no choice.

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "fuzz/Fuzzing.h"
#include "morvana/Register.h"
#include "morvana/render/customizer/CustomizerControllers.h"
#include "morvana/render/customizer/CustomizerProjectManager.h"

using namespace Engine;
using namespace Morvana;

namespace {

constexpr int kFinishes = 3;

/// A floor whose finish is chosen among three, and two managers of its projects: one in the clear, one enciphered.
struct Flat {
    Flat() {
        Fuzzing::Environment::Get();
        Morvana::RegisterFramework();
        Time::UseFixedStep(1.0 / 60);
        runtime.emplace(Runtime::Mode::Running);
        const std::string folder = Fuzzing::Environment::Get().Home() / "flat";
        Files::Write(Paths::Join(folder, "items.json"), R"({"assets": {
          "Red": {"type": "Material"}, "Green": {"type": "Material"},
          "Finishes": {"type": "MorvanaCustomMaterialItemSet", "Items": [
            {"type": "MorvanaCustomMaterialItem", "material": "#Red", "objectName": "Oak"},
            {"type": "MorvanaCustomMaterialItem", "material": "#Green", "objectName": "Grass"},
            {"type": "MorvanaCustomMaterialItem", "material": "#Green"}]}}})");
        Files::Write(Paths::Join(folder, "scenes/Flat.json"), R"({"objects": [
          {"name": "Floor", "components": [{"type": "MeshRenderer", "materials": [{"type": "Material"}]},
            {"type": "MorvanaCustomMaterialController", "mItemSet": "items.json#Finishes", "mValue": 1}]},
          {"name": "Plain", "components": [{"type": "CustomizerProjectManager", "baseDirectory": "Projects",
            "fileExtension": "flat", "controllers": ["/Floor"]}]},
          {"name": "Secret", "components": [{"type": "CustomizerProjectManager", "baseDirectory": "Secret",
            "fileExtension": "flat", "encryptData": true, "encryptionKey": "show flat", "controllers": ["/Floor"]}]}]})");
        Scenes::LoadFile(Paths::Join(folder, "scenes/Flat.json"));
        Step();
        floor = Scenes::FindObject("/Floor")->Get<MorvanaCustomMaterialController>();
        plain = Scenes::FindObject("/Plain")->Get<CustomizerProjectManager>();
        secret = Scenes::FindObject("/Secret")->Get<CustomizerProjectManager>();
    }

    void Step(int frames = 3) {
        for (int frame = 0; frame < frames; ++frame)
            runtime->Step();
    }

    std::optional<Runtime> runtime;
    MorvanaCustomMaterialController* floor = nullptr;
    CustomizerProjectManager* plain = nullptr;
    CustomizerProjectManager* secret = nullptr;
};

/// Opens the file as a project: a refusal keeps the choice as it was; what is taken is a choice in range, which saves
/// and opens again as itself.
void Open(Flat& flat, CustomizerProjectManager& manager, ByteView file) {
    const std::string path = *manager.GetFullpathFor("Fuzzed");
    Files::Write(path, file);
    flat.floor->SetValue(1);
    flat.Step();
    int opened = 0;
    Trackable listener;
    manager.onProjectOpened.Add(&listener, [&] { ++opened; });
    manager.OpenAndProcess("Fuzzed");
    flat.Step();
    const int value = flat.floor->Value();
    if (value < 0 || value >= kFinishes)
        Fuzzing::Fail("A project gave a choice out of range: " + std::to_string(value));
    if (!opened && value != 1)
        Fuzzing::Fail("A refused project changed a choice");
    if (!opened)
        return;

    manager.SaveCurrentProject("Again");
    flat.floor->SetValue(value == 0 ? 2 : 0);
    flat.Step();
    manager.OpenAndProcess("Again");
    flat.Step();
    if (flat.floor->Value() != value)
        Fuzzing::Fail("A project saved again opens with another choice");
    manager.DeleteProject("Again");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Flat flat;
    const ByteView file(data, size);
    Open(flat, *flat.plain, file);
    Open(flat, *flat.secret, file);

    // Whatever a project holds, text or bytes, the enciphered manager gives back as it was saved.
    const std::string text(Fuzzing::AsText(data, size));
    flat.secret->Save("Text", text, true);
    if (flat.secret->OpenFileAsText("Text") != text)
        Fuzzing::Fail("An enciphered text does not open as itself");
    flat.secret->Save("Bytes", file, true);
    if (flat.secret->OpenFileAsBytes("Bytes") != Bytes(file.begin(), file.end()))
        Fuzzing::Fail("Enciphered bytes do not open as themselves");
    return 0;
}
