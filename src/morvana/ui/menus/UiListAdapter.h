#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/widgets/ScrollView.h"

namespace Morvana {

/// Fills a scrolling list with one copy of a template for each element, by default over several frames.
class UiListAdapter : public Engine::Component {
public:
    using Action = std::function<void()>;
    template <class T>
    using OnNewItemDelegate = std::type_identity_t<std::function<void(const T& item, Engine::Object& go)>>;

    Engine::Ref<Engine::ScrollView> scroll;
    Engine::Ref<Engine::Object> parentLayout;
    Engine::Ref<Engine::Object> spawnTransform;
    Engine::Prototype<> blueprints;
    /// The part of the content that is scrolled into view.
    Engine::Alignment defaultAlignment = Engine::Alignment::TopLeft;
    bool restoreAlignmentOnEnable = false;
    bool useCoroutine = true;
    /// Seconds between two items; at 0, one frame.
    float delayInstanciate = 0.1f;
    bool showNotification = true;
    std::string notificationMessage = "Chargement...";
    /// Called after each filling, after the caller's own action.
    Action onPopulatefinished;

    template <class T>
    void PopulateItems(std::vector<T> objectList, OnNewItemDelegate<T> onNewItem, Action onFinished = {}) {
        PopulateItems(std::move(objectList), blueprints, std::move(onNewItem), std::move(onFinished));
    }
    template <class T>
    void PopulateItems(std::vector<T> objectList, const Engine::Prototype<>& goBlueprint,
                       OnNewItemDelegate<T> onNewItem, Action onFinished = {}) {
        ClearList();
        AddItems(std::move(objectList), goBlueprint, std::move(onNewItem), std::move(onFinished));
    }
    template <class T>
    void AddItems(std::vector<T> objectList, const Engine::Prototype<>& goBlueprint, OnNewItemDelegate<T> onNewItem,
                  Action onFinished = {}) {
        const size_t count = objectList.size();
        auto setUp = [list = std::move(objectList), onNewItem = std::move(onNewItem)](size_t index,
                                                                                      Engine::Object& go) {
            if (onNewItem)
                onNewItem(list[index], go);
        };
        Fill({count, goBlueprint, std::move(setUp), std::move(onFinished)});
    }
    /// For wired calls: one item for each text, which goes into the item's first label.
    void PopulateTexts(std::vector<std::string> texts);
    /// Also stops the fillings under way, whose finish actions are then not called.
    void ClearList();

    void SetAlignment(Engine::Alignment alignment);
    void SetDefaultAlignment() { SetAlignment(defaultAlignment); }

    static void Describe(Engine::Type<UiListAdapter>& type);

private:
    struct Filling {
        size_t count;
        Engine::Prototype<> blueprint;
        std::function<void(size_t index, Engine::Object& go)> setUp;
        Action onFinished;
    };

    void OnEnabled() override;

    void Fill(Filling filling);
    Engine::Routine FillOverFrames(Filling filling);
    Engine::Routine AddOverFrames(Filling filling);
    void AddItem(const Filling& filling, size_t index);
    void Finish(const Filling& filling);

    std::vector<Engine::Ref<Engine::Object>> mInstances;
};

} // namespace Morvana
