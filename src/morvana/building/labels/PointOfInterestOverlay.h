#pragma once

#include "morvana/building/labels/PointOfInterestBase.h"

namespace Morvana {

/// The older, simpler label: keeps a piece of an overlay canvas over its target, by itself and heedless of others.
class PointOfInterestOverlay : public PointOfInterestBase {
public:
    Engine::Ref<Engine::CanvasGroup> targetCanvasOverlay;

    static void Describe(Engine::Type<PointOfInterestOverlay>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override { ChangeVisibility(false); }
    void OnLateFrame() override;
    Engine::CanvasGroup* LabelGroup() const override { return targetCanvasOverlay.Get(); }

    Engine::Ref<Engine::UiRect> mRectCanvasParent;
    bool mIsInit = false;
};

} // namespace Morvana
