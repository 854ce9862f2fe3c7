/*
 * Turns a floor number into the active or interactable state of the building's objects. Init first
 * lists the usable positions of layerNames; later calls work with indexes into that list and
 * translate them to mask bits at the last moment. A change goes through SetValue, either straight
 * to ProcessLayerChange or by way of the shared variable, whose change event leads back there.
 * ProcessLayerChange updates the objects and then tells the listeners.
 */
#include "morvana/building/layers/LayerModel.h"

#include "engine/scene/Scene.h"
#include "engine/ui/widgets/Selectable.h"
#include "morvana/building/layers/LayerController.h"

using namespace Engine;

namespace Morvana {

namespace {

// The mask of 63 keeps the shift within the word, as shifting by 64 or more is undefined.
// Positions therefore wrap: 66 tests bit 2, as position 2 does.
bool HasBit(std::uint64_t mask, int position) {
    return (mask >> (position & 63) & 1) != 0;
}

/// Off the loop over the items, few of which drive a widget. False if the object has none.
bool SetInteractable(const Object& object, bool interactable) {
    Selectable* const widget = object.Get<Selectable>();
    if (widget)
        widget->SetInteractable(interactable);
    return widget != nullptr;
}

/// Inline in the loop over thousands of items. One that needs no change, as most do, is a test and a branch, as in a
/// bare loop: the object's flag is read beside the handle's target, without reaching the object, and without a branch
/// of its own that would blur the pattern of the changes for the processor's prediction.
[[gnu::always_inline]] inline void Apply(const LayerModel::LayerModelItem& item, int position) {
    const bool visible = HasBit(item.visibilityMask, position);
    // The two conditions are joined with a bitwise or, so both are evaluated without a jump
    // between them. An item with setUiInteractable goes on every time, since its widget's state
    // isn't known here.
    if (!(item.setUiInteractable | (Object::IsActiveThrough(item.target) != visible))) [[likely]]
        return;
    // An item whose target has no widget falls through and is shown or hidden like the others.
    if (item.setUiInteractable)
        if (Object* const object = item.target.Get(); object && SetInteractable(*object, visible))
            return;
    Object::SetActiveThrough(item.target, visible);
}

} // namespace

void LayerModel::LayerModelItem::Process(int position) const {
    Apply(*this, position);
}

Symbol LayerModel::LayerModelItem::DefaultGroup() {
    static const Symbol kDefault("default");
    return kDefault;
}

// With four names and a mask of binary 1011, the list becomes 0, 1, 3: index 2 then means position
// 3, and -1 means the same floor. The list is built once, so later changes to layerNames or the
// mask don't alter it.
void LayerModel::Init() {
    if (mIsInit)
        return;
    mLayerNamesRemap.clear();
    for (int position = 0; position < std::ssize(layerNames); ++position)
        if (HasBit(layerActiveStateMask, position))
            mLayerNamesRemap.push_back(position);

    // Needs the finished list, because Clamped takes its upper bound from it. With no usable layer
    // the result is -1.
    mCurrentLayer = Clamped(useVariableValueAtStart && layerVariable ? layerVariable->Value() : defaultLayer);
    mSavedLayer = mCurrentLayer;
    // Before anything is told, since listeners call back.
    mIsInit = true;
    // The variable receives a real index in place of -1, so its other readers needn't know that
    // convention.
    if (layerVariable)
        layerVariable->Set(Resolved(mCurrentLayer));
    else
        ShowIndex(mCurrentLayer);
}

// Listening starts before Init so that the index Init writes to the variable is heard. SetValue
// then brings back the floor that was current at the last disabling.
void LayerModel::OnEnabled() {
    if (layerVariable)
        layerVariable->onChanged.Add(this, &LayerModel::OnLayerVariableChanged);
    Init();
    SetValue(mSavedLayer);
    if (autoSearchControllerOnEnable)
        StartSearchController();
    // SetValue does nothing when the floor is unchanged, so this call is what guarantees the
    // display and the event at each enabling.
    ProcessLayerChange();
}

// The current floor is saved before the default overwrites it. The variable's listener goes last,
// because with a variable it is the listener that shows the default floor.
void LayerModel::OnDisabled() {
    mSearch.Stop();
    mSavedLayer = mCurrentLayer;
    if (restoreDefaultOnDisable)
        SetValue(defaultLayer);
    if (layerVariable)
        layerVariable->onChanged.Remove(this, &LayerModel::OnLayerVariableChanged);
}

int LayerModel::Value() {
    Init();
    return layerVariable ? Clamped(layerVariable->Value()) : mCurrentLayer;
}

// The comparison uses the variable's unclamped number: if it holds 9 while the last index is 2,
// SetValue(2) still writes 2. With a variable, the objects follow only through
// OnLayerVariableChanged, thus only while the model is enabled.
void LayerModel::SetValue(int index) {
    Init();
    index = Clamped(index);
    if (index == (layerVariable ? layerVariable->Value() : mCurrentLayer))
        return;
    mCurrentLayer = index;
    if (layerVariable)
        layerVariable->Set(index);
    else
        ProcessLayerChange();
}

// An out-of-range number is clamped for this model but stays as it is in the variable.
void LayerModel::OnLayerVariableChanged() {
    mCurrentLayer = Value();
    ProcessLayerChange();
}

int LayerModel::Count() {
    Init();
    return LastIndex() + 1;
}

// Goes from index to position before reading the name, since the two differ as soon as the mask
// leaves out a floor.
std::string LayerModel::LayerName() {
    const int index = Resolved(Value());
    return index >= 0 ? layerNames.at(mLayerNamesRemap[index]) : "";
}

std::vector<std::string> LayerModel::FilteredLayerName() const {
    std::vector<std::string> names;
    for (const int position : mLayerNamesRemap)
        names.push_back(layerNames.at(position));
    return names;
}

bool LayerModel::HasNext() {
    Init();
    return isLooping || Resolved(mCurrentLayer) != LastIndex();
}

bool LayerModel::HasPrevious() {
    Init();
    return isLooping || mCurrentLayer != 0;
}

// With three usable layers, index 2 leads to 0 when looping; otherwise 3 is asked for and clamped
// back to 2.
void LayerModel::Next() {
    Init();
    const int current = Resolved(mCurrentLayer);
    SetValue(isLooping && current >= LastIndex() ? 0 : current + 1);
}

void LayerModel::Previous() {
    Init();
    const int current = Resolved(mCurrentLayer);
    SetValue(current > 0 ? current - 1 : isLooping ? LastIndex() : 0);
}

// The objects are switched before the event, so listeners find the new floor already in place.
void LayerModel::ProcessLayerChange() {
    ShowIndex(Value());
    onLayerChanged.Raise();
}

// The test matters because, with an empty list, Resolved would give -1 as a subscript.
void LayerModel::ShowIndex(int index) {
    if (!mLayerNamesRemap.empty())
        RawProcessLayerChange(mLayerNamesRemap[Resolved(index)]);
}

void LayerModel::RawProcessLayerChange(int position) {
    for (const LayerModelItem& item : layers)
        Apply(item, position);
}

// The handle keeps a second call from starting a parallel search.
void LayerModel::StartSearchController() {
    if (!mSearch)
        mSearch = Start(SearchControllerCoroutine());
}

Routine LayerModel::SearchControllerCoroutine() {
    while (!mLayerController) {
        mLayerController = Scenes::FindFirst<LayerController>();
        // The wait comes after the search, and the loop then tests the reference again: a selector
        // destroyed in that frame is sought anew rather than used.
        AWAIT(Wait::NextFrame());
    }
    mLayerController->SetLayerModel(this);
}

void LayerModel::LayerModelItem::Describe(Type<LayerModelItem>& type) {
    type.Setting("target", &LayerModelItem::target)
        .Setting("group", &LayerModelItem::group)
        .Setting("setUiInteractable", &LayerModelItem::setUiInteractable)
        .Setting("visibilityMask", &LayerModelItem::visibilityMask);
}

void LayerModel::Describe(Type<LayerModel>& type) {
    type.Setting("autoSearchControllerOnEnable", &LayerModel::autoSearchControllerOnEnable)
        .Setting("defaultLayer", &LayerModel::defaultLayer)
        .Setting("useVariableValueAtStart", &LayerModel::useVariableValueAtStart)
        .Setting("restoreDefaultOnDisable", &LayerModel::restoreDefaultOnDisable)
        .Setting("layerNames", &LayerModel::layerNames)
        .Setting("layerIDs", &LayerModel::layerIDs)
        .Setting("layerActiveStateMask", &LayerModel::layerActiveStateMask)
        .Setting("useTranslation", &LayerModel::useTranslation)
        .Setting("isLooping", &LayerModel::isLooping)
        .Setting("layers", &LayerModel::layers)
        .Setting("layerVariable", &LayerModel::layerVariable)
        .Property("Value", &LayerModel::Value, &LayerModel::SetValue)
        .Property("Count", &LayerModel::Count)
        .Property("LayerName", &LayerModel::LayerName)
        .Property("FilteredLayerName", &LayerModel::FilteredLayerName)
        .Property("HasNext", &LayerModel::HasNext)
        .Property("HasPrevious", &LayerModel::HasPrevious)
        .Operation("Init", &LayerModel::Init)
        .Operation("Next", &LayerModel::Next)
        .Operation("Previous", &LayerModel::Previous)
        .Operation("ProcessLayerChange", &LayerModel::ProcessLayerChange)
        .Operation("RawProcessLayerChange", &LayerModel::RawProcessLayerChange)
        .Operation("ShowDebug", &LayerModel::ShowDebug)
        .Operation("StartSearchController", &LayerModel::StartSearchController);
}

// Two items must fit in a 64-byte cache line; a new field that breaks this slows the loop over the
// items.
static_assert(sizeof(LayerModel::LayerModelItem) <= 32);

} // namespace Morvana
