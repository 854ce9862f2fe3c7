#pragma once

#include "engine/scene/Template.h"
#include "morvana/camera/modes/OrbiterPathTest.h"
#include "morvana/camera/tour/SetPosition.h"
#include "morvana/toolbox/text/LocalizedString.h"

namespace Morvana {

/// Builds a menu of viewpoints. When the click animation of one's button ends, the fly camera and the orbiter go there.
class PointOfView : public Engine::Component {
public:
    struct PoV {
        Engine::Ref<Engine::Object> target;
        LocalizedString term; ///< Its parameters are filled from `target`.

        static void Describe(Engine::Type<PoV>& type);
    };

    std::vector<PoV> povList;
    std::vector<Engine::Ref<Engine::Object>> povUiList; ///< Shown only when there is a viewpoint.
    Engine::Ref<Engine::Object> povParent;
    Engine::Prototype<> povBlueprint; ///< Has a `ColorGraphicClickAnimation` and a `RichLabel`.
    Engine::Ref<OrbiterPathTest> orbitCam;
    Engine::Ref<SetPosition> flyCam;

    static void Describe(Engine::Type<PointOfView>& type);

private:
    void OnCreated() override;
    void AddButton(const PoV& viewpoint);
};

} // namespace Morvana
