/*
 * Keeps a table of texts by category, key and floor name, and turns the current floor's part of it
 * into rows on screen. While enabled, it listens to the floor model and to the localization; a
 * change in either runs onLayerChanged, which destroys the old rows and creates one for each
 * category with a non-blank value on that floor. A row then fills the category's term with that
 * floor's values. Outside callers read and write the table by name through SetValue and GetValue,
 * and FindCategory checks those names first.
 */
#include "morvana/building/layers/LayerInfo.h"

#include "engine/base/text/Text.h"
#include "engine/locale/Localization.h"
#include "morvana/ui/Labels.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

namespace {

// The result points into the vector itself, so it holds only until keys are added or removed. Over
// a const list it is a pointer to const, which lets the reading and the writing side share this
// search.
template <class Keys>
auto* FindKey(Keys& keys, std::string_view name) {
    const auto found = std::ranges::find(keys, name, &LayerInfo::CategoryKey::name);
    if (found == keys.end())
        Log::Error("key name not found : {}", name);
    return found != keys.end() ? &*found : nullptr;
}

} // namespace

// The floor is matched by its exact name, case included, so renaming a floor in the model detaches
// its values here.
bool LayerInfo::CategoryKeyLayerValue::IsLayerValid(std::string_view layer) const {
    return layerName == layer && !Text::IsBlank(value);
}

bool LayerInfo::CategoryKey::IsLayerValid(std::string_view layer) const {
    return std::ranges::any_of(layerValues,
                               [&](const CategoryKeyLayerValue& entry) { return entry.IsLayerValid(layer); });
}

// Overwrites the first entry for the floor or appends one, so that repeated writes don't pile up
// entries. Writing a blank text keeps the entry but makes the floor count as having no value.
void LayerInfo::CategoryKey::SetValue(const std::string& layer, const std::string& value) {
    const auto entry = std::ranges::find(layerValues, layer, &CategoryKeyLayerValue::layerName);
    if (entry != layerValues.end())
        entry->value = value;
    else
        layerValues.push_back({layer, value});
}

// Blankness isn't tested here: an entry holding "" comes back as an empty string, and nullopt
// means that the floor has no entry.
LayerInfo::Value LayerInfo::CategoryKey::GetValue(std::string_view layer) const {
    const auto entry = std::ranges::find(layerValues, layer, &CategoryKeyLayerValue::layerName);
    return entry != layerValues.end() ? Value(entry->value) : std::nullopt;
}

// The pointers lead into categoryKeys and hold only while that vector is unchanged.
std::vector<const LayerInfo::CategoryKey*> LayerInfo::Category::GetKeysForLayer(std::string_view layer) const {
    std::vector<const CategoryKey*> keys;
    for (const CategoryKey& key : categoryKeys)
        if (key.IsLayerValid(layer))
            keys.push_back(&key);
    return keys;
}

void LayerInfo::Category::SetValue(std::string_view keyName, const std::string& layer, const std::string& value) {
    if (CategoryKey* key = FindKey(categoryKeys, keyName))
        key->SetValue(layer, value);
}

LayerInfo::Value LayerInfo::Category::GetValue(std::string_view keyName, std::string_view layer) const {
    const CategoryKey* key = FindKey(categoryKeys, keyName);
    return key ? key->GetValue(layer) : std::nullopt;
}

// Without a model there is no floor to describe, so nothing is subscribed or built. The direct
// call at the end makes the first rows, as the floor may have been settled before this component
// began to listen.
void LayerInfo::OnEnabled() {
    if (!targetLayerModel)
        return;
    targetLayerModel->onLayerChanged.Add(this, &LayerInfo::onLayerChanged);
    Localization::Get().changed.Add(this, &LayerInfo::onLayerChanged);
    onLayerChanged();
}

// The model may have gone since the enabling, hence the test; the localization subscription is
// dropped in either case.
void LayerInfo::OnDisabled() {
    if (targetLayerModel)
        targetLayerModel->onLayerChanged.RemoveAll(this);
    Localization::Get().changed.RemoveAll(this);
    Clear();
}

// Also runs on a change of language, since the sentences are fixed when a row is bound. The name
// is empty when the model has no usable layer.
void LayerInfo::onLayerChanged() {
    const std::string layerName = targetLayerModel->LayerName();
    Clear();
    for (const Category& category : categories)
        if (!category.GetKeysForLayer(layerName).empty())
            CreateItem(layerName, category);
    // The parent is switched on again as soon as a floor has rows, so its active state belongs to
    // this component while the option is set.
    if (disableParentIfEmpty && parent)
        parent->SetActive(!mRows.empty());
}

// The list is emptied before the first row is destroyed, so code that runs during the destruction
// finds no stale rows. A row already destroyed elsewhere is passed over.
void LayerInfo::Clear() {
    for (const Ref<LayerInfoUiItem>& row : std::exchange(mRows, {}))
        if (row)
            row->GetObject().Destroy();
}

void LayerInfo::CreateItem(std::string_view layerName, const Category& category) {
    LayerInfoUiItem& row =
        (category.blueprintOverride ? category.blueprintOverride : blueprintItem).Instantiate(parent.Get());
    mRows.push_back(row);
    row.Bind(layerName, category, nullptr);
}

// The iterator is dereferenced only in the last branch, after the end test. Floor names are
// checked against the model's full list, so a value can be set for a floor that the model's mask
// leaves out.
LayerInfo::Category* LayerInfo::FindCategory(const std::string& categoryName, const std::string& layerName) {
    const auto category = std::ranges::find(categories, categoryName, &Category::name);
    if (!targetLayerModel)
        Log::Error("Target Layer Model not define");
    else if (category == categories.end())
        Log::Error("Category not found : {}", categoryName);
    else if (std::ranges::count(targetLayerModel->layerNames, layerName) == 0)
        Log::Error("Layer name not found : {}", layerName);
    else
        return &*category;
    return nullptr;
}

void LayerInfo::SetValue(const std::string& categoryName, const std::string& keyName, const std::string& layerName,
                         const std::string& value) {
    if (Category* category = FindCategory(categoryName, layerName))
        category->SetValue(keyName, layerName, value);
}

// Nullopt covers an unknown name, which is logged, and a known key without an entry for that
// floor, which isn't.
LayerInfo::Value LayerInfo::GetValue(const std::string& categoryName, const std::string& keyName,
                                     const std::string& layerName) {
    const Category* category = FindCategory(categoryName, layerName);
    return category ? category->GetValue(keyName, layerName) : std::nullopt;
}

void LayerInfoUiItem::Bind(std::string_view layerName, const LayerInfo::Category& category,
                           const TermSource* languageSource) {
    const Localization& localization = Localization::Get();
    // The term is translated first, and its parameters are then looked up among the category's
    // keys, so a parameter's name must equal a key's name. One that matches no key is logged by
    // FindKey.
    const std::string sentence = localization.ApplyParameters(
        languageSource ? languageSource->Translate(category.term) : localization.Translate(category.term),
        [&](std::string_view key) { return category.GetValue(key, layerName); });
    WriteLabels(text, engineText, sentence);
}

void LayerInfo::CategoryKeyLayerValue::Describe(Type<CategoryKeyLayerValue>& type) {
    type.Setting("layerName", &CategoryKeyLayerValue::layerName).Setting("value", &CategoryKeyLayerValue::value);
}

void LayerInfo::CategoryKey::Describe(Type<CategoryKey>& type) {
    type.Setting("name", &CategoryKey::name).Setting("layerValues", &CategoryKey::layerValues);
}

void LayerInfo::Category::Describe(Type<Category>& type) {
    type.Setting("name", &Category::name)
        .Setting("term", &Category::term)
        .Setting("blueprintOverride", &Category::blueprintOverride)
        .Setting("categoryKeys", &Category::categoryKeys);
}

void LayerInfo::Describe(Type<LayerInfo>& type) {
    type.Setting("targetLayerModel", &LayerInfo::targetLayerModel)
        .Setting("categories", &LayerInfo::categories)
        .Setting("blueprintItem", &LayerInfo::blueprintItem)
        .Setting("parent", &LayerInfo::parent)
        .Setting("disableParentIfEmpty", &LayerInfo::disableParentIfEmpty)
        .Setting("languageSource", &LayerInfo::languageSource)
        .Operation("SetValue", &LayerInfo::SetValue)
        .Operation("GetValue", &LayerInfo::GetValue)
        .Operation("onLayerChanged", &LayerInfo::onLayerChanged)
        .Operation("Clear", &LayerInfo::Clear);
}

void LayerInfoUiItem::Describe(Type<LayerInfoUiItem>& type) {
    type.Setting("text", &LayerInfoUiItem::text).Setting("engineText", &LayerInfoUiItem::engineText);
}

} // namespace Morvana
