#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/text/Label.h"

#include <map>

namespace Morvana {

/// Stacks floors: choosing floor i shows every floor up to i and the objects of floor i alone, names it, enables the
/// UI that belongs to it and plays a step sound. Older than the layer model, and driven by wired buttons.
class LayerManager : public Engine::Component {
public:
    /// One floor, lowest first.
    struct LayerItem {
        std::string name;
        /// `name` is a term.
        bool useTranslation = true;
        std::vector<Engine::Ref<Engine::Object>> targets;

        static void Describe(Engine::Type<LayerItem>& type);
    };

    /// A UI element enabled on some floors only.
    struct UiLayerItem {
        Engine::Ref<Engine::Object> uiTarget;
        /// Floor indices separated by ";", taken exactly as they are written: " 2" is not 2.
        std::string activeLayerList = "1;2;3";
        /// Switches its widget between usable and not rather than the object on and off.
        bool onlyChangeInteractable = false;

        bool ContainLayer(int layerId) const;

        static void Describe(Engine::Type<UiLayerItem>& type);
    };

    /// The floor at the start, and while the switcher is disabled.
    int defaultLayer = 0;
    Engine::Ref<Engine::CanvasGroup> uiCanvas;
    Engine::Ref<Engine::Label> uiTextTarget;
    Engine::Ref<Engine::AudioSource> source;
    Engine::Shared<Engine::AudioClip> upLayerSound;
    Engine::Shared<Engine::AudioClip> downLayerSound;
    std::vector<LayerItem> items;
    /// Per floor index, the objects shown on that floor only.
    std::vector<LayerItem> itemsExclusive;
    std::vector<UiLayerItem> uiItems;
    Engine::WiredEvent<> onLayerChange;

    int Current() const { return currentLayer; }
    void SetCurrent(int value);
    /// Out of range and unchanged floors are ignored.
    void SetLayer(int i);
    void Init();
    void NextLayer();
    void PreviousLayer();
    /// An object shown by any of its votes is shown.
    void AddItemProcessState(const Engine::Ref<Engine::Object>& go, bool v);

    static void Describe(Engine::Type<LayerManager>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void ShowName(int i) const;
    void ApplyUiItems() const;
    void Play(const Engine::Shared<Engine::AudioClip>& sound) const;

    int currentLayer = 0;
    int previousLayer = 0;
    bool isInit = false;
    std::map<Engine::Ref<Engine::Object>, bool> itemProcessState;
};

/// Drives objects from a grid of entries, one per layer name and object, each saying what choosing that layer does
/// to that object. Older than the layer model, and driven by wired events.
class LayerSystem : public Engine::Component {
public:
    enum class LayerSytemEntryAction { SetOn, SetOff, Toggle, UnChange };

    struct LayerSytemEntry {
        std::string layerName;
        Engine::Ref<Engine::Object> layerObject;
        LayerSytemEntryAction action = LayerSytemEntryAction::SetOn;

        void DoAction() const;

        static void Describe(Engine::Type<LayerSytemEntry>& type);
    };

    /// A layer's id is its place here.
    std::vector<std::string> layerNames;
    std::vector<Engine::Ref<Engine::Object>> layerObjects;
    /// In any order.
    std::vector<LayerSytemEntry> layerEntry;
    /// Not read.
    int defaultLayer = 0;

    int CurrentLayer() const { return mCurrentLayer; }
    void SetCurrentLayer(int value);
    std::string CurrentLayerName() const;
    void SetCurrentLayerName(const std::string& name);
    /// Initialises first when need be.
    void SetLayer(int id);
    /// Once: reads the grid, which changes afterwards go unseen.
    void Init();
    void BuildCacheDictionary();
    void CleanLayerSystemEntries();
    /// Leaves exactly one entry per layer and object, adding those that lack as `SetOff`.
    void FixLayerSystemEntries();
    const LayerSytemEntry* GetEntry(const std::string& lName, const Engine::Ref<Engine::Object>& go) const;
    std::vector<LayerSytemEntry> GetEntries(const std::string& lName) const;
    std::vector<LayerSytemEntry> GetEntries(const Engine::Ref<Engine::Object>& go) const;

    static void Describe(Engine::Type<LayerSystem>& type);

private:
    std::map<int, std::vector<LayerSytemEntry>> cacheLayerDict;
    int mCurrentLayer = 0;
    bool isInit = false;
};

} // namespace Morvana
