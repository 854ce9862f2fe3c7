#pragma once

#include "engine/locale/TermSource.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/Label.h"
#include "morvana/building/layers/LayerModel.h"

namespace Morvana {

class LayerInfoUiItem;

/// Lists the facts about the current floor: a row for each category that has a value there.
class LayerInfo : public Engine::Component {
public:
    using Value = std::optional<std::string>;

    struct CategoryKeyLayerValue {
        std::string layerName;
        std::string value;

        /// A blank value is no value.
        bool IsLayerValid(std::string_view layer) const;

        static void Describe(Engine::Type<CategoryKeyLayerValue>& type);
    };

    /// One parameter of a category's term, with its value on each floor.
    struct CategoryKey {
        std::string name;
        std::vector<CategoryKeyLayerValue> layerValues;

        bool IsLayerValid(std::string_view layer) const;
        void SetValue(const std::string& layer, const std::string& value);
        Value GetValue(std::string_view layer) const;

        static void Describe(Engine::Type<CategoryKey>& type);
    };

    struct Category {
        std::string name;
        std::string term;
        Engine::Prototype<LayerInfoUiItem> blueprintOverride;
        std::vector<CategoryKey> categoryKeys;

        std::vector<const CategoryKey*> GetKeysForLayer(std::string_view layer) const;
        // An unknown key is logged.
        void SetValue(std::string_view keyName, const std::string& layer, const std::string& value);
        Value GetValue(std::string_view keyName, std::string_view layer) const;

        static void Describe(Engine::Type<Category>& type);
    };

    Engine::Ref<LayerModel> targetLayerModel;
    std::vector<Category> categories;
    Engine::Prototype<LayerInfoUiItem> blueprintItem;
    Engine::Ref<Engine::Object> parent;
    bool disableParentIfEmpty = true;
    /// Kept for content that sets it: rows use the global terms.
    Engine::Shared<Engine::TermSource> languageSource;

    // An unknown name is logged. A new value shows from the next change of floor.
    void SetValue(const std::string& categoryName, const std::string& keyName, const std::string& layerName,
                  const std::string& value);
    Value GetValue(const std::string& categoryName, const std::string& keyName, const std::string& layerName);

    /// Builds the rows anew.
    void onLayerChanged();
    void Clear();
    void CreateItem(std::string_view layerName, const Category& category);

    static void Describe(Engine::Type<LayerInfo>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Category* FindCategory(const std::string& categoryName, const std::string& layerName);

    std::vector<Engine::Ref<LayerInfoUiItem>> mRows;
};

/// One row of a `LayerInfo`.
class LayerInfoUiItem : public Engine::Component {
public:
    Engine::Ref<Engine::Label> text;
    Engine::Ref<Engine::Label> engineText;

    /// Shows the category's term with that floor's values; without a source, from the global terms.
    void Bind(std::string_view layerName, const LayerInfo::Category& category,
              const Engine::TermSource* languageSource);

    static void Describe(Engine::Type<LayerInfoUiItem>& type);
};

} // namespace Morvana
