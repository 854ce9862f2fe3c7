/*
 * Fills a gallery with one item for each small picture found in its folder. Enabling calls Init,
 * which puts the gallery in a queue shared by all galleries and starts Populate. That routine
 * waits for its turn, lists the pictures, replaces the old items and makes new ones over several
 * frames, and Finish then leaves the queue and marks the gallery as built.
 */
#include "morvana/media/gallery/GalerieGenerator.h"

#include "engine/base/PerRun.h"
#include "morvana/media/gallery/AGalerieItem.h"
#include "morvana/plugins/MorvanaStreamingAssetsMap.h"

using namespace Engine;

namespace Morvana {
namespace {

PerRun<std::vector<Ref<GalerieGenerator>>> priorityGalleries;

} // namespace

void GalerieGenerator::RegisterPriority(GalerieGenerator& generator) {
    std::vector<Ref<GalerieGenerator>>& waiting = *priorityGalleries;
    if (std::ranges::find(waiting, Ref(generator)) == waiting.end())
        waiting.emplace_back(generator);
    // The highest priority comes first and equal ones keep their order of arrival: priorities 0,
    // 5, 0 become 5, then the first 0, then the second. Sorting on every call also picks up
    // priorities changed since the last one.
    std::ranges::stable_sort(waiting, std::greater(), [](const Ref<GalerieGenerator>& g) { return g->priority; });
}

void GalerieGenerator::UnregisterPriority(GalerieGenerator& generator) {
    std::erase(*priorityGalleries, Ref(generator));
}

const std::vector<Ref<GalerieGenerator>>& GalerieGenerator::PriorityGalleries() {
    std::erase_if(*priorityGalleries, [](const Ref<GalerieGenerator>& g) { return !g; });
    return *priorityGalleries;
}

// A call during a build starts it over, and Populate then clears the items made so far.
void GalerieGenerator::Init() {
    if (mIsInit)
        return;
    RegisterPriority(*this);
    mPopulate.Stop();
    mPopulate = Start(Populate());
}

void GalerieGenerator::OnDisabled() {
    UnregisterPriority(*this);
    // Resetting `mIsInit` is what lets the next enabling build the items again.
    if (clearOnDisable) {
        ClearItems();
        mIsInit = false;
    }
}

void GalerieGenerator::ClearItems() {
    for (const Ref<Object>& item : mInstanciated)
        if (item)
            item->Destroy();
    mInstanciated.clear();
}

void GalerieGenerator::ChangeItemsState(bool state) {
    for (const Ref<Object>& item : mInstanciated)
        if (item)
            item->SetActive(state);
}

bool GalerieGenerator::IsNext() const {
    const std::vector<Ref<GalerieGenerator>>& waiting = PriorityGalleries();
    return !waiting.empty() && waiting.front().Get() == this;
}

// An empty folder ends here as well, or its gallery would stay at the front and block those behind
// it.
void GalerieGenerator::Finish() {
    UnregisterPriority(*this);
    mIsInit = true;
}

Routine GalerieGenerator::Populate() {
    // Whoever made the generator may still set its folders in this frame.
    AWAIT(Wait::NextFrame());
    while (!IsNext())
        AWAIT(Wait::NextFrame());

    const std::vector<std::string> names = ListGalleryImages(itemsLD);
    if (names.empty()) {
        Finish();
        co_return;
    }
    // Comes after the test for an empty listing, so a gallery whose folder yields nothing keeps
    // the items it had.
    ClearItems();
    AWAIT(Wait::NextFrame());

    float spent = 0;
    for (int i = 0; i < std::ssize(names); ++i) {
        // The fourth picture, "Hall.jpg", makes "Item_3_Hall.jpg". Panorama items look up their
        // captions by this object name, so changing the format breaks the `keyName` entries in
        // their settings.
        const std::string name = fmt::format("Item_{}_{}", i, names[i]);
        Object& object = itemBlueprint.Instantiate(itemParent.Get(), [&](Object& copy) { copy.SetName(name); });
        mInstanciated.emplace_back(object);
        if (AGalerieItem* item = object.Get<AGalerieItem>())
            item->Init(*this, names[i], i);
        else
            Log::Error("The gallery item {} has no gallery item component", object.Address());
        // Counts the last frame's length once for each item. At `fpsRate` 30 the limit is 0.033
        // seconds, so with frames of 0.01 seconds the fourth item brings the sum to 0.04 and ends
        // the batch.
        spent += Time::UnscaledDelta();
        if (spent > 1 / fpsRate) {
            spent = 0;
            AWAIT(Wait::NextFrame());
        }
    }
    Finish();
}

void GalerieGenerator::Describe(Type<GalerieGenerator>& type) {
    type.Setting("itemsHD", &GalerieGenerator::itemsHD)
        .Setting("itemsLD", &GalerieGenerator::itemsLD)
        .Setting("itemBlueprint", &GalerieGenerator::itemBlueprint)
        .Setting("itemParent", &GalerieGenerator::itemParent)
        .Setting("fpsRate", &GalerieGenerator::fpsRate)
        .Setting("clearOnDisable", &GalerieGenerator::clearOnDisable)
        .Setting("priority", &GalerieGenerator::priority)
        .Setting("onItemClick", &GalerieGenerator::onItemClick)
        .Property("IsInit", &GalerieGenerator::IsInit)
        .Operation("Init", &GalerieGenerator::Init)
        .Operation("ClearItems", &GalerieGenerator::ClearItems)
        .Operation("ChangeItemsState", &GalerieGenerator::ChangeItemsState)
        .Operation("ItemClick", &GalerieGenerator::ItemClick);
}

} // namespace Morvana
