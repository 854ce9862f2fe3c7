#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Template.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/PageSnapView.h"
#include "engine/ui/widgets/Toggle.h"
#include "morvana/building/layers/LayerModel.h"

namespace Morvana {

/// One page of a floor list: the floor's translated name, and a toggle that is on while the floor is current.
class LayerLevelsUi : public Engine::Component {
public:
    Engine::Ref<Engine::Label> label;
    Engine::Ref<Engine::Toggle> toggle;
    /// The floor's name, which is a term.
    std::string keyTerm;
    /// The floor's index among the usable ones.
    int index = 0;
    Engine::Ref<LayerModel> layerModel;

    void Init(std::string _keyTerm, int _index, LayerModel& _layerModel);
    void UpdateLabel();
    void LayerModel_onLayerChanged();

    static void Describe(Engine::Type<LayerLevelsUi>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void Subscribe();
};

/// A compact floor picker: a page-snap list with one page per usable floor. Coming to rest on a page makes its floor
/// current, and a floor chosen elsewhere brings its page. While it is dragged the list opens to show three floors,
/// and it closes two seconds after the drag.
class LayerLevels : public Engine::Component {
public:
    static constexpr float kClosedHeight = 56;
    static constexpr float kOpenHeight = kClosedHeight + 100;
    static constexpr float kClosingDelay = 2;

    Engine::Ref<LayerModel> layerModel;
    Engine::Prototype<LayerLevelsUi> itemBlueprint;
    /// The content of the list.
    Engine::Ref<Engine::Object> parent;
    std::vector<Engine::Ref<LayerLevelsUi>> items;
    /// Its preferred height opens and closes the list.
    Engine::Ref<Engine::LayoutElement> layoutElement;
    Engine::Ref<Engine::PageSnapView> scrollSnap;
    /// Not read: the height moves evenly.
    Engine::Curve curve;
    /// How much of the opening or closing is done in a second.
    float speed = 1;

    bool IsOpen() const { return state; }

    void BeginDrag();
    void EndDrag();
    void Hide();
    Engine::Routine OpenCoroutine();
    Engine::Routine HideCoroutine();
    void LayerModel_onLayerChanged();
    void ScrollSnap_onPageChange(int page);

    static void Describe(Engine::Type<LayerLevels>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void Build();
    /// The page of the model's floor: the last one for -1.
    int CurrentPage();
    void SetHeight(float height) const;
    void SetItemsVisible(int count) const;

    bool isInit = false;
    bool state = false;
    Engine::RoutineHandle mOpening;
    Engine::RoutineHandle mClosing;
    Engine::RoutineHandle mScheduledHide;
};

} // namespace Morvana
