#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Texture.h"
#include "morvana/data/References.h"
#include "morvana/data/Variables.h"

namespace Morvana {

/// The customisation of a sphere panorama: three tint colours for its masks, and a logo drawn in its rectangles.
class CustomSO : public Engine::Asset {
public:
    /// What `Reset` goes back to.
    Engine::Shared<CustomSO> defaultSettings;
    StringReference textSentence;
    bool vveCustomState = false;
    bool voVviCustomLogoState = false;
    /// Whether the three custom colours tint the masks.
    bool voVviCustomColorState = false;
    Engine::Shared<Engine::Texture> voVviLogoImage;
    std::string voVviLogoPath;
    ColorReference logoBackgroundColor;
    Engine::Shared<BooleanVariable> customState;
    ColorReference voVviColor1;
    ColorReference voVviColor2;
    ColorReference voVviColor3;
    Engine::Shared<Engine::Texture> voTexture1, voTexture2, voTexture3, voTexture4;

    void Reset();
    void Copy(const CustomSO& other);

    static void Describe(Engine::Type<CustomSO>& type);

private:
    bool StaysLoaded() const override { return true; }
};

} // namespace Morvana
