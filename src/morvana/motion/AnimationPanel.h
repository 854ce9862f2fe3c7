#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Morvana {

/// Unfolds and folds a panel in a vertical layout: its minimum height grows from 0 while it fades in, and the reverse.
/// It belongs on an object above the panel, which it switches on and off.
class AnimationPanel : public Engine::Component {
public:
    Engine::Ref<Engine::LayoutElement> target;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    /// The panel's minimum height when open.
    float minHeight = 0;

    /// Each stops the movement under way first, so that the last one asked for decides.
    void Open();
    void Close();

    static float BezierBlend(float _percent) { return _percent * _percent * (3 - 2 * _percent); }

    static void Describe(Engine::Type<AnimationPanel>& type);

private:
    void OnDisabled() override;

    Engine::Routine Opening();
    Engine::Routine Closing();
    void Show(float height, float alpha);

    /// Blend progress per second.
    float speed = 5;
    Engine::RoutineHandle mRunning;
};

} // namespace Morvana
