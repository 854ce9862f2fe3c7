#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Button.h"
#include "morvana/building/layers/LayerModel.h"

namespace Morvana {

/// The floor selector: a panel with the floor's name and buttons to step. It starts hidden.
///
/// Its model is enabled only while it shows, so hiding it puts the building back on its default floor.
class LayerController : public Engine::Component {
public:
    Engine::Ref<LayerModel> defaultModel;
    Engine::Ref<Engine::CanvasGroup> controllerCanvas;
    Engine::Ref<Engine::Label> layerText;
    std::vector<Engine::Ref<Engine::Label>> layersTextRich;
    Engine::Ref<Engine::Button> btnNext;
    Engine::Ref<Engine::Button> btnPrevious;
    std::vector<Engine::Ref<Engine::Button>> btnsNext;
    std::vector<Engine::Ref<Engine::Button>> btnsPrevious;

    void Init();

    LayerModel* GetLayerModel() const { return mModel.Get(); }
    /// The model that leaves stays enabled, on its default floor.
    void SetLayerModel(LayerModel* model);

    bool Visibility() const { return mVisibility; }
    void SetVisibility(bool visible);
    /// After that many seconds of real time.
    Engine::Routine DelayedVisibility(float seconds, bool visible, std::function<void()> action = {});

    void ControllerNext() { StepModel(&LayerModel::Next); }
    void ControllerPrevious() { StepModel(&LayerModel::Previous); }
    void RefreshText();
    void ShowController();
    void HideController();

    static void Describe(Engine::Type<LayerController>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void OnLayerModelChangeValue();
    void ApplyVisibility();
    void StepModel(void (LayerModel::*step)());

    Engine::Ref<LayerModel> mModel;
    bool mVisibility = false;
    bool mIsInit = false;
};

} // namespace Morvana
