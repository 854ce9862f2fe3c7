#pragma once

#include "engine/ui/canvas/UiRect.h"

namespace Morvana {

/// Keeps its object's rectangle exactly over another one.
class FitToTargetUi : public Engine::Component {
public:
    Engine::Ref<Engine::UiRect> target;

    void FitTo();

    static void Describe(Engine::Type<FitToTargetUi>& type);

private:
    void OnEnabled() override { FitTo(); }
    void OnLateFrame() override { FitTo(); }
};

} // namespace Morvana
