#pragma once

#include "engine/base/Symbol.h"
#include "engine/scene/Component.h"
#include "morvana/data/Variables.h"

namespace Morvana {

class LayerController;

/// The floors of a building, and which objects each of them shows.
///
/// A *position* is a place in `layerNames`, and selects the bit of a mask. An *index* is a place among the usable
/// layers only, with -1 for the last of them.
class LayerModel : public Engine::Component {
public:
    /// A floor change reads every item, thousands of them in a large building: each fills half a cache line.
    struct LayerModelItem {
        Engine::Ref<Engine::Object> target;
        Engine::Symbol group = DefaultGroup(); ///< For the authoring modules to find their items by.
        /// Switches the target's widget between usable and not, if it has one, and leaves the object active.
        bool setUiInteractable = false;
        std::uint64_t visibilityMask = 0;

        void Process(int position) const;

        static Engine::Symbol DefaultGroup();
        static void Describe(Engine::Type<LayerModelItem>& type);
    };

    bool autoSearchControllerOnEnable = false;
    /// The index shown at the start, and while the model is disabled.
    int defaultLayer = -1;
    bool useVariableValueAtStart = false;
    bool restoreDefaultOnDisable = true;
    std::vector<std::string> layerNames;
    std::vector<std::string> layerIDs;
    /// The usable positions.
    std::uint64_t layerActiveStateMask = ~std::uint64_t(0);
    /// Tells readers that the names are terms.
    bool useTranslation = false;
    bool isLooping = false;
    std::vector<LayerModelItem> layers;
    /// Holds the index, if set: while the model is enabled, whoever writes it moves the floors.
    Engine::Shared<IntVariable> layerVariable;

    /// Also raised at every enabling.
    Engine::Event<> onLayerChanged;

    /// Fixes the usable layers and shows the first one, once. The other operations call it as needed.
    void Init();

    /// The current index.
    int Value();
    /// Clamped.
    void SetValue(int index);
    int Count();
    /// Empty when there is no usable layer.
    std::string LayerName();
    /// The usable layers' names; none before `Init`.
    std::vector<std::string> FilteredLayerName() const;

    bool HasNext();
    bool HasPrevious();
    void Next();
    void Previous();

    void ProcessLayerChange();
    // These two show a position without making it current.
    void RawProcessLayerChange(int position);
    void ShowDebug(int position) { RawProcessLayerChange(position); }

    /// Looks each frame for a floor selector, to attach itself to.
    void StartSearchController();

    static void Describe(Engine::Type<LayerModel>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void OnLayerVariableChanged();
    Engine::Routine SearchControllerCoroutine();

    int LastIndex() const { return int(mLayerNamesRemap.size()) - 1; }
    int Clamped(int index) const { return Engine::Clamp(index, -1, LastIndex()); }
    /// -1 only when there is no usable layer.
    int Resolved(int index) const { return index < 0 ? LastIndex() : index; }
    void ShowIndex(int index);

    std::vector<int> mLayerNamesRemap;
    bool mIsInit = false;
    int mCurrentLayer = 0;
    int mSavedLayer = 0;
    Engine::Ref<LayerController> mLayerController;
    Engine::RoutineHandle mSearch;
};

} // namespace Morvana
