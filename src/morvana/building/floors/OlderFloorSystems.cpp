/*
 * Holds two independent ways of switching floors. `LayerManager` works by number: choosing a floor
 * shows the targets of that floor and of those below it, plus the exclusive targets of that floor
 * alone, then updates the name and the UI items and raises its event. `LayerSystem` works from a
 * table of entries that pair a layer name and an object with an action, and choosing a layer runs
 * its entries from a cache made on first use. Both ignore a floor number outside their lists.
 */
#include "morvana/building/floors/OlderFloorSystems.h"

#include "engine/base/text/Text.h"
#include "engine/locale/Localization.h"
#include "engine/ui/widgets/Selectable.h"
#include "morvana/ui/tween/UiAlphaFade.h"

using namespace Engine;

namespace Morvana {

namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.1f;

void SetActive(const Ref<Object>& object, bool active) {
    if (object)
        object->SetActive(active);
}

} // namespace

// Whole pieces are compared as text, so layer 1 is not found in "12;3", and "02" does not stand
// for 2.
bool LayerManager::UiLayerItem::ContainLayer(int layerId) const {
    return std::ranges::count(Text::Split(activeLayerList, ";"), std::to_string(layerId)) > 0;
}

void LayerManager::SetCurrent(int value) {
    if (value != currentLayer)
        SetLayer(value);
}

// An object listed more than once is visible if any of its places wants it. Listed on floors 1 and
// 3 with floor 2 chosen, it gets true from the first and false from the second, and stays visible.
void LayerManager::AddItemProcessState(const Ref<Object>& go, bool v) {
    auto [place, isNew] = itemProcessState.try_emplace(go, v);
    if (!isNew)
        place->second = place->second || v;
}

// An index that is negative, current or past the end of `items` changes nothing and raises no
// event. All wishes are gathered before any object is touched, so each object is switched once and
// the order of the lists does not matter.
void LayerManager::SetLayer(int i) {
    if (i < 0 || i == currentLayer || i >= std::ssize(items))
        return;
    // Flags left from the previous choice would be merged in and keep old floors visible.
    itemProcessState.clear();
    for (int floor = 0; floor < std::ssize(items); ++floor)
        for (const Ref<Object>& target : items[floor].targets)
            AddItemProcessState(target, i >= floor);
    for (int floor = 0; floor < std::ssize(itemsExclusive); ++floor)
        for (const Ref<Object>& target : itemsExclusive[floor].targets)
            AddItemProcessState(target, i == floor);
    for (const auto& [object, visible] : itemProcessState)
        SetActive(object, visible);
    // Set before the calls below: `ApplyUiItems` reads it, and listeners may ask for it.
    currentLayer = i;
    ShowName(i);
    ApplyUiItems();
    onLayerChange.Raise();
}

// The names come from `items` alone, and an index outside it leaves the text as it was.
void LayerManager::ShowName(int i) const {
    if (!uiTextTarget || i < 0 || i >= std::ssize(items))
        return;
    const LayerItem& item = items[i];
    uiTextTarget->SetText(item.useTranslation ? Localization::Get().Translate(item.name) : item.name);
}

void LayerManager::ApplyUiItems() const {
    for (const UiLayerItem& item : uiItems) {
        if (!item.uiTarget)
            continue;
        const bool active = item.ContainLayer(currentLayer);
        Selectable* widget = item.uiTarget->Get<Selectable>();
        // A widget can stay in sight and merely stop responding. A target without a `Selectable`
        // is shown or hidden even when only the interaction was to change.
        if (item.onlyChangeInteractable && widget)
            widget->SetInteractable(active);
        else
            item.uiTarget->SetActive(active);
    }
}

// The floors are set directly here, each target by its own floor, without the merge of `SetLayer`.
void LayerManager::Init() {
    for (int floor = 0; floor < std::ssize(items); ++floor)
        for (const Ref<Object>& target : items[floor].targets)
            SetActive(target, defaultLayer >= floor);
    for (int floor = 0; floor < std::ssize(itemsExclusive); ++floor)
        for (const Ref<Object>& target : itemsExclusive[floor].targets)
            SetActive(target, floor == defaultLayer);
    // With both set to the default, the `SetLayer(previousLayer)` that follows in `OnEnabled`
    // returns at once on the first enabling. `onLayerChange` is not raised here.
    currentLayer = previousLayer = defaultLayer;
    ShowName(defaultLayer);
    ApplyUiItems();
    isInit = true;
}

void LayerManager::Play(const Shared<AudioClip>& sound) const {
    if (source && sound)
        source->PlayOneShot(sound);
}

// The sound plays before the switch and also on the top floor, where the index is held and
// `SetLayer` does nothing. With three floors, 2 + 1 is held to 2. Without floors the index is -1,
// which `SetLayer` turns away.
void LayerManager::NextLayer() {
    Play(upLayerSound);
    SetLayer(std::min(currentLayer + 1, int(std::ssize(items)) - 1));
}

// Held at 0, so on the lowest floor only the sound is left.
void LayerManager::PreviousLayer() {
    Play(downLayerSound);
    SetLayer(std::max(currentLayer - 1, 0));
}

void LayerManager::OnEnabled() {
    if (!isInit)
        Init();
    // Goes back to the floor that was current when the component was last disabled.
    SetLayer(previousLayer);
    if (!uiCanvas)
        return;
    // The fade out ends by switching the canvas off, so it must be on again before it can fade in.
    if (!uiCanvas->GetObject().IsActiveInHierarchy())
        uiCanvas->GetObject().SetActive(true);
    UiAlphaFade::FadeAlpha(uiCanvas->GetObject(), 0, 1, kFadeInSeconds);
}

void LayerManager::OnDisabled() {
    // Must be saved before the next line, which makes the default floor current. That switch
    // raises `onLayerChange` like any other.
    previousLayer = currentLayer;
    SetLayer(defaultLayer);
    if (uiCanvas)
        UiAlphaFade::FadeAlpha(uiCanvas->GetObject(), 1, 0, kFadeOutSeconds,
                               [panel = Ref<Object>(&uiCanvas->GetObject())] { SetActive(panel, false); });
}

void LayerManager::LayerItem::Describe(Type<LayerItem>& type) {
    type.Setting("name", &LayerItem::name)
        .Setting("useTranslation", &LayerItem::useTranslation)
        .Setting("targets", &LayerItem::targets);
}

void LayerManager::UiLayerItem::Describe(Type<UiLayerItem>& type) {
    type.Setting("uiTarget", &UiLayerItem::uiTarget)
        .Setting("activeLayerList", &UiLayerItem::activeLayerList)
        .Setting("onlyChangeInteractable", &UiLayerItem::onlyChangeInteractable);
}

// Writing `Current` goes through `SetCurrent` and so switches the floor with all that follows from
// it.
void LayerManager::Describe(Type<LayerManager>& type) {
    type.Setting("defaultLayer", &LayerManager::defaultLayer)
        .Setting("uiCanvas", &LayerManager::uiCanvas)
        .Setting("uiTextTarget", &LayerManager::uiTextTarget)
        .Setting("source", &LayerManager::source)
        .Setting("upLayerSound", &LayerManager::upLayerSound)
        .Setting("downLayerSound", &LayerManager::downLayerSound)
        .Setting("items", &LayerManager::items)
        .Setting("itemsExclusive", &LayerManager::itemsExclusive)
        .Setting("uiItems", &LayerManager::uiItems)
        .Setting("onLayerChange", &LayerManager::onLayerChange)
        .Property("Current", &LayerManager::Current, &LayerManager::SetCurrent)
        .Operation("SetLayer", &LayerManager::SetLayer)
        .Operation("Init", &LayerManager::Init)
        .Operation("NextLayer", &LayerManager::NextLayer)
        .Operation("PreviousLayer", &LayerManager::PreviousLayer);
}

// An entry whose object is empty is passed over, so one gap does not stop the rest of a layer.
void LayerSystem::LayerSytemEntry::DoAction() const {
    if (!layerObject)
        return;
    switch (action) {
    case LayerSytemEntryAction::SetOn:
        layerObject->SetActive(true);
        break;
    case LayerSytemEntryAction::SetOff:
        layerObject->SetActive(false);
        break;
    case LayerSytemEntryAction::Toggle:
        // Goes by the state in the hierarchy: an object below an inactive parent counts as off and
        // is set on.
        layerObject->SetActive(!layerObject->IsActiveInHierarchy());
        break;
    case LayerSytemEntryAction::UnChange:
        break;
    }
}

// Choosing the current layer again does nothing here, whereas `SetLayer` runs its entries a second
// time, which flips `Toggle` entries back.
void LayerSystem::SetCurrentLayer(int value) {
    if (value != mCurrentLayer)
        SetLayer(value);
}

// An index outside the list gives an empty name.
std::string LayerSystem::CurrentLayerName() const {
    return mCurrentLayer >= 0 && mCurrentLayer < std::ssize(layerNames) ? layerNames[mCurrentLayer] : "";
}

// If two layers share a name, the first is chosen. An unknown name logs a warning and leaves the
// layer as it is.
void LayerSystem::SetCurrentLayerName(const std::string& name) {
    const auto found = std::ranges::find(layerNames, name);
    if (found == layerNames.end())
        return Log::Warning("[LayerSystem] {} : canont find layer with name -> {}", GetObject().Name(), name);
    SetLayer(int(found - layerNames.begin()));
}

// Without the cache nothing would be driven, and nothing else makes it: a first choice makes it.
void LayerSystem::SetLayer(int id) {
    // Only the first call does any work. It comes before the range check, so even a refused id
    // builds the cache.
    Init();
    if (id < 0 || id >= std::ssize(layerNames))
        return Log::Warning("[LayerSystem] {} : Layer id out of range -> {}", GetObject().Name(), id);
    mCurrentLayer = id;
    // The cache holds copies: later edits to `layerEntry` take effect only after
    // `BuildCacheDictionary` has run again.
    for (const LayerSytemEntry& entry : cacheLayerDict[id])
        entry.DoAction();
}

void LayerSystem::Init() {
    if (std::exchange(isInit, true))
        return;
    BuildCacheDictionary();
    // Three layers and four objects call for 12 entries. A mismatch is only reported: a pair
    // without an entry simply has no action.
    if (layerEntry.size() != layerNames.size() * layerObjects.size())
        Log::Warning("[LayerSystem] {} : Total EntryCount not matching layers multiply by objects, please fix",
                     GetObject().Name());
}

void LayerSystem::BuildCacheDictionary() {
    cacheLayerDict.clear();
    // Keyed by position, so layers with the same name each get the same entries.
    for (int id = 0; id < std::ssize(layerNames); ++id)
        cacheLayerDict[id] = GetEntries(layerNames[id]);
}

// Drops an entry if either its name or its object has left the lists, so that what remains refers
// to known pairs only.
void LayerSystem::CleanLayerSystemEntries() {
    std::erase_if(layerEntry, [&](const LayerSytemEntry& entry) {
        return std::ranges::count(layerNames, entry.layerName) == 0 ||
               std::ranges::count(layerObjects, entry.layerObject) == 0;
    });
}

// Completes the table for every layer and object. A pair that has an entry keeps its action, and a
// missing pair gets one that switches the object off. The cache is not touched, so after `Init` a
// `BuildCacheDictionary` is needed for `SetLayer` to see the result.
void LayerSystem::FixLayerSystemEntries() {
    CleanLayerSystemEntries();
    for (const std::string& name : layerNames) {
        for (const Ref<Object>& object : layerObjects) {
            const auto isPair = [&](const LayerSytemEntry& entry) {
                return entry.layerName == name && entry.layerObject == object;
            };
            const auto first = std::ranges::find_if(layerEntry, isPair);
            if (first == layerEntry.end()) {
                layerEntry.push_back({name, object, LayerSytemEntryAction::SetOff});
                continue;
            }
            const auto firstPlace = first - layerEntry.begin();
            std::erase_if(layerEntry, [&, index = std::ptrdiff_t(0)](const LayerSytemEntry& entry) mutable {
                return index++ > firstPlace && isPair(entry);
            });
        }
    }
}

// The pointer leads into `layerEntry` and must not be kept across a change of that vector. It is
// null when the pair has no entry.
const LayerSystem::LayerSytemEntry* LayerSystem::GetEntry(const std::string& lName, const Ref<Object>& go) const {
    const auto found = std::ranges::find_if(
        layerEntry, [&](const LayerSytemEntry& entry) { return entry.layerObject == go && entry.layerName == lName; });
    return found == layerEntry.end() ? nullptr : &*found;
}

// Copies in table order, which is therefore the order in which `SetLayer` runs the actions.
std::vector<LayerSystem::LayerSytemEntry> LayerSystem::GetEntries(const std::string& lName) const {
    std::vector<LayerSytemEntry> entries;
    std::ranges::copy_if(layerEntry, std::back_inserter(entries),
                         [&](const LayerSytemEntry& entry) { return entry.layerName == lName; });
    return entries;
}

// The same selection by object: one object's actions across the layers.
std::vector<LayerSystem::LayerSytemEntry> LayerSystem::GetEntries(const Ref<Object>& go) const {
    std::vector<LayerSytemEntry> entries;
    std::ranges::copy_if(layerEntry, std::back_inserter(entries),
                         [&](const LayerSytemEntry& entry) { return entry.layerObject == go; });
    return entries;
}

void LayerSystem::LayerSytemEntry::Describe(Type<LayerSytemEntry>& type) {
    type.Setting("layerName", &LayerSytemEntry::layerName)
        .Setting("layerObject", &LayerSytemEntry::layerObject)
        .Setting("action", &LayerSytemEntry::action);
}

// The two properties set the same index, but only `CurrentLayer` ignores a repeated value.
void LayerSystem::Describe(Type<LayerSystem>& type) {
    type.Setting("layerNames", &LayerSystem::layerNames)
        .Setting("layerObjects", &LayerSystem::layerObjects)
        .Setting("layerEntry", &LayerSystem::layerEntry)
        .Setting("defaultLayer", &LayerSystem::defaultLayer)
        .Property("CurrentLayer", &LayerSystem::CurrentLayer, &LayerSystem::SetCurrentLayer)
        .Property("CurrentLayerName", &LayerSystem::CurrentLayerName, &LayerSystem::SetCurrentLayerName)
        .Operation("SetLayer", &LayerSystem::SetLayer)
        .Operation("Init", &LayerSystem::Init)
        .Operation("BuildCacheDictionary", &LayerSystem::BuildCacheDictionary)
        .Operation("CleanLayerSystemEntries", &LayerSystem::CleanLayerSystemEntries)
        .Operation("FixLayerSystemEntries", &LayerSystem::FixLayerSystemEntries);
}

} // namespace Morvana
