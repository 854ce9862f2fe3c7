#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/widgets/Toggle.h"
#include "morvana/media/gallery/GalerieGenerator.h"
#include "morvana/toolbox/text/LocalizedString.h"

namespace Morvana {

/// A categorised media gallery: a gallery and a toggle for each folder pair, and a toggle for each category that
/// switches all of its folders.
class Filter : public Engine::Component {
public:
    /// One folder pair.
    struct FolderData {
        /// Only its stored text is used, never translated.
        LocalizedString overrideFolderName;
        std::string folderHD;
        std::string folderLD;
        Engine::Ref<GalerieGenerator> galerieGenerator;
        Engine::Ref<Engine::Toggle> subCategoryToggle;

        /// The override's text, else the last step of the HD folder.
        std::string Label() const;

        static void Describe(Engine::Type<FolderData>& type);
    };

    /// One category.
    struct FilterData {
        LocalizedString name;
        std::vector<FolderData> folders;
        Engine::Prototype<GalerieGenerator> galerieGeneratorBlueprint;
        Engine::Ref<Engine::Toggle> categoryToggle;

        static void Describe(Engine::Type<FilterData>& type);
    };

    std::vector<FilterData> filters;
    Engine::Prototype<Engine::Toggle> categoryToggleModel;
    Engine::Prototype<Engine::Toggle> subCategoryToggleModel;
    Engine::Ref<Engine::Object> toggleParent;
    Engine::Ref<Engine::Object> generatorsParent;

    /// Every toggle made, in order.
    const std::vector<Engine::Ref<Engine::Toggle>>& Categories() const { return mCategories; }

    void BuildCategories();
    void CreateCategory(FilterData& filterData);
    void CleanCategories();
    /// Sets every folder toggle of the categories of that name.
    void ChangeCategoryState(bool state, const std::string& name);
    void ChangeSubCategoryState(bool state, GalerieGenerator& galerieGenerator);

    static void Describe(Engine::Type<Filter>& type);

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void Relabel();

    std::vector<Engine::Ref<Engine::Toggle>> mCategories;
    bool mBuilt = false;
};

} // namespace Morvana
