/*
 * Rebuilds a row of marks as children of the slider's object: the old ones are destroyed, a count
 * is taken from the layer model or else from the slider's own range, and each new mark is anchored
 * at its share of the width. BuildSteps also fetches the slider, so PopulateSteps does nothing
 * until that has happened once.
 */
#include "morvana/building/floors/SliderSteps.h"

using namespace Engine;

namespace Morvana {

float SliderSteps::StepAnchor(int step, int count) {
    // With 5 marks, step 1 goes to 0.25 and step 4 to 1. A count of 1 would divide by zero, hence
    // the fixed middle.
    return count > 1 ? float(step) / float(count - 1) : 0.5f;
}

void SliderSteps::BuildSteps() {
    if (!stepsBlueprint)
        return;
    slider = Get<Slider>();
    CleanSteps();
    PopulateSteps();
}

void SliderSteps::CleanSteps() {
    for (const Ref<Object>& step : stepSceneObjects)
        if (step)
            step->DestroyNow();
    stepSceneObjects.clear();
}

void SliderSteps::PopulateSteps() {
    if (!slider)
        return;
    int count = 0;
    if (layerModel) {
        count = layerModel->Count();
        // An empty model must not set the maximum to -1.
        if (count > 0)
            slider->SetMax(float(count - 1));
    } else {
        // Both ends count: a range of 0 to 4 gives 5 marks.
        count = int(slider->Max() - slider->Min()) + 1;
    }
    const Vector2 size = UiRect::Of(GetObject()).Size();
    Log::Info("[SliderSteps] {} : slider size {} x {}", GetObject().Name(), size.x, size.y);
    Log::Info("[SliderSteps] {} : {} steps", GetObject().Name(), count);
    for (int step = 0; step < count; ++step) {
        const bool isLimit = step == 0 || step == count - 1;
        const Prototype<Object>& blueprint = isLimit && stepsLimitBlueprint ? stepsLimitBlueprint : stepsBlueprint;
        Object& mark = blueprint.Instantiate(&GetObject());
        mark.SetName(fmt::format("Step_{}", step));
        mark.SetSiblingIndex(0);
        const float anchor = StepAnchor(step, count);
        UiRect::Of(mark).SetAnchors({anchor, 0.5f}, {anchor, 0.5f});
        stepSceneObjects.emplace_back(&mark);
    }
}

void SliderSteps::Describe(Type<SliderSteps>& type) {
    type.Requires<Slider>()
        .Setting("stepSceneObjects", &SliderSteps::stepSceneObjects)
        .Setting("stepsBlueprint", &SliderSteps::stepsBlueprint)
        .Setting("stepsLimitBlueprint", &SliderSteps::stepsLimitBlueprint)
        .Setting("layerModel", &SliderSteps::layerModel)
        .Operation("BuildSteps", &SliderSteps::BuildSteps);
}

} // namespace Morvana
