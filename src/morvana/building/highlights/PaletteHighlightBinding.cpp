/*
 * Swaps the materials on the targets' renderers for painted copies while enabled, and builds
 * legend rows that repaint those copies. Enabling records the original material lists, which serve
 * both to restore the renderers on disabling and to tell which materials are in sight, as the
 * renderers themselves hold copies by then. Copies are keyed by their original, so a change of
 * state goes from id to entry to original to copy. The authoring methods further down work on the
 * entries, the palette and the original materials instead.
 */
#include "morvana/building/highlights/PaletteHighlightBinding.h"

#include "engine/locale/Localization.h"
#include "morvana/toolbox/ShaderKeyRemaps.h"

#include <algorithm>
#include <set>

using namespace Engine;

namespace Morvana {

namespace {

using Entry = PaletteHighlightBinding::PaletteHighlightBindingData;

// The name of the colour property depends on the shader, so it is worked out for each material.
std::string ColorProperty(const Material& material) {
    return UrpShaderKeyRemap::RemapStd2Urp("_Color", *material.GetShader());
}

} // namespace

void PaletteHighlightBinding::OnEnabled() {
    // Must come before UpdateHighlights, which reads the originals and the rows made here.
    Init();
    if (layerModel)
        layerModel->onLayerChanged.Add(this, &PaletteHighlightBinding::UpdateHighlights);
    UpdateHighlights();
    Localization::Get().changed.Add(this, &PaletteHighlightBinding::RefreshRows);
}

void PaletteHighlightBinding::OnDisabled() {
    // Exchanging leaves the list empty, so the next enabling records the renderers afresh.
    // Renderers destroyed in the meantime are skipped.
    for (const Original& original : std::exchange(mOriginals, {}))
        if (original.renderer)
            original.renderer->materials = original.materials;
    // The next enabling makes new copies and rows in the default state, so what was switched on or
    // off before is not carried over.
    mCopies.clear();
    for (const Ref<PaletteHighlightItemUi>& row : std::exchange(mRows, {}))
        if (row)
            row->GetObject().Destroy();
    if (layerModel)
        layerModel->onLayerChanged.RemoveAll(this);
    Localization::Get().changed.RemoveAll(this);
}

std::vector<MeshRenderer*> PaletteHighlightBinding::TargetRenderers() const {
    std::vector<MeshRenderer*> renderers;
    // Targets may lie inside one another. A renderer met twice would be recorded a second time by
    // Init with the copies as its originals, and restoring would then leave the copies in place.
    std::set<const MeshRenderer*> seen;
    for (const Ref<Object>& target : targets)
        if (target)
            for (MeshRenderer* renderer : target->GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
                if (seen.insert(renderer).second)
                    renderers.push_back(renderer);
    return renderers;
}

void PaletteHighlightBinding::Init() {
    for (MeshRenderer* renderer : TargetRenderers()) {
        // Recorded before the loop below overwrites the slots.
        mOriginals.push_back({renderer, renderer->materials});
        for (Shared<Material>& slot : renderer->materials)
            slot = StandInFor(slot);
    }
    // Entries with groups -1, 2, 2 and -1 give three rows: one for each ungrouped entry and one
    // for the first of group 2.
    std::set<int> groups;
    for (const Entry& entry : paletteHighlights)
        if (entry.group == -1 || groups.insert(entry.group).second)
            CreateUi(entry);
}

Shared<Material> PaletteHighlightBinding::StandInFor(const Shared<Material>& material) {
    // When several entries name the same material, the first decides its colour. An empty slot
    // stays empty, even if an entry without a material matches it.
    const auto entry = std::ranges::find(paletteHighlights, material, &Entry::material);
    if (!material || entry == paletteHighlights.end())
        return material;
    // The lookup adds an empty place the first time a material is met. Later slots with that
    // material get the same copy, so one repaint changes them all.
    Shared<Material>& copy = mCopies[material.Get()];
    if (!copy) {
        copy = material->Copy();
        copy->SetName(std::string(prefixMaterial) + material->Name());
        Paint(*copy, entry->id, highlightDefaultState);
    }
    return copy;
}

// Needs a palette. Switching off keeps the colour's other channels and sets only alpha to 0; an id
// the palette lacks is painted magenta.
void PaletteHighlightBinding::Paint(Material& material, std::string_view id, bool state) const {
    const Color color = paletteHighlightSO->ColorMaterial(id);
    material.SetColor(ColorProperty(material), state ? color : color.WithAlpha(0));
}

void PaletteHighlightBinding::CreateUi(const Entry& entry) {
    const Prototype<PaletteHighlightItemUi>& blueprint =
        entry.highlightOverrideBlueprint ? entry.highlightOverrideBlueprint : highlightBaseBlueprint;
    PaletteHighlightItemUi& row = blueprint.Instantiate(highlightUiParent.Get());
    row.Init(*this, entry.group, entry.id, paletteHighlightSO, highlightDefaultState);
    mRows.push_back(row);
    // Hidden until UpdateHighlights finds its material in sight.
    row.GetObject().SetActive(false);
}

// Compares the recorded originals with the entries, since the entries name originals and not
// copies. Entries for which no row bears their id, such as later ones of a group, are passed over.
void PaletteHighlightBinding::UpdateHighlights() {
    std::set<const Material*> inSight;
    for (const Original& original : mOriginals)
        if (original.renderer && original.renderer->GetObject().IsActiveInHierarchy())
            for (const Shared<Material>& material : original.materials)
                if (material)
                    inSight.insert(material.Get());

    for (const Entry& entry : paletteHighlights) {
        const auto row = std::ranges::find_if(mRows, [&](const auto& each) { return each && each->ID() == entry.id; });
        if (row == mRows.end())
            continue;
        (*row)->GetObject().SetActive(inSight.contains(entry.material.Get()));
        // With nothing in sight the toggles keep their state. Otherwise the setting applies on
        // each call, so enabling and RefreshHighlight force the toggles just as a change of floor
        // does.
        if (!inSight.empty() && highlightStateAfterLayerChange != HighlightState::IGNORE)
            (*row)->ForceState(highlightStateAfterLayerChange == HighlightState::ON);
    }
}

void PaletteHighlightBinding::RefreshHighlight() {
    if (IsActiveAndEnabled())
        UpdateHighlights();
}

void PaletteHighlightBinding::RefreshRows() {
    for (const Ref<PaletteHighlightItemUi>& row : mRows)
        if (row)
            row->Refresh();
}

void PaletteHighlightBinding::UpdateMeshMaterialState(std::string_view id, bool state) {
    const auto entry = std::ranges::find(paletteHighlights, id, &Entry::id);
    if (entry == paletteHighlights.end())
        return;
    // Copies exist only while enabled, and only for materials found on a target; in other cases
    // nothing is painted.
    if (const auto copy = mCopies.find(entry->material.Get()); copy != mCopies.end())
        Paint(*copy->second, id, state);
}

// -1 means no group, so passing it changes nothing rather than repainting all the ungrouped
// entries.
void PaletteHighlightBinding::UpdateMeshMaterialStateForGroup(int group, bool state) {
    for (const Entry& entry : paletteHighlights)
        if (entry.group == group && group != -1)
            UpdateMeshMaterialState(entry.id, state);
}

void PaletteHighlightBinding::SetReference_PaletteHighlightBinding(PaletteHighlightBinding* reference) {
    mReference = reference;
    RefreshPalette();
}

// A one-time copy: later changes to the reference arrive with the next call. The entries and the
// legend's parent are not taken over, and without a reference the present values stay.
void PaletteHighlightBinding::RefreshPalette() {
    if (!mReference)
        return;
    paletteHighlightSO = mReference->paletteHighlightSO;
    layerModel = mReference->layerModel;
    highlightBaseBlueprint = mReference->highlightBaseBlueprint;
    highlightDefaultState = mReference->highlightDefaultState;
    targets = mReference->targets;
}

void PaletteHighlightBinding::CreatePaletteID() {
    if (!paletteHighlightSO)
        return;
    // With entries a and b and a palette of b and c, a is dropped, b keeps its material and group,
    // and c is added with no group and no material.
    std::erase_if(paletteHighlights, [this](const Entry& entry) { return !ValidID(entry.id); });
    for (const PaletteHighlightSO::PaletteData& color : paletteHighlightSO->palette)
        if (std::ranges::count(paletteHighlights, color.id, &Entry::id) == 0)
            paletteHighlights.push_back({color.id});
}

PaletteHighlightBinding::Materials PaletteHighlightBinding::GetUnusedMaterials() const {
    Materials unused;
    for (const MeshRenderer* renderer : TargetRenderers())
        for (const Shared<Material>& material : renderer->materials)
            if (material && std::ranges::count(paletteHighlights, material, &Entry::material) == 0 &&
                std::ranges::count(unused, material) == 0)
                unused.push_back(material);
    return unused;
}

// Paints the original materials themselves, not copies, so the change outlasts disabling and shows
// wherever they are used.
void PaletteHighlightBinding::ApplyColorsOnMaterials() {
    for (const Entry& entry : paletteHighlights)
        if (entry.material)
            Paint(*entry.material, entry.id, true);
}

// The reverse of ApplyColorsOnMaterials: each material's present colour becomes both the UI and
// the material colour of its palette entry. If two entries share an id, the later one wins.
void PaletteHighlightBinding::ApplyColorsOnPalette() {
    for (const Entry& entry : paletteHighlights) {
        PaletteHighlightSO::PaletteData* colors = paletteHighlightSO->Find(entry.id);
        if (!entry.material || !colors)
            continue;
        const Color color = entry.material->GetColor(ColorProperty(*entry.material));
        colors->colorUI.Set(color);
        colors->colorMaterial.Set(color);
    }
}

void PaletteHighlightBinding::PaletteHighlightBindingData::Describe(Type<Entry>& type) {
    type.Setting("id", &Entry::id)
        .Setting("group", &Entry::group)
        .Setting("material", &Entry::material)
        .Setting("highlightOverrideBlueprint", &Entry::highlightOverrideBlueprint);
}

void PaletteHighlightBinding::Describe(Type<PaletteHighlightBinding>& type) {
    using Self = PaletteHighlightBinding;
    // The reference is registered together with its setter, because taking a reference also copies
    // values from it.
    type.Setting("paletteHighlightSO", &Self::paletteHighlightSO)
        .Setting("layerModel", &Self::layerModel)
        .Setting("highlightUiParent", &Self::highlightUiParent)
        .Setting("targets", &Self::targets)
        .Setting("highlightBaseBlueprint", &Self::highlightBaseBlueprint)
        .Setting("highlightDefaultState", &Self::highlightDefaultState)
        .Setting("highlightStateAfterLayerChange", &Self::highlightStateAfterLayerChange)
        .Setting("paletteHighlights", &Self::paletteHighlights)
        .Setting("reference_PaletteHighlightBinding", &Self::mReference, &Self::SetReference_PaletteHighlightBinding)
        .Operation("RefreshHighlight", &Self::RefreshHighlight)
        .Operation("UpdateMeshMaterialState", &Self::UpdateMeshMaterialState)
        .Operation("UpdateMeshMaterialStateForGroup", &Self::UpdateMeshMaterialStateForGroup)
        .Operation("UpdateMeshMaterialStateForGroupON", &Self::UpdateMeshMaterialStateForGroupON)
        .Operation("UpdateMeshMaterialStateForGroupOFF", &Self::UpdateMeshMaterialStateForGroupOFF)
        .Operation("ClearTargets", &Self::ClearTargets)
        .Operation("AddNewTarget", &Self::AddNewTarget)
        .Operation("RefreshPalette", &Self::RefreshPalette)
        .Operation("CreatePaletteID", &Self::CreatePaletteID)
        .Operation("GetUnusedMaterials", &Self::GetUnusedMaterials)
        .Operation("ApplyColorsOnMaterials", &Self::ApplyColorsOnMaterials)
        .Operation("ApplyColorsOnPalette", &Self::ApplyColorsOnPalette);
}

} // namespace Morvana
