/*
 * Fades one overlay in and out and reports both through onChange. ChangeVisibility filters out
 * repeats and passes the rest to SetVisibility, which records the state at once, although the
 * report of hiding waits for the end of the fade.
 */
#include "morvana/ui/messages/InfoOverlay.h"

#include "morvana/ui/Fades.h"

using namespace Engine;

namespace Morvana {

void InfoOverlay::ChangeVisibility(bool visible) {
    if (visible != mVisibility)
        SetVisibility(visible);
}

void InfoOverlay::SetVisibility(bool visible) {
    mVisibility = visible;
    if (visible) {
        onChange.Raise(true);
        return FadeIn(*targetCanvasOverlay, fadeTime);
    }
    // The overlay owns the last step, so that it still goes away when this component has been destroyed.
    CanvasGroup& overlay = *targetCanvasOverlay;
    // The setting is copied as the fade starts, so later changes to it do not affect this fade.
    // The component is held by a reference that is tested before the event is raised.
    FadeOut(overlay, fadeTime, overlay, [&overlay, self = Ref(this), deactivate = disableTargetSceneobject] {
        if (deactivate)
            overlay.GetObject().SetActive(false);
        if (self)
            self->onChange.Raise(false);
    });
}

void InfoOverlay::OnEnabled() {
    // Only the first enabling hides the overlay without a fade.
    if (!std::exchange(mIsInit, true))
        HideAtOnce(*targetCanvasOverlay);
}

void InfoOverlay::OnDisabled() {
    if (targetCanvasOverlay)
        ChangeVisibility(false);
}

void InfoOverlay::Describe(Type<InfoOverlay>& type) {
    type.Setting("fadeTime", &InfoOverlay::fadeTime)
        .Setting("targetCanvasOverlay", &InfoOverlay::targetCanvasOverlay)
        .Setting("disableTargetSceneobject", &InfoOverlay::disableTargetSceneobject)
        .Setting("onChange", &InfoOverlay::onChange)
        .Operation("SetVisibility", &InfoOverlay::SetVisibility)
        .Property("Visibility", &InfoOverlay::Visibility, &InfoOverlay::ChangeVisibility);
}

} // namespace Morvana
