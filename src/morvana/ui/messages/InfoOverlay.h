#pragma once

#include "engine/scene/WiredEvent.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Morvana {

/// Shows and hides one overlay with a fade.
class InfoOverlay : public Engine::Component {
public:
    float fadeTime = 0.1f;
    Engine::Ref<Engine::CanvasGroup> targetCanvasOverlay;
    bool disableTargetSceneobject = true;
    /// Raised as the overlay starts to show, and when it has faded out.
    Engine::WiredEvent<bool> onChange;

    bool Visibility() const { return mVisibility; }
    /// Acts only on a change.
    void ChangeVisibility(bool visible);
    /// Always acts.
    void SetVisibility(bool visible);

    static void Describe(Engine::Type<InfoOverlay>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    bool mVisibility = false;
    bool mIsInit = false;
};

} // namespace Morvana
