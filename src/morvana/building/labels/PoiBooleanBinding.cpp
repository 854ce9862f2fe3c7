/*
 * Carries a boolean between a variable and the label on the same object. Refresh copies the
 * variable to the label, and a click on the label copies its state back. With no variable set,
 * neither copy is made.
 */
#include "morvana/building/labels/PoiBooleanBinding.h"

#include "morvana/building/labels/PointOfInterestOverlay2.h"
#include "morvana/toolbox/Helpers.h"

using namespace Engine;

namespace Morvana {

// Refresh calls this each time, so the early return keeps the click listener from being added
// twice.
void PoiBooleanBinding::Init() {
    if (mPoi)
        return;
    mPoi = Get<PointOfInterestOverlay2>();
    mPoi->onPoiToggleClick.Add(this, &PoiBooleanBinding::OnPoiToggleChanged);
}

void PoiBooleanBinding::OnEnabled() {
    Follow(bindedValue, &PoiBooleanBinding::Refresh);
    Refresh();
    // The label ignores writes until it has been made, at the end of its first frame.
    Start(Helpers::InvokeWaitEndFrame([this] { Refresh(); }, 2));
}

void PoiBooleanBinding::Refresh() {
    Init();
    if (bindedValue)
        mPoi->SetPoiObjectState(bindedValue->Value());
}

void PoiBooleanBinding::OnPoiToggleChanged(bool on) {
    if (bindedValue)
        bindedValue->Set(on);
}

void PoiBooleanBinding::Describe(Type<PoiBooleanBinding>& type) {
    type.Requires<PointOfInterestOverlay2>()
        .Setting("bindedValue", &PoiBooleanBinding::bindedValue)
        .Operation("Refresh", &PoiBooleanBinding::Refresh);
}

} // namespace Morvana
