#pragma once

#include "engine/render/Highlighter.h"
#include "morvana/render/Targets.h"

namespace Morvana {

/// Gives its targets a flashing outline while it is enabled.
class MorvanaHighLightBehaviour : public Engine::Component {
public:
    ObjectList targets;
    bool seeThrought = false;
    Engine::Color flashColorStart = Engine::Colors::kWhite;
    Engine::Color flashColorEnd = Engine::Colors::kWhite;
    float flashFrequency = 1;

    /// Follows a change of the targets, and stays lit or unlit.
    void ResetTarget();
    /// Finds or adds a highlighter on each target.
    void SetTargetList();

    static void Describe(Engine::Type<MorvanaHighLightBehaviour>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override { SetState(false); }
    void SetState(bool lit);

    std::vector<Engine::Ref<Engine::Highlighter>> mHighlightList;
    bool mIsInit = false;
    bool mState = false;
};

} // namespace Morvana
