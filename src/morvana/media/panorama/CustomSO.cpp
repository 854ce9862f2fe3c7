/*
 * Puts a panorama customisation back to its defaults by copying another object of the same type
 * over it. Texts and colours are copied by value, textures are shared between the two objects, and
 * the custom flags are cleared instead of copied.
 */
#include "morvana/media/panorama/CustomSO.h"

using namespace Engine;

namespace Morvana {
namespace {

// Writes the value to the constant and also to the variable if a valid one is linked. The link
// itself is kept, so the target does not begin to share the source's variable.
void CopyColor(ColorReference& to, const ColorReference& from) {
    to.ConstantValue = from.Value();
    if (to.HasValidVariable())
        to.Variable->SetValue(from.Value());
}

} // namespace

// Without default settings nothing changes, the custom flags included.
void CustomSO::Reset() {
    if (defaultSettings)
        Copy(*defaultSettings);
}

void CustomSO::Copy(const CustomSO& other) {
    textSentence.Set(other.textSentence.Value());
    voTexture1 = other.voTexture1;
    voTexture2 = other.voTexture2;
    voTexture3 = other.voTexture3;
    voTexture4 = other.voTexture4;
    voVviLogoImage = other.voVviLogoImage;
    voVviLogoPath = other.voVviLogoPath;
    CopyColor(voVviColor1, other.voVviColor1);
    CopyColor(voVviColor2, other.voVviColor2);
    CopyColor(voVviColor3, other.voVviColor3);
    CopyColor(logoBackgroundColor, other.logoBackgroundColor);
    // Cleared whatever the other object holds, so the result counts as not customised even if the
    // source was. The shared customState variable is switched off along with them.
    voVviCustomColorState = false;
    vveCustomState = false;
    voVviCustomLogoState = false;
    if (customState)
        customState->SetOff();
}

void CustomSO::Describe(Type<CustomSO>& type) {
    type.Setting("defaultSettings", &CustomSO::defaultSettings)
        .Setting("textSentence", &CustomSO::textSentence)
        .Setting("vveCustomState", &CustomSO::vveCustomState)
        .Setting("voVviCustomLogoState", &CustomSO::voVviCustomLogoState)
        .Setting("voVviCustomColorState", &CustomSO::voVviCustomColorState)
        .Setting("voVviLogoImage", &CustomSO::voVviLogoImage)
        .Setting("voVviLogoPath", &CustomSO::voVviLogoPath)
        .Setting("logoBackgroundColor", &CustomSO::logoBackgroundColor)
        .Setting("customState", &CustomSO::customState)
        .Setting("voVviColor1", &CustomSO::voVviColor1)
        .Setting("voVviColor2", &CustomSO::voVviColor2)
        .Setting("voVviColor3", &CustomSO::voVviColor3)
        .Setting("voTexture1", &CustomSO::voTexture1)
        .Setting("voTexture2", &CustomSO::voTexture2)
        .Setting("voTexture3", &CustomSO::voTexture3)
        .Setting("voTexture4", &CustomSO::voTexture4)
        .Operation("Reset", &CustomSO::Reset);
}

} // namespace Morvana
