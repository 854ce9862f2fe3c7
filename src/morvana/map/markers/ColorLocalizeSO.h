#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"

namespace Morvana {

/// Gives the values of a tag, such as the names of tram lines, a colour and a logo for their markers.
class ColorLocalizeSO : public Engine::Asset {
public:
    struct ColorRef {
        std::string id;
        Engine::Color color;
        Engine::Shared<Engine::Sprite> logo;

        static void Describe(Engine::Type<ColorRef>& type);
    };

    std::vector<ColorRef> colorRefs;

    static void Describe(Engine::Type<ColorLocalizeSO>& type);
};

} // namespace Morvana
