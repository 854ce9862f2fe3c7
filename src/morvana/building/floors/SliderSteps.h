#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/widgets/Slider.h"
#include "morvana/building/layers/LayerModel.h"

namespace Morvana {

/// Marks along a slider, one per whole value, or one per usable floor of a building, which then sets the slider's
/// range.
class SliderSteps : public Engine::Component {
public:
    /// The marks made, kept with the scene.
    std::vector<Engine::Ref<Engine::Object>> stepSceneObjects;
    Engine::Prototype<Engine::Object> stepsBlueprint;
    /// For the first and the last mark.
    Engine::Prototype<Engine::Object> stepsLimitBlueprint;
    Engine::Ref<LayerModel> layerModel;

    /// Makes the marks anew, when there is a blueprint.
    void BuildSteps();
    void CleanSteps();
    void PopulateSteps();

    /// Where mark `step` of `count` goes, as a share of the slider's width; a single mark sits in the middle.
    static float StepAnchor(int step, int count);

    static void Describe(Engine::Type<SliderSteps>& type);

private:
    void OnCreated() override { BuildSteps(); }

    Engine::Ref<Engine::Slider> slider;
};

} // namespace Morvana
