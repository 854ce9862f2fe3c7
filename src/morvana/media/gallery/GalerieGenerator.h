#pragma once

#include "engine/scene/Template.h"
#include "engine/scene/WiredEvent.h"

namespace Morvana {

/// Builds a scrolling list of thumbnails from a folder pair of the read-only data folder: an item for each small
/// picture of `itemsLD`, which opens its counterpart in `itemsHD`. The galleries of a scene build one after another,
/// the highest `priority` first, spreading the work over frames.
class GalerieGenerator : public Engine::Component {
public:
    /// Relative to the read-only data folder.
    std::string itemsHD;
    std::string itemsLD;
    /// An object with one kind of gallery item.
    Engine::Prototype<> itemBlueprint;
    Engine::Ref<Engine::Object> itemParent;
    /// Items made in a frame take at most 1 / `fpsRate` seconds.
    float fpsRate = 30;
    /// Destroys the items when disabled, so that they are made again.
    bool clearOnDisable = false;
    int priority = 0;
    /// Run by the items that open a 360 film or panorama, before they do.
    Engine::WiredEvent<> onItemClick;

    /// Makes the items, unless that has been done.
    void Init();
    void ClearItems();
    void ChangeItemsState(bool state);
    void ItemClick() { onItemClick.Raise(); }
    bool IsInit() const { return mIsInit; }
    /// In the order in which they were made.
    const std::vector<Engine::Ref<Engine::Object>>& Items() const { return mInstanciated; }

    static void RegisterPriority(GalerieGenerator& generator);
    static void UnregisterPriority(GalerieGenerator& generator);
    /// The generators waiting to make their items, the next one first.
    static const std::vector<Engine::Ref<GalerieGenerator>>& PriorityGalleries();

    static void Describe(Engine::Type<GalerieGenerator>& type);

private:
    void OnEnabled() override { Init(); }
    void OnDisabled() override;

    Engine::Routine Populate();
    bool IsNext() const;
    void Finish();

    std::vector<Engine::Ref<Engine::Object>> mInstanciated;
    bool mIsInit = false;
    Engine::RoutineHandle mPopulate;
};

} // namespace Morvana
