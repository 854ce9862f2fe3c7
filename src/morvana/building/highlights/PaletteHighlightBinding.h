#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "morvana/building/highlights/PaletteHighlightItemUi.h"
#include "morvana/building/layers/LayerModel.h"

#include <map>

namespace Morvana {

/// While enabled, paints materials of the building in a palette's colours, and keeps a legend of those in sight.
///
/// It works on copies and puts the originals back. A highlight that is switched off has alpha 0.
class PaletteHighlightBinding : public Engine::Component {
public:
    static constexpr std::string_view prefixMaterial = "COPY_";

    /// What a change of floor does to the legend's toggles.
    enum class HighlightState { ON, OFF, IGNORE };

    struct PaletteHighlightBindingData {
        std::string id;
        /// The entries of a group share the row of the first; -1 for none.
        int group = -1;
        Engine::Shared<Engine::Material> material;
        Engine::Prototype<PaletteHighlightItemUi> highlightOverrideBlueprint;

        static void Describe(Engine::Type<PaletteHighlightBindingData>& type);
    };

    Engine::Shared<PaletteHighlightSO> paletteHighlightSO;
    Engine::Ref<LayerModel> layerModel;
    Engine::Ref<Engine::Object> highlightUiParent;
    std::vector<Engine::Ref<Engine::Object>> targets;
    Engine::Prototype<PaletteHighlightItemUi> highlightBaseBlueprint;
    bool highlightDefaultState = true;
    HighlightState highlightStateAfterLayerChange = HighlightState::IGNORE;
    std::vector<PaletteHighlightBindingData> paletteHighlights;

    /// Shows the rows whose material is on an active object.
    void UpdateHighlights();
    /// The same, but only while enabled.
    void RefreshHighlight();

    void UpdateMeshMaterialState(std::string_view id, bool state);
    void UpdateMeshMaterialStateForGroup(int group, bool state);
    void UpdateMeshMaterialStateForGroupON(int group) { UpdateMeshMaterialStateForGroup(group, true); }
    void UpdateMeshMaterialStateForGroupOFF(int group) { UpdateMeshMaterialStateForGroup(group, false); }

    // For authors.

    void ClearTargets() { targets.clear(); }
    void AddNewTarget(Engine::Object* target) { targets.push_back(target); }
    /// Takes the palette, the model, the targets, the row and the default state from another binding.
    void SetReference_PaletteHighlightBinding(PaletteHighlightBinding* reference);
    void RefreshPalette();

    /// Whether the palette knows an id, or that of an entry.
    bool ValidID(std::string_view id) const { return paletteHighlightSO && paletteHighlightSO->Find(id); }
    bool ValidID(int index) const { return ValidID(paletteHighlights.at(index).id); }
    /// Drops the entries that the palette lacks, and adds those that it has.
    void CreatePaletteID();
    std::vector<Engine::Shared<Engine::Material>> GetUnusedMaterials() const;
    void ApplyColorsOnMaterials();
    void ApplyColorsOnPalette();

    static void Describe(Engine::Type<PaletteHighlightBinding>& type);

private:
    using Materials = std::vector<Engine::Shared<Engine::Material>>;

    struct Original {
        Engine::Ref<Engine::MeshRenderer> renderer;
        Materials materials;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    /// Each once, inactive ones included.
    std::vector<Engine::MeshRenderer*> TargetRenderers() const;
    void Init();
    /// The painted copy that stands in for a material, or the material itself when no entry names it.
    Engine::Shared<Engine::Material> StandInFor(const Engine::Shared<Engine::Material>& material);
    void Paint(Engine::Material& material, std::string_view id, bool state) const;
    void CreateUi(const PaletteHighlightBindingData& entry);
    void RefreshRows();

    Engine::Ref<PaletteHighlightBinding> mReference;
    std::vector<Original> mOriginals;
    std::map<const Engine::Material*, Engine::Shared<Engine::Material>> mCopies;
    std::vector<Engine::Ref<PaletteHighlightItemUi>> mRows;
};

} // namespace Morvana
