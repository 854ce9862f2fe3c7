/*
 * Derives a colour from the source graphic's and sets it on the object's own graphic, on enabling,
 * on request or in every frame.
 */
#include "morvana/ui/feedback/InverseGraphicColor.h"

#include "morvana/toolbox/Helpers.h"

using namespace Engine;

namespace Morvana {

Color InverseGraphicColor::Derive(Color color) const {
    // The weights add up to 1, so white gives 1 and black 0. Pure green gives 0.587 and counts as
    // bright, pure red gives 0.299 and counts as dark.
    const float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    const bool bright = luminance > 0.5f;
    switch (mode) {
    case InverseMode::Inverse:
        return {1 - color.r, 1 - color.g, 1 - color.b, color.a};
    case InverseMode::Gray:
        // The source's alpha is kept here and in Inverse; the other modes use the alpha of the
        // colours they pick.
        return {1 - luminance, 1 - luminance, 1 - luminance, color.a};
    case InverseMode::BackAndWhite:
        return bright ? Colors::kBlack : Colors::kWhite;
    case InverseMode::FixCustomColors:
        return bright ? customColor1 : customColor2;
    case InverseMode::LerpCustomColors:
        // Luminance 0 gives customColor2 and 1 gives customColor1, in line with FixCustomColors.
        return Lerp(customColor2.Value(), customColor1.Value(), luminance);
    }
    return Colors::kBlack;
}

void InverseGraphicColor::Process() {
    if (Graphic* target = Get<Graphic>(); target && source)
        target->SetColor(Derive(source->GetColor()));
}

void InverseGraphicColor::SetState(bool follow) {
    // Stopped first, so that setting true twice doesn't leave two loops running.
    mFollowing.Stop();
    if (follow)
        mFollowing = Start(Follow());
    else
        Process();
}

void InverseGraphicColor::OnEnabled() {
    Process();
    // Once more when the skins that are enabled with it have coloured the source.
    Start(Helpers::InvokeWaitEndFrame([this] { Process(); }, 1));
}

// Has no end of its own; SetState stops it through mFollowing.
Routine InverseGraphicColor::Follow() {
    while (true) {
        Process();
        AWAIT(Wait::NextFrame());
    }
}

void InverseGraphicColor::Describe(Type<InverseGraphicColor>& type) {
    type.Setting("mode", &InverseGraphicColor::mode)
        .Setting("source", &InverseGraphicColor::source)
        .Setting("customColor1", &InverseGraphicColor::customColor1)
        .Setting("customColor2", &InverseGraphicColor::customColor2)
        .Property("State", &InverseGraphicColor::State, &InverseGraphicColor::SetState)
        .Operation("Process", &InverseGraphicColor::Process)
        .Operation("OnEnableLate", &InverseGraphicColor::Process);
}

} // namespace Morvana
