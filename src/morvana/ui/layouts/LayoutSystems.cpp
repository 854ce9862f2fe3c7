/*
 * Records how a set of UI elements is arranged under several named layouts and restores one of
 * them by number or name. Each entry ties a layout name to a target and its placement; a cache
 * maps a layer number to the positions of its entries in the list. SetLayout passes through Admit,
 * which builds the cache on first use and rejects numbers out of range, and then applies the
 * entries. One system does that at once, the other glides there with a routine that a newer
 * request replaces.
 */
#include "morvana/ui/layouts/LayoutSystems.h"

#include <numeric>

using namespace Engine;

namespace Morvana {

namespace {

// Changes the depth alone. It reads the position back first, so the x and y that an anchored
// placement has just produced are kept.
void WriteDepth(Object& object, float z) {
    const Vector3 position = object.LocalPosition();
    if (position.z != z)
        object.SetLocalPosition({position.x, position.y, z});
}

// Serves both the plain record and the entry that holds the same fields flat, so the two are
// described under the same setting names.
template <class Record>
void DescribePlacement(Type<Record>& type) {
    type.Setting("localPosition", &Record::localPosition)
        .Setting("localRotation", &Record::localRotation)
        .Setting("localScale", &Record::localScale)
        .Setting("anchoredPosition3D", &Record::anchoredPosition3D)
        .Setting("anchorMax", &Record::anchorMax)
        .Setting("anchorMin", &Record::anchorMin)
        .Setting("pivot", &Record::pivot)
        .Setting("sizeDelta", &Record::sizeDelta);
}

} // namespace

void LayoutSytemRectData::CopyRect(const UiRect& rect) {
    const Object& object = rect.GetObject();
    localPosition = object.LocalPosition();
    localRotation = object.LocalEulerAngles();
    localScale = object.LocalScale();
    // The anchored position has two components; the third is the local depth, which RestoreRect
    // writes back through WriteDepth.
    anchoredPosition3D = Vector3(rect.AnchoredPosition(), localPosition.z);
    anchorMax = rect.AnchorMax();
    anchorMin = rect.AnchorMin();
    pivot = rect.Pivot();
    sizeDelta = rect.SizeDelta();
}

// Writes back all that CopyRect took. Whether the element is active is not part of this record;
// the entries keep that flag and apply it themselves.
void LayoutSytemRectData::RestoreRect(UiRect& rect) const {
    Object& object = rect.GetObject();
    object.SetLocalPosition(localPosition);
    object.SetLocalEulerAngles(localRotation);
    object.SetLocalScale(localScale);
    rect.SetAnchoredPosition(anchoredPosition3D.XY());
    // Comes after the anchored position, because the depth is stored apart from it and WriteDepth
    // keeps the x and y it finds.
    WriteDepth(object, anchoredPosition3D.z);
    rect.SetAnchorMax(anchorMax);
    rect.SetAnchorMin(anchorMin);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
}

// Places the rect a share t of the way between two records. Engine::Lerp has to be named by a
// using declaration, since this member's own name would hide it.
void LayoutSytemRectData::Lerp(UiRect& rect, const LayoutSytemRectData& from, const LayoutSytemRectData& to, float t) {
    using Engine::Lerp;
    // Clamped, so a share outside 0 to 1 cannot carry the element past either end.
    const float c = Clamp01(t);
    Object& object = rect.GetObject();
    object.SetLocalPosition(Lerp(from.localPosition, to.localPosition, c));
    // Rotations are blended as quaternions. Blending the stored angles would take a turn from 350
    // to 10 degrees through 180 at the halfway point.
    object.SetLocalRotation(Lerp(Quaternion::Euler(from.localRotation), Quaternion::Euler(to.localRotation), c));
    object.SetLocalScale(Lerp(from.localScale, to.localScale, c));
    const Vector3 anchored = Lerp(from.anchoredPosition3D, to.anchoredPosition3D, c);
    rect.SetAnchoredPosition(anchored.XY());
    WriteDepth(object, anchored.z);
    rect.SetAnchorMax(Lerp(from.anchorMax, to.anchorMax, c));
    rect.SetAnchorMin(Lerp(from.anchorMin, to.anchorMin, c));
    rect.SetPivot(Lerp(from.pivot, to.pivot, c));
    rect.SetSizeDelta(Lerp(from.sizeDelta, to.sizeDelta, c));
}

void LayoutSytemRectData::Describe(Type<LayoutSytemRectData>& type) {
    DescribePlacement(type);
}

// Requires a bound target, as does LoadTargetLayout; neither tests it. The rect is converted to a
// placement record on its way into SetData.
void LayoutStateEntry::SaveTargetLayout() {
    isActive = rTarget->GetObject().IsActive();
    SetData(*rTarget);
}

void LayoutStateEntry::LoadTargetLayout() const {
    rTarget->GetObject().SetActive(isActive);
    Data().RestoreRect(*rTarget);
}

// Data and SetData copy field by field between the flat entry and the record. A new placement
// field has to be added to both, and to DescribePlacement, or it is lost on saving or loading.
LayoutSytemRectData LayoutStateEntry::Data() const {
    LayoutSytemRectData data;
    data.localPosition = localPosition;
    data.localRotation = localRotation;
    data.localScale = localScale;
    data.anchoredPosition3D = anchoredPosition3D;
    data.anchorMax = anchorMax;
    data.anchorMin = anchorMin;
    data.pivot = pivot;
    data.sizeDelta = sizeDelta;
    return data;
}

void LayoutStateEntry::SetData(const LayoutSytemRectData& data) {
    localPosition = data.localPosition;
    localRotation = data.localRotation;
    localScale = data.localScale;
    anchoredPosition3D = data.anchoredPosition3D;
    anchorMax = data.anchorMax;
    anchorMin = data.anchorMin;
    pivot = data.pivot;
    sizeDelta = data.sizeDelta;
}

void LayoutStateEntry::Describe(Type<LayoutStateEntry>& type) {
    type.Setting("layoutName", &LayoutStateEntry::layoutName)
        .Setting("rTarget", &LayoutStateEntry::rTarget)
        .Setting("isActive", &LayoutStateEntry::isActive)
        .Operation("SaveTargetLayout", &LayoutStateEntry::SaveTargetLayout)
        .Operation("LoadTargetLayout", &LayoutStateEntry::LoadTargetLayout);
    DescribePlacement(type);
}

// Here the placement is kept as one nested record, which the transition can take directly as the
// goal of a glide.
void AnimatedLayoutStateEntry::SaveTargetLayout() {
    isActive = rTarget->GetObject().IsActive();
    data.CopyRect(*rTarget);
}

void AnimatedLayoutStateEntry::LoadTargetLayout() const {
    rTarget->GetObject().SetActive(isActive);
    data.RestoreRect(*rTarget);
}

void AnimatedLayoutStateEntry::Describe(Type<AnimatedLayoutStateEntry>& type) {
    type.Setting("layoutName", &AnimatedLayoutStateEntry::layoutName)
        .Setting("rTarget", &AnimatedLayoutStateEntry::rTarget)
        .Setting("isActive", &AnimatedLayoutStateEntry::isActive)
        .Setting("data", &AnimatedLayoutStateEntry::data)
        .Operation("SaveTargetLayout", &AnimatedLayoutStateEntry::SaveTargetLayout)
        .Operation("LoadTargetLayout", &AnimatedLayoutStateEntry::LoadTargetLayout);
}

// Asking for the present layer does nothing, whereas calling SetLayout directly applies it again.
template <class Entry>
void LayoutStates<Entry>::SetCurrentLayer(int layer) {
    if (layer != mCurrentLayer)
        SetLayout(layer);
}

// A number outside the list of names gives an empty name.
template <class Entry>
std::string LayoutStates<Entry>::CurrentLayerName() const {
    return mCurrentLayer >= 0 && mCurrentLayer < int(layoutNames.size()) ? layoutNames[size_t(mCurrentLayer)] : "";
}

template <class Entry>
void LayoutStates<Entry>::SetCurrentLayerName(const std::string& name) {
    // If a name is listed twice the first one is meant. An unknown name leaves the current layer
    // as it is.
    const auto found = std::ranges::find(layoutNames, name);
    if (found == layoutNames.end()) {
        Log::Warning("[VornUiLayoutSystem] {} : canont find layout with name -> {}", GetObject().Name(), name);
        return;
    }
    SetLayout(int(found - layoutNames.begin()));
}

// Runs once, on request or with the first SetLayout; later calls return at once, so they do not
// pick up changes to the names or entries.
template <class Entry>
void LayoutStates<Entry>::Init() {
    if (std::exchange(mIsInit, true))
        return;
    BuildCacheDictionary();
    // A complete list has one entry per name and target, 12 for three layouts of four elements. A
    // mismatch is reported, but the entries present are used all the same.
    if (layoutEntry.size() != layoutNames.size() * rectTargetsList.size())
        Log::Warning(
            "[VornUiLayoutSystem] {} : Total EntryCount not matching layout multiply by target objects, please fix",
            GetObject().Name());
}

// Stores positions instead of pointers, as pointers would dangle when the list reallocates.
// Positions in turn go out of date when entries are removed or reordered, so this must be called
// again after such a change.
template <class Entry>
void LayoutStates<Entry>::BuildCacheDictionary() {
    cacheLayoutDict.clear();
    for (std::size_t layer = 0; layer < layoutNames.size(); ++layer) {
        std::vector<std::size_t>& entries = cacheLayoutDict[int(layer)];
        for (std::size_t index = 0; index < layoutEntry.size(); ++index)
            if (layoutEntry[index].layoutName == layoutNames[layer])
                entries.push_back(index);
    }
}

template <class Entry>
void LayoutStates<Entry>::CleanLayerSystemEntries() {
    // An entry stays only if both its layout name and its target are still listed.
    std::erase_if(layoutEntry, [&](const Entry& entry) {
        return std::ranges::count(layoutNames, entry.layoutName) == 0 ||
               std::ranges::count(rectTargetsList, entry.rTarget) == 0;
    });
}

// Brings the list to one entry per name and target: the first match is kept, further ones are
// dropped and gaps are filled. With names A and B and targets X and Y, a list of A-X, A-X, B-Y
// becomes A-X, B-Y, A-Y, B-X.
template <class Entry>
void LayoutStates<Entry>::FixUiLayoutSystemEntries() {
    CleanLayerSystemEntries();
    // Entries are told apart by their place in the list; those not yet claimed by a pass are kept by index.
    std::vector<std::size_t> unclaimed(layoutEntry.size());
    std::iota(unclaimed.begin(), unclaimed.end(), 0);
    // Duplicates are marked here and dropped at the end, because erasing them now would shift the
    // positions still held in the unclaimed list.
    std::vector<bool> removed(layoutEntry.size(), false);
    std::vector<Entry> added;
    for (const std::string& name : layoutNames)
        for (const Ref<UiRect>& target : rectTargetsList) {
            std::vector<std::size_t> matches;
            for (const std::size_t index : unclaimed)
                if (layoutEntry[index].layoutName == name && layoutEntry[index].rTarget == target)
                    matches.push_back(index);
            if (matches.empty()) {
                // A new entry has its name and target, but default placement values until its
                // layout is saved.
                Entry entry;
                entry.layoutName = name;
                entry.rTarget = target;
                added.push_back(std::move(entry));
                continue;
            }
            for (std::size_t match = 1; match < matches.size(); ++match)
                removed[matches[match]] = true;
            // Claimed entries are out of reach for later passes. A name listed twice therefore
            // gets a second entry of its own, and the count still comes to names times targets.
            std::erase_if(unclaimed, [&](std::size_t index) { return std::ranges::count(matches, index) > 0; });
        }
    std::vector<Entry> kept;
    for (std::size_t index = 0; index < layoutEntry.size(); ++index)
        if (!removed[index])
            kept.push_back(std::move(layoutEntry[index]));
    // Kept entries hold their relative order, and the new ones follow after them.
    std::ranges::move(added, std::back_inserter(kept));
    layoutEntry = std::move(kept);
}

// Returns the first match, or null if there is none. As with both GetEntries, the pointers lead
// into the list itself and are valid only until it changes.
template <class Entry>
const Entry* LayoutStates<Entry>::GetEntry(std::string_view lName, const Object& object) const {
    for (const Entry& entry : layoutEntry)
        if (entry.layoutName == lName && entry.rTarget && &entry.rTarget->GetObject() == &object)
            return &entry;
    return nullptr;
}

template <class Entry>
std::vector<const Entry*> LayoutStates<Entry>::GetEntries(std::string_view lName) const {
    std::vector<const Entry*> entries;
    for (const Entry& entry : layoutEntry)
        if (entry.layoutName == lName)
            entries.push_back(&entry);
    return entries;
}

template <class Entry>
std::vector<const Entry*> LayoutStates<Entry>::GetEntries(const Object& object) const {
    std::vector<const Entry*> entries;
    for (const Entry& entry : layoutEntry)
        if (entry.rTarget && &entry.rTarget->GetObject() == &object)
            entries.push_back(&entry);
    return entries;
}

// The gate in front of every layout change. Init comes before the range check, so the cache exists
// by the time entries are looked up; a refused number is logged and changes nothing.
template <class Entry>
bool LayoutStates<Entry>::Admit(int id) {
    Init();
    if (id >= 0 && id < int(layoutNames.size()))
        return true;
    Log::Warning("[LayerSystem] {} : Layer id out of range -> {}", GetObject().Name(), id);
    return false;
}

template <class Entry>
std::vector<const Entry*> LayoutStates<Entry>::EntriesOf(int id) const {
    std::vector<const Entry*> entries;
    if (const auto found = cacheLayoutDict.find(id); found != cacheLayoutDict.end())
        for (const std::size_t index : found->second)
            if (index < layoutEntry.size()) // The list may have shrunk since the cache was built.
                entries.push_back(&layoutEntry[index]);
    return entries;
}

template <class Entry>
void LayoutStates<Entry>::Apply(int id) const {
    const auto found = cacheLayoutDict.find(id);
    if (found == cacheLayoutDict.end())
        return;
    // An element destroyed since it was authored is passed over, so that the others still take their places.
    for (const std::size_t index : found->second)
        if (index < layoutEntry.size() && layoutEntry[index].rTarget)
            layoutEntry[index].LoadTargetLayout();
}

template <class Entry>
void LayoutStates<Entry>::Describe(Type<LayoutStates>& type) {
    type.Setting("layoutNames", &LayoutStates::layoutNames)
        .Setting("rectTargetsList", &LayoutStates::rectTargetsList)
        .Setting("layoutEntry", &LayoutStates::layoutEntry)
        .Property("CurrentLayer", &LayoutStates::CurrentLayer, &LayoutStates::SetCurrentLayer)
        .Property("CurrentLayerName", &LayoutStates::CurrentLayerName, &LayoutStates::SetCurrentLayerName)
        .Operation("SetLayout", &LayoutStates::SetLayout)
        .Operation("Init", &LayoutStates::Init)
        .Operation("BuildCacheDictionary", &LayoutStates::BuildCacheDictionary)
        .Operation("CleanLayerSystemEntries", &LayoutStates::CleanLayerSystemEntries)
        .Operation("FixUiLayoutSystemEntries", &LayoutStates::FixUiLayoutSystemEntries);
}

// The template's members live in this source file, so each entry type needs its instantiation
// here.
template class LayoutStates<LayoutStateEntry>;
template class LayoutStates<AnimatedLayoutStateEntry>;

void VornUiLayoutSystem::SetLayout(int id) {
    if (!Admit(id))
        return;
    mCurrentLayer = id;
    Apply(id);
}

void VornUiLayoutSystem::Describe(Type<VornUiLayoutSystem>& type) {
    type.Inherits<LayoutStates<LayoutStateEntry>>();
}

void AnimatedUiLayoutSystem::SetLayout(int id) {
    if (!Admit(id))
        return;
    // Set before anything is applied, since both SetLayoutImmediate and Transition take the layer
    // from this field.
    mCurrentLayer = id;
    // The former glide must end first, or it would go on writing its own placements over the new
    // layout. The next one starts from wherever the elements were left.
    mTransition.Stop();
    // A transition of no length would blend by 0 / 0: it is applied at once.
    if (!animateTransition || transitionTime <= 0 || !GetObject().IsActiveInHierarchy())
        SetLayoutImmediate();
    else
        mTransition = Start(Transition());
}

// Looks the layer up in the cache, so it does nothing until Init or BuildCacheDictionary has
// filled it.
void AnimatedUiLayoutSystem::SetLayoutImmediate() {
    Apply(mCurrentLayer);
}

Routine AnimatedUiLayoutSystem::Transition() {
    // Copies, so that the list of entries may change, and its elements go, while the glide runs.
    mGlides.clear();
    for (const LayoutSytemEntry* entry : EntriesOf(mCurrentLayer)) {
        if (!entry->rTarget)
            continue;
        // The start is the element's placement at this moment, and the goal is the stored one.
        mGlides.push_back({entry->rTarget, *entry->rTarget, entry->data});
        // All elements are active during the glide, so one that is about to appear can be seen
        // arriving, and one that the layout hides stays visible until the stored flags are applied
        // at the end.
        entry->rTarget->GetObject().SetActive(true);
    }
    const auto glideAll = [this](float t) {
        // Targets are tested at each step, because an element may be destroyed while the others
        // are still moving.
        for (const Glide& glide : mGlides)
            if (glide.target)
                LayoutSytemRectData::Lerp(*glide.target, glide.from, glide.to, t);
    };
    Routine gliding = Over(transitionTime, glideAll, {.endsAtOne = false});
    AWAIT(gliding);
    // The end is exact even for an entry that has left the list meanwhile; the stored flags come with the layout.
    for (const Glide& glide : mGlides)
        if (glide.target)
            glide.to.RestoreRect(*glide.target);
    // Applies the layer from the list as it is now, and with it the active flags that the glides
    // do not carry.
    SetLayoutImmediate();
}

void AnimatedUiLayoutSystem::Describe(Type<AnimatedUiLayoutSystem>& type) {
    type.Inherits<LayoutStates<AnimatedLayoutStateEntry>>()
        .Setting("animateTransition", &AnimatedUiLayoutSystem::animateTransition)
        .Setting("transitionTime", &AnimatedUiLayoutSystem::transitionTime)
        .Operation("SetLayoutImmediate", &AnimatedUiLayoutSystem::SetLayoutImmediate)
        .Property("isTransitioning", &AnimatedUiLayoutSystem::IsTransitioning);
}

} // namespace Morvana
