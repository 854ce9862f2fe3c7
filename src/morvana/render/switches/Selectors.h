#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/ReflectionProbe.h"
#include "morvana/toolbox/TypedEvents.h"

#include <optional>

namespace Morvana {

/// The index that a step of +1 or -1 leads to in a list of `count`, wrapping round with `loop`; none at an end
/// without it. From -1, a step forward leads to 0.
std::optional<int> SteppedIndex(int index, int count, int step, bool loop);

/// Puts one of a list of materials in a slot of a renderer, chosen by index, and refreshes reflection probes after.
class ChangeMaterial : public Engine::Component {
public:
    struct MaterialEntry {
        std::string materialName;
        Engine::Shared<Engine::Material> mat;

        static void Describe(Engine::Type<MaterialEntry>& type);
    };

    /// That of its object when not set.
    Engine::Ref<Engine::MeshRenderer> targetRenderer;
    int rendererMaterialId = 0;
    /// Asks for indirect light to follow, which baked lighting never does.
    bool updateDynamicGiMaterial = false;
    /// Drawn again, in order, after each change.
    std::vector<Engine::Ref<Engine::ReflectionProbe>> reflectionProbeList;
    /// Chosen at the first enable; -1 for none.
    int setDefaultMaterial = -1;
    StringEvent onMaterialChange;
    IntEvent onMaterialChangeID;
    /// For `SetFromList`.
    std::vector<Engine::Shared<Engine::Material>> mList;
    std::vector<MaterialEntry> materialList;

    int materialValue() const { return mId; }
    /// Ignores an index outside the list.
    void SetMaterialValue(int index);
    void Next(bool loop);
    void Previous(bool loop);
    void NextLoop() { Next(true); }
    void PreviousLoop() { Previous(true); }
    /// Makes `materialList` from `mList`, each entry named after its material.
    void SetFromList();

    static void Describe(Engine::Type<ChangeMaterial>& type);

private:
    void OnEnabled() override;
    void Initialise();

    int mId = -1;
    bool mInitialised = false;
};

/// Gives a slot's material one of a list of emission colours, chosen by index.
class ChangeEmissive : public Engine::Component {
public:
    struct EmissiveEntry {
        std::string name;
        Engine::Color color;

        static void Describe(Engine::Type<EmissiveEntry>& type);
    };

    /// That of its object when not set.
    Engine::Ref<Engine::MeshRenderer> targetRenderer;
    int rendererMaterialId = 0;
    std::string emissiveMaterialPropertyName = "_EmissionColor";
    /// Gives the colour to indirect light only, which baked lighting ignores; the material is left alone.
    bool updateDynamicGiEmissive = false;
    StringEvent onEmissiveChange;
    std::vector<EmissiveEntry> emissiveList;

    int CurrentValue() const { return changeId; }
    /// Ignores an index outside the list.
    void SetCurrentValue(int index);
    void Next(bool loop);
    void Previous(bool loop);
    void NextLoop() { Next(true); }
    void PreviousLoop() { Previous(true); }

    static void Describe(Engine::Type<ChangeEmissive>& type);

private:
    void OnEnabled() override;
    Engine::MeshRenderer& Renderer();

    int changeId = 0;
};

/// Draws reflection probes again when enabled, when disabled and on a timer, at once or in a pass spread over frames.
class UpdateReflectionProbes : public Engine::Component {
public:
    bool repeatUpdate = true;
    bool updateOnEnable = true;
    bool updateOnDisable = true;
    /// Seconds to the first timed update, and between the next ones.
    float startTime = 0.5f;
    float repeatTime = 0.5f;
    std::vector<Engine::Ref<Engine::ReflectionProbe>> probes;
    /// Renders them in a pass, one after the other with a pause between.
    bool useCoroutine = false;
    /// Seconds of game time.
    float delayBetweenProbeUpdating = 0.1f;
    /// Of the last probe render; -1 while a pass has rendered none.
    int RenderId = -1;

    /// Ignored while a pass is running.
    void UpdateProbes();
    void UpdateProbe(Engine::Ref<Engine::ReflectionProbe> probe);
    bool IsPassRunning() const { return bool(mPass); }

    static void Describe(Engine::Type<UpdateReflectionProbes>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void RenderAll();
    Engine::Routine Pass();

    Engine::RoutineHandle mPass;
    Engine::RoutineHandle mTimer;
};

} // namespace Morvana
