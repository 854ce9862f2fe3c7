/*
 * Holds a shared mode variable to the accepted values while a condition variable is true.
 * OnEnabled() attaches Apply() to both variables, so a change of either is checked, and calls it
 * once for the values already there.
 */
#include "morvana/camera/tour/CameraModeNeed.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

void CameraModeNeed::Apply() {
    // With accepted holding 1 and 2 and a fallback of 1, a mode of 3 becomes 1, while 2 stays.
    if (!whileOn || !mode || !whileOn->Value() || std::ranges::find(accepted, mode->Value()) != accepted.end())
        return;
    Log::Info("{}: the camera mode {} hands over to {}", GetObject().Path(), mode->Value(), fallback);
    // The fallback should itself be accepted: setting it can bring Apply() back through onChanged,
    // and an accepted value ends that call at once.
    mode->Set(fallback);
}

void CameraModeNeed::OnEnabled() {
    if (!whileOn || !mode) {
        Log::Warning("{}: a camera mode need without {}", GetObject().Path(), whileOn ? "a mode" : "a condition");
        return;
    }
    whileOn->onChanged.Add(this, &CameraModeNeed::Apply);
    mode->onChanged.Add(this, &CameraModeNeed::Apply);
    Apply();
}

void CameraModeNeed::OnDisabled() {
    if (whileOn)
        whileOn->onChanged.Remove(this, &CameraModeNeed::Apply);
    if (mode)
        mode->onChanged.Remove(this, &CameraModeNeed::Apply);
}

void CameraModeNeed::Describe(Type<CameraModeNeed>& type) {
    type.Setting("whileOn", &CameraModeNeed::whileOn)
        .Setting("mode", &CameraModeNeed::mode)
        .Setting("accepted", &CameraModeNeed::accepted)
        .Setting("fallback", &CameraModeNeed::fallback)
        .Operation("Apply", &CameraModeNeed::Apply);
}

} // namespace Morvana
