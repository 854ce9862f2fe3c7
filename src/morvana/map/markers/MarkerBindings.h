#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "morvana/map/markers/ColorLocalizeSO.h"
#include "morvana/map/osm/OsmElements.h"
#include "morvana/toolbox/MorvanaText.h"

namespace Morvana {

/// Shows one tag of a marker's element as text.
struct UiGpsMapOsmLayerItemTextBinding {
    /// A text for the elements whose `tag` has the `value`.
    struct TagSubstitue {
        std::string tag;
        std::string value;
        MorvanaText substituteText;

        static void Describe(Engine::Type<TagSubstitue>& type);
    };

    struct StringReplace {
        std::string find;
        std::string replace;

        static void Describe(Engine::Type<StringReplace>& type);
    };

    std::string tag;
    /// Active only when there is a text to show.
    Engine::Ref<Engine::Object> trBinding;
    Engine::Ref<Engine::Label> text;
    Engine::Ref<Engine::Label> textMesh;
    /// Despite their names, the suffix goes before the value and the prefix after it.
    std::string textSuffix;
    std::string textPrefix;
    /// Not used.
    MorvanaText defaultText;
    /// Tried in order when the element lacks the tag.
    std::vector<TagSubstitue> tagSubstitue;
    std::vector<StringReplace> stringReplace;

    std::optional<std::string> TextFor(const OsmResponseObject& element) const;
    void Apply(const OsmResponseObject& element) const;

    static void Describe(Engine::Type<UiGpsMapOsmLayerItemTextBinding>& type);
};

/// Gives a marker the colour and the logo that belong to the value of one tag.
struct UiGpsMapOsmLayerItemImageBinding {
    std::string tag;
    Engine::Shared<ColorLocalizeSO> colorLocalizeSO;
    std::vector<Engine::Ref<Engine::Image>> imagesSprite;
    std::vector<Engine::Ref<Engine::Graphic>> imagesColor;

    void Apply(const OsmResponseObject& element) const;

    static void Describe(Engine::Type<UiGpsMapOsmLayerItemImageBinding>& type);
};

} // namespace Morvana
