#pragma once

#include "morvana/bindings/BindingComponent.h"

namespace Morvana {

class PointOfInterestOverlay2;

/// Keeps the toggle of its object's label and a variable equal, whichever of them changes.
class PoiBooleanBinding : public BindingComponent {
public:
    Engine::Shared<BooleanVariable> bindedValue;

    void Refresh();

    static void Describe(Engine::Type<PoiBooleanBinding>& type);

private:
    void OnEnabled() override;

    void Init();
    void OnPoiToggleChanged(bool on);

    Engine::Ref<PointOfInterestOverlay2> mPoi;
};

} // namespace Morvana
