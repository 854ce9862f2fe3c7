/*
 * Builds the toggles and galleries of a categorised media view from the configured filters.
 * CreateCategory makes a category toggle, then a gallery and a toggle for each of its folders, and
 * stores them in the filter data for later calls. A category toggle sets its folder toggles, and
 * these show or hide the items of their gallery. A change of language writes the labels again on
 * the same toggles.
 */
#include "morvana/media/gallery/Filter.h"

#include "engine/base/Files.h"
#include "engine/locale/Localization.h"
#include "engine/reflect/Type.h"
#include "engine/ui/text/Label.h"

using namespace Engine;

namespace Morvana {

namespace {

void ShowOn(Toggle& toggle, const std::string& text) {
    if (Label* label = toggle.GetObject().GetInChildren<Label>(Search::IncludeInactive))
        label->SetText(text);
}

} // namespace

std::string Filter::FolderData::Label() const {
    // With no override, a folder "Media/Photos/Paris" is labelled "Paris".
    return overrideFolderName.mData.empty() ? Paths::FileName(folderHD) : overrideFolderName.mData;
}

void Filter::OnCreated() {
    BuildCategories();
    Localization::Get().changed.Add(this, &Filter::Relabel);
}

void Filter::OnDestroyed() {
    CleanCategories();
    Localization::Get().changed.Remove(this, &Filter::Relabel);
}

// For a rebuild, CleanCategories goes first: clearing the list here forgets the toggles but leaves
// them in the scene.
void Filter::BuildCategories() {
    mCategories.clear();
    mBuilt = true;
    for (FilterData& filterData : filters)
        CreateCategory(filterData);
}

void Filter::CreateCategory(FilterData& fd) {
    // A category without folders, or with either toggle model missing, gets no toggle at all, and
    // Relabel then passes over it.
    if (fd.folders.empty() || !categoryToggleModel.Get() || !subCategoryToggleModel.Get())
        return;
    Toggle& category = categoryToggleModel.Instantiate(toggleParent.Get());
    fd.categoryToggle = category;
    ShowOn(category, fd.name.ToString());
    // The handler holds a copy of the stored name, not a reference into `filters`, so it does not
    // depend on where that entry lies in memory.
    category.onValueChanged.Add(this, [this, name = fd.name.mData](bool on) { ChangeCategoryState(on, name); });
    mCategories.emplace_back(category);

    for (FolderData& fo : fd.folders) {
        // Without a blueprint the folder still gets its toggle, which then has no gallery to
        // switch.
        if (fd.galerieGeneratorBlueprint.Get()) {
            fo.galerieGenerator = fd.galerieGeneratorBlueprint.Instantiate(generatorsParent.Get());
            // The generator reads its folders a frame after it wakes.
            fo.galerieGenerator->itemsHD = fo.folderHD;
            fo.galerieGenerator->itemsLD = fo.folderLD;
        }
        Toggle& folder = subCategoryToggleModel.Instantiate(toggleParent.Get());
        fo.subCategoryToggle = folder;
        ShowOn(folder, fo.Label());
        // The reference is tested at each change, as the gallery may be gone while its toggle
        // remains.
        folder.onValueChanged.Add(this, [generator = fo.galerieGenerator](bool on) {
            if (generator)
                generator->ChangeItemsState(on);
        });
        mCategories.emplace_back(folder);
    }
    // Runs last because it reaches the folder toggles through the references stored in the loop
    // above. The galleries have no items yet, since they wait at least a frame before making any.
    ChangeCategoryState(true, fd.name.mData);
}

// The list is emptied before the first toggle is destroyed, so code that runs during the
// destruction finds no half-dead entries. The generators are not touched.
void Filter::CleanCategories() {
    for (const Ref<Toggle>& toggle : std::exchange(mCategories, {}))
        if (toggle)
            toggle->GetObject().DestroyNow();
}

// Compares the stored text, not the translation, so the match holds in every language. Categories
// that share a name are switched together.
void Filter::ChangeCategoryState(bool state, const std::string& name) {
    for (const FilterData& filterData : filters)
        if (filterData.name.mData == name)
            for (const FolderData& folder : filterData.folders)
                if (folder.subCategoryToggle)
                    folder.subCategoryToggle->SetOn(state);
}

void Filter::ChangeSubCategoryState(bool state, GalerieGenerator& galerieGenerator) {
    galerieGenerator.ChangeItemsState(state);
}

void Filter::Relabel() {
    // The language may change before anything has been built, and then there is nothing to label.
    if (!mBuilt)
        return;
    for (const FilterData& filterData : filters) {
        if (!filterData.categoryToggle)
            continue;
        ShowOn(*filterData.categoryToggle, filterData.name.ToString());
        for (const FolderData& folder : filterData.folders)
            if (folder.subCategoryToggle)
                ShowOn(*folder.subCategoryToggle, folder.Label());
    }
}

void Filter::FolderData::Describe(Type<FolderData>& type) {
    type.Setting("overrideFolderName", &FolderData::overrideFolderName)
        .Setting("folderHD", &FolderData::folderHD)
        .Setting("folderLD", &FolderData::folderLD);
}

void Filter::FilterData::Describe(Type<FilterData>& type) {
    type.Setting("name", &FilterData::name)
        .Setting("folders", &FilterData::folders)
        .Setting("galerieGeneratorBlueprint", &FilterData::galerieGeneratorBlueprint);
}

void Filter::Describe(Type<Filter>& type) {
    type.Setting("filters", &Filter::filters)
        .Setting("categoryToggleModel", &Filter::categoryToggleModel)
        .Setting("subCategoryToggleModel", &Filter::subCategoryToggleModel)
        .Setting("toggleParent", &Filter::toggleParent)
        .Setting("generatorsParent", &Filter::generatorsParent)
        .Operation("BuildCategories", &Filter::BuildCategories)
        .Operation("CleanCategories", &Filter::CleanCategories)
        .Operation("ChangeCategoryState", &Filter::ChangeCategoryState);
}

} // namespace Morvana
